#include "common/ui/example_manager.h"

#include <array>
#include <utility>

namespace tessmoor {

QString examplesHelpText() {
    return QStringLiteral(
        "Чтобы запустить любой из примеров, выберите его из списка и нажмите 'Ok'. Двойной щелчок служит для "
        "ускоренного запуска примера. "
        "\n\n"
        "Можно воспользоваться одним из трех наборов примеров: "
        "\n\n"
        "1. Основной набор дает примеры наиболее важных или типичных ситуаций. "
        "\n\n"
        "2. Расширенный набор содержит также дополнительные примеры необычных или более сложных ситуаций. "
        "\n\n"
        "3. Пользовательский набор предназначен для расширения и модификации путем добавления новых примеров и "
        "удаления старых. Чтобы создать пример, сначала введите значения параметров и начальных условий для "
        "ситуации, которую Вы хотите включить в пользовательский набор. Затем дайте Вашему примеру короткое "
        "название и описание (комментарий), впечатывая их в соответствующие поля. Когда все будет готово, нажмите "
        "кнопку 'Ok'. Примеры можно перемещать вверх и вниз по списку, а также редактировать ранее введенные "
        "названия и комментарии. "
        "\n\n"
        "Вы можете создавать наборы примеров в любом количестве и сохранять их на диске, используя пункт меню "
        "'Сохранить как ... ' ");
}

std::optional<QString> firstMissingText(const ExampleManagerTexts& texts) {
    using Text = QString ExampleManagerTexts::*;
    static const std::array<std::pair<const char*, Text>, 53> kStated{{
        {"caption", &ExampleManagerTexts::caption},
        {"title", &ExampleManagerTexts::title},
        {"setsHeading", &ExampleManagerTexts::setsHeading},
        {"commentHeading", &ExampleManagerTexts::commentHeading},
        {"firstSetLabel", &ExampleManagerTexts::firstSetLabel},
        {"basicOption", &ExampleManagerTexts::basicOption},
        {"extendedOption", &ExampleManagerTexts::extendedOption},
        {"customOption", &ExampleManagerTexts::customOption},
        {"okButton", &ExampleManagerTexts::okButton},
        {"cancelButton", &ExampleManagerTexts::cancelButton},
        {"basicSetLabel", &ExampleManagerTexts::basicSetLabel},
        {"extendedSetLabel", &ExampleManagerTexts::extendedSetLabel},
        {"customSetLabel", &ExampleManagerTexts::customSetLabel},
        {"fileMenu", &ExampleManagerTexts::fileMenu},
        {"openItem", &ExampleManagerTexts::openItem},
        {"saveItem", &ExampleManagerTexts::saveItem},
        {"saveAsItem", &ExampleManagerTexts::saveAsItem},
        {"editMenu", &ExampleManagerTexts::editMenu},
        {"renameItem", &ExampleManagerTexts::renameItem},
        {"upItem", &ExampleManagerTexts::upItem},
        {"downItem", &ExampleManagerTexts::downItem},
        {"removeItem", &ExampleManagerTexts::removeItem},
        {"createItem", &ExampleManagerTexts::createItem},
        {"optionsMenu", &ExampleManagerTexts::optionsMenu},
        {"basicItem", &ExampleManagerTexts::basicItem},
        {"extendedItem", &ExampleManagerTexts::extendedItem},
        {"customItem", &ExampleManagerTexts::customItem},
        {"helpMenu", &ExampleManagerTexts::helpMenu},
        {"exitMenu", &ExampleManagerTexts::exitMenu},
        {"openDialogTitle", &ExampleManagerTexts::openDialogTitle},
        {"saveDialogTitle", &ExampleManagerTexts::saveDialogTitle},
        {"missingBasicQuestion", &ExampleManagerTexts::missingBasicQuestion},
        {"missingBasicTitle", &ExampleManagerTexts::missingBasicTitle},
        {"saveQuestion", &ExampleManagerTexts::saveQuestion},
        {"saveTitle", &ExampleManagerTexts::saveTitle},
        {"notModifiedInfo", &ExampleManagerTexts::notModifiedInfo},
        {"notModifiedTitle", &ExampleManagerTexts::notModifiedTitle},
        {"askSaveQuestion", &ExampleManagerTexts::askSaveQuestion},
        {"askSaveTitle", &ExampleManagerTexts::askSaveTitle},
        {"askOtherFileQuestion", &ExampleManagerTexts::askOtherFileQuestion},
        {"askOtherFileTitle", &ExampleManagerTexts::askOtherFileTitle},
        {"setNamePrompt", &ExampleManagerTexts::setNamePrompt},
        {"setNameTitle", &ExampleManagerTexts::setNameTitle},
        {"renamePrompt", &ExampleManagerTexts::renamePrompt},
        {"renameTitle", &ExampleManagerTexts::renameTitle},
        {"removeQuestion", &ExampleManagerTexts::removeQuestion},
        {"removeTitle", &ExampleManagerTexts::removeTitle},
        {"createPrompt", &ExampleManagerTexts::createPrompt},
        {"createTitle", &ExampleManagerTexts::createTitle},
        {"createProposedName", &ExampleManagerTexts::createProposedName},
        {"commentPlaceholder", &ExampleManagerTexts::commentPlaceholder},
        {"helpText", &ExampleManagerTexts::helpText},
        {"helpTitle", &ExampleManagerTexts::helpTitle},
    }};
    for (const auto& [name, text] : kStated) {
        if ((texts.*text).isEmpty()) return QString::fromLatin1(name);
    }
    return std::nullopt;
}

}  // namespace tessmoor

/*
 * Supplies the default texts of the example manager window (menus, buttons, dialog titles,
 * confirmations and error messages) and checks a texts object for gaps. The constructor gives most
 * members a Russian default; members such as caption, setsHeading, customOption, customSetLabel,
 * downItem, basicItem, customItem, missingBasicQuestion, askSaveQuestion, askOtherFileQuestion,
 * setNamePrompt, renamePrompt and commentPlaceholder get no value here. firstMissingText then
 * names the first still-empty member of its 53-entry table, so a caller can tell which text a
 * program failed to supply. Several messages carry brace placeholders ({set}, {file}, {name},
 * {number}, {count}, {limit}, {character}, {code}); this file only stores them and fills none of
 * them in.
 */
#include "common/ui/example_manager.h"

#include <array>
#include <utility>

namespace tessmoor {

namespace {

// Builds the long help text that the constructor stores in helpText. It tells the user how to
// start an example (select and press Ok, or double-click), describes the basic, extended and
// custom sets, explains how a custom example is made and edited, and notes that sets are saved
// with the "save as" menu item.
QString sharedHelpText() {
    // The adjacent string literals are joined by the compiler into one literal, so QStringLiteral
    // builds the text's data at compile time. Each "\n\n" piece ends a paragraph, and the text
    // ends without a trailing line break.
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

}  // namespace

// Where a program's description words a text otherwise, the program states its own over these.
ExampleManagerTexts::ExampleManagerTexts()
    : title(QStringLiteral("Выберите один из примеров в списке и нажмите OK")),
      commentHeading(QStringLiteral("Комментарий:")),
      firstSetLabel(QStringLiteral("Основной набор примеров")),
      basicOption(QStringLiteral("Основной")),
      extendedOption(QStringLiteral("Расширенный")),
      okButton(QStringLiteral("Ok")),
      cancelButton(QStringLiteral("Закрыть")),
      basicSetLabel(QStringLiteral("Основной набор примеров")),
      extendedSetLabel(QStringLiteral("Расширенный набор примеров")),
      fileMenu(QStringLiteral("&Файл")),
      openItem(QStringLiteral("&Открыть примеры ...")),
      saveItem(QStringLiteral("&Сохранить примеры")),
      saveAsItem(QStringLiteral("Сохранить &как ...")),
      editMenu(QStringLiteral("&Редактирование")),
      renameItem(QStringLiteral("&Название и комментарий")),
      upItem(QStringLiteral("&Переместить пример вверх")),
      removeItem(QStringLiteral("&Удалить пример")),
      createItem(QStringLiteral("&Создать новый пример")),
      optionsMenu(QStringLiteral("&Опции")),
      extendedItem(QStringLiteral("&Расширенный набор")),
      helpMenu(QStringLiteral("&Помощь")),
      exitMenu(QStringLiteral("&Закрыть")),
      openDialogTitle(QStringLiteral("Открыть примеры")),
      saveDialogTitle(QStringLiteral("Сохранить примеры")),
      missingBasicTitle(QStringLiteral("Примеры")),
      saveQuestion(QStringLiteral(
          "Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>. "
          "Хотите сохранить модифицированный набор, записав его поверх этого файла? ")),
      saveTitle(QStringLiteral("Примеры")),
      notModifiedInfo(QStringLiteral(
          "Для сохранения примеров в файле, сначала Вы должны модифицировать пользовательский набор примеров, "
          "используя пункт меню 'Редактирование'. ")),
      notModifiedTitle(QStringLiteral("Примеры")),
      askSaveTitle(QStringLiteral("Примеры")),
      askOtherFileTitle(QStringLiteral("Examples")),
      setNameTitle(QStringLiteral("Сохранение примеров")),
      renameTitle(QStringLiteral("Examples")),
      removeQuestion(QStringLiteral("Вы действительно хотите удалить пример \n\n<{name}>?")),
      removeTitle(QStringLiteral("Удаление примера - подтверждение")),
      createPrompt(QStringLiteral(
          "Вы можете добавить к списку новый пример, сохранив в нем текущие значения параметров системы и условия "
          "моделирования.  Впишите название нового примера в соответствующее поле, а затем впечатайте текст "
          "Вашего комментария к нему: ")),
      createTitle(QStringLiteral("Примеры")),
      createProposedName(QStringLiteral("Новый пример")),
      helpText(sharedHelpText()),
      helpTitle(QStringLiteral("Примеры")),
      missingFile(QStringLiteral("File <{file}> (with examples data) not found.")),
      missingFileTitle(QStringLiteral("Examples")),
      shippedSetRefused(QStringLiteral(
          "Файл <{file}> содержит набор примеров, поставляемый с программой, и не может быть изменен. Сохраните "
          "Ваш набор примеров в другом файле. ")),
      shippedSetRefusedTitle(QStringLiteral("Примеры")),
      noSuchExample(QStringLiteral("Пример с номером {number} в наборе не найден. Число примеров в наборе: {count}. ")),
      noSuchExampleTitle(QStringLiteral("Примеры")),
      commentTooLong(QStringLiteral("Комментарий к примеру не может быть длиннее {limit} знаков. ")),
      commentTooLongTitle(QStringLiteral("Примеры")),
      lackingCharacter(QStringLiteral(
          "Знак «{character}» ({code}) нельзя сохранить в файле примеров: в кодировке файла (Windows-1251) такого "
          "знака нет. Замените его другим. ")),
      lackingCharacterTitle(QStringLiteral("Примеры")) {}

// Walks the table in its order and returns the member name of the first empty text, or nullopt
// when every listed text is non-empty. For example, if a program sets everything but setsHeading
// and customItem, the result is "setsHeading", because setsHeading comes first in the table. The
// error-message texts from missingFile through lackingCharacterTitle are not in the table, so an
// empty one there is never reported.
std::optional<QString> firstMissingText(const ExampleManagerTexts& texts) {
    using Text = QString ExampleManagerTexts::*;
    // Each entry pairs a member's own name with a pointer to that member, so a reported name
    // matches the field a program must set. The array is static and built on the first call. Its
    // size, 53, must stay equal to the number of entries: an extra entry fails to compile, while a
    // missing one leaves a value-initialised pair with a null name and a null member pointer that
    // the loop would then use.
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
    // Checking follows the table order, so reordering entries changes which name is reported when
    // more than one text is empty.
    for (const auto& [name, text] : kStated) {
        // Reads the member through its pointer. isEmpty is true only for a zero-length string, so
        // an unset or "" text counts as missing, while a text of only spaces passes. The keys are
        // plain ASCII, so fromLatin1 keeps them unchanged.
        if ((texts.*text).isEmpty()) return QString::fromLatin1(name);
    }
    // Reached only when all 53 listed texts have at least one character.
    return std::nullopt;
}

}  // namespace tessmoor

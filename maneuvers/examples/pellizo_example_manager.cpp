#include "maneuvers/examples/pellizo_example_manager.h"

#include "common/ui/example_host.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {

namespace {

// pellizo's manager stays on screen beside the flight after an example is applied (also the one
// of the command line), hides after a read error, and keeps the user in it after offering to save
// a changed set; the Options menu finishes an open comment edit first.
tessmoor::ExampleManagerBehaviour PellizoBehaviour() {
    tessmoor::ExampleManagerBehaviour b = tessmoor::ExampleManagerBehaviour::threeBody();
    b.hideAfterApply = false;
    b.stayShownAfterCommandLine = true;
    b.stayOpenAfterAskingToSave = true;
    b.hideOnReadError = true;
    b.blankAfterName = true;
    return b;
}

}  // namespace

tessmoor::ExampleManagerConfig PellizoExampleManagerConfig() {
    tessmoor::ExampleManagerConfig config =
        tessmoor::SetFilesConfig(ExampleFormat(), kBasicSetFile, kExtendedSetFile, kCustomSetFile, PellizoBehaviour());
    config.geometryTwips = QRectF(0, 0, 6492, 7224);

    tessmoor::ExampleManagerTexts& t = config.texts;
    t.caption = QStringLiteral("pellizo - примеры");
    t.title = QStringLiteral("Выберите один из примеров в списке и нажмите OK");
    t.setsHeading = QStringLiteral("Наборы примеров:");
    t.commentHeading = QStringLiteral("Комментарий:");
    t.firstSetLabel = QStringLiteral("Основной набор примеров");
    t.basicOption = QStringLiteral("Основной");
    t.extendedOption = QStringLiteral("Расширенный");
    t.customOption = QStringLiteral("Пользоват.");
    t.okButton = QStringLiteral("OK");
    t.cancelButton = QStringLiteral("Закрыть");
    t.basicSetLabel = QStringLiteral("Основной набор примеров");
    t.extendedSetLabel = QStringLiteral("Расширенный набор примеров");
    t.customSetLabel = QStringLiteral("Модифицированные примеры");
    t.fileMenu = QStringLiteral("&Файл");
    t.openItem = QStringLiteral("&Открыть примеры ...");
    t.saveItem = QStringLiteral("&Сохранить примеры");
    t.saveAsItem = QStringLiteral("Сохранить &как ...");
    t.editMenu = QStringLiteral("&Правка");
    t.renameItem = QStringLiteral("&Название и комментарий");
    t.upItem = QStringLiteral("&Переместить пример вверх");
    t.downItem = QStringLiteral("П&ереместить пример вниз");
    t.removeItem = QStringLiteral("&Удалить пример");
    t.createItem = QStringLiteral("&Создать новый пример");
    t.optionsMenu = QStringLiteral("&Опции");
    t.basicItem = QStringLiteral("&Основной набор");
    t.extendedItem = QStringLiteral("&Расширенный набор");
    t.customItem = QStringLiteral("&Пользовательский");
    t.helpMenu = QStringLiteral("&Помощь");
    t.exitMenu = QStringLiteral("&Закрыть");
    t.openDialogTitle = QStringLiteral("Открыть примеры");
    t.saveDialogTitle = QStringLiteral("Сохранить примеры");
    t.missingBasicQuestion =
        QStringLiteral("Файл {file} (с примерами) не найден. Хотите попытаться найти его самостоятельно?");
    t.missingBasicTitle = QStringLiteral("Примеры");
    t.missingFile = QStringLiteral("Файл <{file}> (с примерами) не найден. ");
    t.missingFileTitle = QStringLiteral("Примеры");
    t.saveQuestion = QStringLiteral(
        "Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>. "
        "Хотите сохранить модифицированный набор, записав его поверх этого файла? ");
    t.saveTitle = QStringLiteral("Примеры");
    t.notModifiedInfo = QStringLiteral(
        "Для сохранения примеров в файле, сначала Вы должны модифицировать пользовательский набор примеров, "
        "используя пункт меню 'Правка'. ");
    t.notModifiedTitle = QStringLiteral("Примеры");
    t.askSaveQuestion = QStringLiteral(
        "Вы изменили пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>.  Хотите "
        "сохранить новый набор примеров в файле на диске? ");
    t.askSaveTitle = QStringLiteral("Примеры");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите записать измененный набор примеров в новом файле (чтобы не записывать его поверх прежнего файла "
        "<{file}>) ?");
    t.askOtherFileTitle = QStringLiteral("Примеры");
    t.setNamePrompt = QStringLiteral("Впишите ниже название примера и затем Ваш комментарий к нему: ");
    t.setNameTitle = QStringLiteral("Сохранение примеров");
    t.renamePrompt = QStringLiteral(
        "Вы можете изменить название выбранного примера, а затем отредактировать текст комментария к нему: ");
    t.renameTitle = QStringLiteral("Примеры");
    t.removeQuestion = QStringLiteral("Вы действительно хотите удалить пример \n\n<{name}>?");
    t.removeTitle = QStringLiteral("Удаление примера - подтвердите");
    t.createPrompt = QStringLiteral(
        "Вы можете добавить к списку новый пример, сохранив в нем текущие значения параметров системы и условия "
        "моделирования.  Впишите название нового примера в соответствующее поле, а затем впечатайте текст Вашего "
        "комментария к нему: ");
    t.createTitle = QStringLiteral("Примеры");
    t.createProposedName = QStringLiteral("Новый пример");
    t.commentPlaceholder = QStringLiteral("Type your Comment to the new Example here:");
    t.helpText = tessmoor::examplesHelpText();
    t.helpTitle = QStringLiteral("Примеры");
    return config;
}

}  // namespace maneuvers

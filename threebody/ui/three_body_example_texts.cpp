#include "threebody/ui/three_body_example_texts.h"

namespace threebody {

tessmoor::ExampleManagerTexts ThreeBodyExampleManagerTexts() {
    tessmoor::ExampleManagerTexts t;
    t.title = QStringLiteral("Выберите пример из списка и нажмите Ok");
    t.basicOption = QStringLiteral("Основной");
    t.extendedOption = QStringLiteral("Расшир.");
    t.customOption = QStringLiteral("Модиф.");
    t.okButton = QStringLiteral("Ok");
    t.cancelButton = QStringLiteral("Закрыть");
    t.basicSetLabel = QStringLiteral("Основной набор примеров");
    t.extendedSetLabel = QStringLiteral("Расширенный набор примеров");
    t.fileMenu = QStringLiteral("&Файл");
    t.openItem = QStringLiteral("&Открыть примеры ...");
    t.saveItem = QStringLiteral("&Сохранить примеры");
    t.renameItem = QStringLiteral("&Название и комментарий");
    t.removeItem = QStringLiteral("&Удалить пример");
    t.createItem = QStringLiteral("&Создать новый пример");
    t.optionsMenu = QStringLiteral("&Опции");
    t.basicItem = QStringLiteral("&Основной набор примеров");
    t.extendedItem = QStringLiteral("&Расширенный набор");
    t.customItem = QStringLiteral("&Модифицированный набор");
    t.helpMenu = QStringLiteral("&Помощь");
    t.exitMenu = QStringLiteral("&Закрыть");
    t.openDialogTitle = QStringLiteral("Открыть примеры");
    t.saveDialogTitle = QStringLiteral("Сохранить примеры");
    t.saveQuestion = QStringLiteral(
        "Вы внесли изменения в пользовательский набор примеров <<{set}>>, который хранится "
        "в файле <{file}>. Хотите сохранить модифицированный набор, записав его поверх "
        "этого файла? ");
    t.saveTitle = QStringLiteral("Примеры");
    t.notModifiedInfo = QStringLiteral(
        "Для сохранения примеров в файле, сначала Вы должны модифицировать "
        "пользовательский набор примеров, используя пункт меню 'Редактирование'. ");
    t.notModifiedTitle = QStringLiteral("Примеры");
    t.renamePrompt = QStringLiteral(
        "Отредактируйте название выбранного примера, а затем текст Вашего комментария "
        "к нему: ");
    t.renameTitle = QStringLiteral("Examples");
    t.removeQuestion = QStringLiteral("Вы действительно хотите удалить пример \n\n<{name}>?");
    t.removeTitle = QStringLiteral("Удаление примера - подтверждение");
    t.createPrompt = QStringLiteral(
        "Вы можете добавить к списку новый пример, сохранив в нем текущие значения "
        "параметров системы и условия моделирования.  Впишите название нового примера в "
        "соответствующее поле, а затем впечатайте текст Вашего комментария к нему: ");
    t.createTitle = QStringLiteral("Примеры");
    t.createProposedName = QStringLiteral("Новый пример");
    t.commentPlaceholder = QStringLiteral("Впишите здесь свой комментарий к этому примеру:");
    t.helpText = tessmoor::examplesHelpText();
    t.helpTitle = QStringLiteral("Примеры");
    return t;
}

}  // namespace threebody

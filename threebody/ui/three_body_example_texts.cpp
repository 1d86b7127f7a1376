/*
 * Fills an ExampleManagerTexts with the shared Russian wordings for the title, the set options,
 * the set items, the rename prompt and the comment placeholder. It returns them by value for each
 * program to complete.
 */
#include "threebody/ui/three_body_example_texts.h"

namespace threebody {

tessmoor::ExampleManagerTexts ThreeBodyExampleManagerTexts() {
    tessmoor::ExampleManagerTexts t;
    t.title = QStringLiteral("Выберите пример из списка и нажмите Ok");
    t.extendedOption = QStringLiteral("Расшир.");
    t.customOption = QStringLiteral("Модиф.");
    t.basicItem = QStringLiteral("&Основной набор примеров");
    t.customItem = QStringLiteral("&Модифицированный набор");
    t.renamePrompt = QStringLiteral(
        "Отредактируйте название выбранного примера, а затем текст Вашего комментария "
        "к нему: ");
    t.commentPlaceholder = QStringLiteral("Впишите здесь свой комментарий к этому примеру:");
    return t;
}

}  // namespace threebody

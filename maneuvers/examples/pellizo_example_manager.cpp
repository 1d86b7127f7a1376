/*
 * Builds the configuration of the example manager window. It joins the shipped set files and the
 * record format, gives the window a fixed size in twips, and sets the behaviour that keeps it open
 * beside the running flight. All the captions, menu items, prompts and questions the manager shows
 * are filled in as fixed Russian texts, apart from the comment placeholder.
 */
#include "maneuvers/examples/pellizo_example_manager.h"

#include "common/ui/example_host.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {

// pellizo's manager stays on screen beside the flight; the Options menu finishes an open comment
// edit first.
tessmoor::ExampleManagerConfig PellizoExampleManagerConfig() {
    // The set files come from kSetFiles and are read and written with the same ExampleFormat used
    // elsewhere.
    tessmoor::ExampleManagerConfig config =
        tessmoor::SetFilesConfig(ExampleFormat(), kSetFiles, tessmoor::ExampleManagerBehaviour::besideTheRun());
    // Twips are 1/1440 of an inch, so the window is about 4.5 by 5.0 inches; the zero corner is
    // replaced when the window is placed.
    config.geometryTwips = QRectF(0, 0, 6492, 7224);

    tessmoor::ExampleManagerTexts& t = config.texts;
    t.caption = QStringLiteral("pellizo - примеры");
    t.setsHeading = QStringLiteral("Наборы примеров:");
    t.customOption = QStringLiteral("Пользоват.");
    t.okButton = QStringLiteral("OK");
    t.customSetLabel = QStringLiteral("Модифицированные примеры");
    t.editMenu = QStringLiteral("&Правка");
    t.downItem = QStringLiteral("П&ереместить пример вниз");
    t.basicItem = QStringLiteral("&Основной набор");
    t.customItem = QStringLiteral("&Пользовательский");
    // The braced {file} and {set} markers stay literal in these texts and are filled with the file
    // and set names when the text is shown.
    t.missingBasicQuestion =
        QStringLiteral("Файл {file} (с примерами) не найден. Хотите попытаться найти его самостоятельно?");
    t.missingFile = QStringLiteral("Файл <{file}> (с примерами) не найден. ");
    t.missingFileTitle = QStringLiteral("Примеры");
    t.notModifiedInfo = QStringLiteral(
        "Для сохранения примеров в файле, сначала Вы должны модифицировать пользовательский набор примеров, "
        "используя пункт меню 'Правка'. ");
    t.askSaveQuestion = QStringLiteral(
        "Вы изменили пользовательский набор примеров <<{set}>>, который хранится в файле <{file}>.  Хотите "
        "сохранить новый набор примеров в файле на диске? ");
    t.askOtherFileQuestion = QStringLiteral(
        "Хотите записать измененный набор примеров в новом файле (чтобы не записывать его поверх прежнего файла "
        "<{file}>) ?");
    t.askOtherFileTitle = QStringLiteral("Примеры");
    t.setNamePrompt = QStringLiteral("Впишите ниже название примера и затем Ваш комментарий к нему: ");
    t.renamePrompt = QStringLiteral(
        "Вы можете изменить название выбранного примера, а затем отредактировать текст комментария к нему: ");
    t.renameTitle = QStringLiteral("Примеры");
    t.removeTitle = QStringLiteral("Удаление примера - подтвердите");
    // This is the one English text among the manager's texts.
    t.commentPlaceholder = QStringLiteral("Type your Comment to the new Example here:");
    return config;
}

}  // namespace maneuvers

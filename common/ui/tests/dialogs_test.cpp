/*
 * Tests the test doubles and the real application context that programs run on. ScriptedDialogs
 * takes answers queued ahead of time, gives them out in order, records each dialog asked for, and
 * makes the test fail on a dialog nobody queued, on a dialog of another kind than the next answer,
 * or on an answer left unused. TestAppContext gives each test a fresh empty folder, copies shipped
 * files into it, and records beeps, event processing and quitting. QtAppContext is checked for an
 * early quit, its Russian button captions, and its folder and arguments.
 */
#include "common/testing/scripted_dialogs.h"
#include "common/testing/test_app_context.h"
#include "common/ui/qt_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tessmoor {
namespace {

using Icon = Dialogs::Icon;
using Buttons = Dialogs::Buttons;
using Answer = Dialogs::Answer;

TEST(ScriptedDialogs, RecordsEachCallAndReturnsTheQueuedAnswersInOrder) {
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::No);
    dialogs.answerInput(QStringLiteral("planet.dat"));
    dialogs.answerSaveFile(QStringLiteral("/tmp/set.dat"));

    // Each call takes the next queued answer, whatever its text or title.
    EXPECT_EQ(dialogs.message(QStringLiteral("Перезаписать?"), QStringLiteral("Файл"), Icon::Question, Buttons::YesNo),
              Answer::No);
    EXPECT_EQ(dialogs.inputText(QStringLiteral("Type a name:"), QStringLiteral("Data"), QStringLiteral("a.dat")),
              QStringLiteral("planet.dat"));
    EXPECT_EQ(dialogs.saveFileName(QStringLiteral("Save"), QStringLiteral("Sets (*.dat)"), QStringLiteral("/tmp")),
              QStringLiteral("/tmp/set.dat"));

    // Every call is recorded as a DialogCall holding its kind and everything it was asked with.
    ASSERT_EQ(dialogs.calls().size(), 3u);
    const DialogCall& box = dialogs.calls()[0];
    EXPECT_EQ(box.kind, DialogKind::Message);
    EXPECT_EQ(box.text, QStringLiteral("Перезаписать?"));
    EXPECT_EQ(box.title, QStringLiteral("Файл"));
    EXPECT_EQ(box.icon, Icon::Question);
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.calls()[1].defaultText, QStringLiteral("a.dat"));
    EXPECT_EQ(dialogs.calls()[2].filter, QStringLiteral("Sets (*.dat)"));
    // Zero means every queued answer was used up.
    EXPECT_EQ(dialogs.pendingAnswers(), 0u);
}

TEST(ScriptedDialogs, RunsTheUsersActionWhileTheBoxIsUp) {
    ScriptedDialogs dialogs;
    bool sawBoxUp = false;
    // The action runs inside the message call after that call is recorded, so it sees exactly one
    // call.
    dialogs.answerMessage(Answer::Ok, [&] { sawBoxUp = dialogs.calls().size() == 1; });
    dialogs.message(QStringLiteral("text"), QStringLiteral("title"), Icon::Warning, Buttons::Ok);
    EXPECT_TRUE(sawBoxUp);
}

TEST(ScriptedDialogs, ChoosesAMenuItemByNameAndTriggersIt) {
    ScriptedDialogs dialogs;
    QAction start(QStringLiteral("Пуск / Пауза"));
    // A separator is recorded as "-" among the menu's items.
    QAction separator;
    separator.setSeparator(true);
    QAction restart(QStringLiteral("Рестарт"));
    restart.setObjectName(QStringLiteral("Menu_Restart"));
    int restarts = 0;
    QObject::connect(&restart, &QAction::triggered, [&] { ++restarts; });

    // Menu answers name an item by its object name; nullopt dismisses the menu, which then returns
    // nullptr.
    dialogs.answerMenu(QStringLiteral("Menu_Restart"));
    dialogs.answerMenu(std::nullopt);
    EXPECT_EQ(dialogs.popupMenu(QPoint(5, 5), {&start, &separator, &restart}), &restart);
    EXPECT_EQ(dialogs.popupMenu(QPoint(5, 5), {&start, &separator, &restart}), nullptr);

    // Only the chosen item is triggered, so two pop-ups give one restart.
    EXPECT_EQ(restarts, 1);
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].items,
              QStringList({QStringLiteral("Пуск / Пауза"), QStringLiteral("-"), QStringLiteral("Рестарт")}));
}

TEST(ScriptedDialogs, SetsUpTheChosenPrinter) {
    ScriptedDialogs dialogs;
    // When answered true, the given setup runs on the printer passed to choosePrinter.
    dialogs.answerPrinter(true, [](QPrinter& p) { p.setOutputFileName(QStringLiteral("/tmp/figure.pdf")); });
    dialogs.answerPrinter(false);
    QPrinter printer;
    EXPECT_TRUE(dialogs.choosePrinter(printer));
    EXPECT_EQ(printer.outputFileName(), QStringLiteral("/tmp/figure.pdf"));
    EXPECT_FALSE(dialogs.choosePrinter(printer));
}

TEST(ScriptedDialogs, AnUnexpectedDialogFailsTheTestWithItsText) {
    // A TestAppContext's dialogs start with no answers queued, so any message box fails the test,
    // quoting its text and title.
    EXPECT_NONFATAL_FAILURE(
        {
            TestAppContext ctx;
            ctx.dialogs().message(QStringLiteral("Скорость вне пределов"), QStringLiteral("Скорость"), Icon::Warning,
                                  Buttons::Ok);
        },
        "Unexpected message box \"Скорость вне пределов\" titled \"Скорость\"");
}

// A dialog nobody expected gets the answer that changes least.
TEST(ScriptedDialogs, AnUnexpectedDialogGetsAHarmlessAnswer) {
    // The answers are kept outside the failure blocks so they can be checked once every failure
    // has been caught.
    static Answer yesNo;
    static Answer yesNoCancel;
    static std::optional<QString> input;
    static std::optional<QString> file;
    static bool printerChosen;
    static QAction* menuItem;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            yesNo = d.message(QStringLiteral("a"), QString(), Icon::Question, Buttons::YesNo);
        },
        "Unexpected");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            yesNoCancel = d.message(QStringLiteral("b"), QString(), Icon::Question, Buttons::YesNoCancel);
        },
        "Unexpected");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            input = d.inputText(QStringLiteral("Name:"), QString(), QStringLiteral("x"));
        },
        "Unexpected input box");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            file = d.openFileName(QStringLiteral("Open"), QString(), QString());
        },
        "Unexpected open-file dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            QPrinter p;
            printerChosen = d.choosePrinter(p);
        },
        "Unexpected printer dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            QAction a(QStringLiteral("Выход"));
            menuItem = d.popupMenu(QPoint(), {&a});
        },
        "Unexpected pop-up menu with items \"Выход\"");

    // The least-changing answer is No where Cancel is absent and Cancel where it exists; input,
    // file, printer and menu all come back empty or unchosen.
    EXPECT_EQ(yesNo, Answer::No);
    EXPECT_EQ(yesNoCancel, Answer::Cancel);
    EXPECT_FALSE(input);
    EXPECT_FALSE(file);
    EXPECT_FALSE(printerChosen);
    EXPECT_EQ(menuItem, nullptr);
}

TEST(ScriptedDialogs, ADialogOfAnotherKindThanTheAnswerFailsTheTest) {
    // The input answer is queued first but a message box is asked for, so the failure names the
    // box and the kind the next answer is for.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.answerInput(QStringLiteral("x"));
            d.message(QStringLiteral("Файл не найден"), QString(), Icon::Warning, Buttons::Ok);
            d.inputText(QString(), QString(), QString());
        },
        "Unexpected message box \"Файл не найден\": the next answer queued is for the input box");
}

TEST(ScriptedDialogs, AnAnswerNeverAskedForFailsTheTest) {
    // The block ends with the Yes answer still queued, and leaving the scope reports it.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            d.answerMessage(Answer::Yes);
        },
        "A queued answer (message box) was never asked for");
}

TEST(ScriptedDialogs, AMenuItemThatIsNotThereFailsTheTest) {
    // The queued name matches no item's object name among the offered actions.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs d;
            QAction exit(QStringLiteral("Выход"));
            d.answerMenu(QStringLiteral("Menu_Examples"));
            d.popupMenu(QPoint(), {&exit});
        },
        "holds no item \"Menu_Examples\"");
}

// Two contexts alive at once get different folders, and pathInProgramFolder joins a name onto the
// folder as QDir::filePath does.
TEST(TestContext, EachContextHasAFreshFolderOfItsOwn) {
    TestAppContext first;
    TestAppContext second;
    EXPECT_NE(first.programFolder(), second.programFolder());
    EXPECT_TRUE(QDir(first.programFolder()).isEmpty());
    EXPECT_EQ(first.pathInProgramFolder(QStringLiteral("planet.dat")),
              QDir(first.programFolder()).filePath(QStringLiteral("planet.dat")));
}

TEST(TestContext, CopiesTheFilesATestNeedsIntoItsFolder) {
    QTemporaryDir shipped;
    QFile set(QDir(shipped.path()).filePath(QStringLiteral("examples1.dat")));
    ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    // The CRLF bytes are compared raw after copying, so the copy must be byte for byte.
    set.write("\"$1\"\r\n");
    set.close();

    TestAppContext ctx;
    EXPECT_TRUE(ctx.copyFiles({QStringLiteral("examples1.dat")}, shipped.path()));
    QFile copy(ctx.pathInProgramFolder(QStringLiteral("examples1.dat")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("\"$1\"\r\n"));
}

TEST(TestContext, AMissingShippedFileFailsTheTest) {
    // A source file that does not exist makes copyFiles report a non-fatal failure.
    EXPECT_NONFATAL_FAILURE(
        {
            TestAppContext ctx;
            ctx.copyFiles({QStringLiteral("no-such-set.dat")}, QDir::tempPath());
        },
        "Cannot copy");
}

TEST(TestContext, RecordsWhatTheProgramAskedOfTheOutsideWorld) {
    TestAppContext ctx;
    int userActions = 0;
    ctx.setArguments({QStringLiteral("3")});
    // The hook stands for the teacher's actions and runs on each processEvents call, so two calls
    // give two actions.
    ctx.setProcessEventsHook([&] { ++userActions; });
    ctx.beep();
    ctx.processEvents();
    ctx.processEvents();
    ctx.quit(0);

    EXPECT_EQ(ctx.arguments(), QStringList{QStringLiteral("3")});
    EXPECT_EQ(ctx.beeps(), 1);
    EXPECT_EQ(ctx.processEventsCalls(), 2);
    EXPECT_EQ(userActions, 2);
    EXPECT_EQ(ctx.exitCode(), 0);
}

TEST(RealContext, AQuitAskedDuringStartUpEndsTheProgramWithoutTheEventLoop) {
    QtAppContext ctx;
    // A quit asked before exec makes exec return its code at once.
    ctx.quit(3);
    EXPECT_EQ(ctx.exec(), 3);
}

// Every program starts on the real context, so its question boxes answer in the programs'
// language: made as the dialogs service shows them, only not shown.
TEST(RealContext, QuestionBoxesReadYesNoAndCancelInRussian) {
    QtAppContext ctx;
    const auto box = makeMessageBox(QStringLiteral("Сохранить изменения?"), QStringLiteral("Примеры"),
                                    Icon::Question, Buttons::YesNoCancel);
    // The '&' mnemonic markers are stripped before comparing, and a missing button reads "(none)"
    // so the failure shows it.
    const auto caption = [&box](QMessageBox::StandardButton which) {
        QAbstractButton* button = box->button(which);
        return button ? button->text().remove(QLatin1Char('&')) : QStringLiteral("(none)");
    };
    EXPECT_EQ(caption(QMessageBox::Yes), QStringLiteral("Да"));
    EXPECT_EQ(caption(QMessageBox::No), QStringLiteral("Нет"));
    EXPECT_EQ(caption(QMessageBox::Cancel), QStringLiteral("Отмена"));
}

TEST(RealContext, HasTheProgramsFolderAndArgumentsWithoutItsName) {
    QtAppContext ctx;
    EXPECT_EQ(ctx.programFolder(), QCoreApplication::applicationDirPath());
    // The arguments leave out the program's own name, the first entry of
    // QCoreApplication::arguments.
    EXPECT_EQ(ctx.arguments(), QCoreApplication::arguments().mid(1));
}

}  // namespace
}  // namespace tessmoor

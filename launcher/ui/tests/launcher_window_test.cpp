// The launcher window offscreen: what it shows after start, which file each button starts and
// how, the frames under the mouse, help topics, its smallest size and the animation's tick.

#include "common/testing/help_key_checks.h"
#include "common/testing/menu_key_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"
#include "common/ui/picture_box.h"
#include "launcher/model/launcher_texts.h"
#include "launcher/ui/caption_button.h"
#include "launcher/ui/launcher_window.h"
#include "launcher/ui/program_starter.h"
#include "common/testing/least_size_checks.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace zentaro {
namespace {

using tessmoor::testing::requireChild;

// Records each start instead of starting a process.
class RecordingStarter final : public ProgramStarter {
public:
    // One recorded call: the path and the working folder exactly as the window passed them.
    struct Start {
        QString path;
        QString folder;
    };
    bool startDetached(const QString& absolutePath, const QString& workingFolder) override {
        starts.push_back({absolutePath, workingFolder});
        // Returns the settable result, so a test can make every start fail and check that the
        // window reports it.
        return succeeds;
    }
    std::vector<Start> starts;
    bool succeeds = true;
};

// Writes a one-line shell script into the context's program folder. With executable false the
// owner execute bit is not added, so the window should see a file that may not be run. If the file
// cannot be opened, the test fails and this helper returns early.
void PlaceProgram(const tessmoor::TestAppContext& ctx, const QString& name, bool executable = true) {
    QFile file(QDir(ctx.programFolder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

class LauncherWindowTest : public ::testing::Test {
protected:
    // Loads the launcher, activates it and runs pending events, so that state driven by focus (the
    // current row and its red caption) is in place before any check.
    void SetUp() override {
        window.LoadLauncher();
        window.activateWindow();
        QApplication::processEvents();
    }
    CaptionButton& rowButton(int row) {
        // Row buttons are named Command3D1_ plus the row number: row 3 is Command3D1_3.
        return requireChild<CaptionButton>(window, qPrintable(QStringLiteral("Command3D1_%1").arg(row)));
    }
    QGroupBox& frame(const char* name) { return requireChild<QGroupBox>(window, name); }
    QString label() { return requireChild<QLabel>(window, "Label1").text(); }
    // Sends a plain move at local point (3, 3), with no buttons, straight to the widget rather
    // than through the window system, so its hover handler runs before this returns.
    void moveOver(QWidget& widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget.mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &move);
    }
    // Scans the row picture's snapshot for any pure yellow pixel, the mark of the current row, and
    // stops at the first one found.
    bool rowHasYellow(int row) {
        const QImage image = window.rowPicture(row).snapshot();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(255, 255, 0)) return true;
        return false;
    }

    tessmoor::TestAppContext ctx;
    RecordingStarter starter;
    // Declared after ctx and starter, so both are built before the window receives them and
    // destroyed after it.
    LauncherWindow window{ctx, starter};
};

TEST_F(LauncherWindowTest, StartsOnRowZeroWithItsDescriptionAndHelpTopic) {
    EXPECT_EQ(window.windowTitle(), " Kavrelon");
    EXPECT_EQ(window.CurrentRow(), 0);
    EXPECT_TRUE(rowButton(0).captionRed());
    EXPECT_FALSE(rowButton(1).captionRed());
    EXPECT_EQ(label().toStdString(), std::string(ProgramDescriptions[0]));
    EXPECT_TRUE(rowHasYellow(0));
    for (int row = 1; row < kRowCount; ++row) EXPECT_FALSE(rowHasYellow(row)) << row;
    // Row zero's topic, 50, is also the first topic F1 opens in the help test below.
    EXPECT_EQ(window.helpTopic(), 50);
    EXPECT_TRUE(window.timer().isActive());
    EXPECT_EQ(window.timer().interval(), 60);
    EXPECT_TRUE(ctx.scripted().calls().empty());  // the picture is wide enough: no warning
    // All three frames start hidden until their row buttons are clicked.
    for (const char* name : {"Frame_Tutor", "Frame_Kepler", "Frame_Many"}) EXPECT_FALSE(frame(name).isVisible()) << name;
}

// Each button by its object name, the program it must start and the title of its warning.
struct ButtonCase {
    int openRow;  // the row whose frame holds the button, -1 for a row button
    const char* button;
    const char* program;
    const char* title;
};

// Row buttons 2 to 5 start their programs directly and warn under the launcher's title. The others
// sit in Frame_Kepler, opened by row 1, or Frame_Many, opened by row 6, and warn under the other
// title.
const ButtonCase kButtons[] = {
    {-1, "Command3D1_2", "fiskell", "Kavrelon"},      {-1, "Command3D1_3", "varnok", "Kavrelon"},
    {-1, "Command3D1_4", "vaunder", "Kavrelon"},      {-1, "Command3D1_5", "pellizo", "Kavrelon"},
    {1, "Command_Kepler_0", "druvane", "Brismont"},   {1, "Command_Kepler_1", "calmoth", "Brismont"},
    {1, "Command_Kepler_2", "sarnith", "Brismont"},   {6, "Command_Double", "hestrin", "Brismont"},
    {6, "Command_Planet", "lindaro", "Brismont"},     {6, "Command_Star", "quessel", "Brismont"},
    {6, "Command_System", "morvane", "Brismont"},
};

TEST_F(LauncherWindowTest, EachButtonStartsItsProgramFromTheLaunchersFolderWithNoArguments) {
    // Every program file is placed first, so no start meets a missing file and no dialog answer
    // needs scripting.
    for (const ButtonCase& c : kButtons) PlaceProgram(ctx, QString::fromUtf8(c.program));
    for (const ButtonCase& c : kButtons) {
        // Cleared each round so that the single recorded start belongs to this button.
        starter.starts.clear();
        // Opens the frame holding the button before it is clicked; a row button needs no frame.
        if (c.openRow >= 0) rowButton(c.openRow).click();
        requireChild<QPushButton>(window, c.button).click();
        ASSERT_EQ(starter.starts.size(), 1u) << c.button;
        // The path must be absolute and built from the program folder, and the working folder is
        // that same folder.
        EXPECT_EQ(starter.starts[0].path, QDir(ctx.programFolder()).absoluteFilePath(QString::fromUtf8(c.program)))
            << c.button;
        EXPECT_EQ(starter.starts[0].folder, ctx.programFolder());
    }
    EXPECT_TRUE(ctx.scripted().calls().empty());
    // Starting a program leaves its frame open.
    EXPECT_TRUE(frame("Frame_Many").isVisible());
}

TEST_F(LauncherWindowTest, AMissingProgramFileIsReportedAndNothingStarts) {
    for (const ButtonCase& c : kButtons) {
        // Each round clears the record and queues one Ok answer, because each click must raise
        // exactly one warning.
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
        if (c.openRow >= 0) rowButton(c.openRow).click();
        requireChild<QPushButton>(window, c.button).click();
        ASSERT_EQ(ctx.scripted().calls().size(), 1u) << c.button;
        const tessmoor::DialogCall& call = ctx.scripted().calls()[0];
        EXPECT_EQ(call.text, "Файл с требуемой программой не найден");
        EXPECT_EQ(call.title, QString::fromUtf8(c.title)) << c.button;
        EXPECT_EQ(call.icon, tessmoor::Dialogs::Icon::Warning);
    }
    // No program file was placed, so the starter is never reached.
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(LauncherWindowTest, OnlyAnExecutableFileIsStartedAndAFailedStartIsReported) {
    QDir(ctx.programFolder()).mkdir(QStringLiteral("varnok"));  // a folder of the program's name
    PlaceProgram(ctx, QStringLiteral("vaunder"), false);         // a file that may not be run
    PlaceProgram(ctx, QStringLiteral("pellizo"));
    starter.succeeds = false;
    // Three Ok answers queued up front, one for each click below.
    for (int i = 0; i < 3; ++i) ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    // Row 3 meets a folder, row 4 a file without the execute bit, and row 5 a runnable file whose
    // start fails. So the warnings are in order: not found, cannot be run, and a message naming
    // pellizo.
    rowButton(3).click();
    rowButton(4).click();
    rowButton(5).click();
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].text, "Файл с требуемой программой не найден");
    EXPECT_EQ(calls[1].text, "Файл с требуемой программой не может быть запущен");
    EXPECT_TRUE(calls[2].text.contains("pellizo")) << calls[2].text.toStdString();
    ASSERT_EQ(starter.starts.size(), 1u);  // only the executable one was tried
    // A failed start leaves the launcher open.
    EXPECT_TRUE(window.isVisible());
}

// The real start: a stand-in program writes down its arguments and its folder.
TEST(ProgramStart, RunsTheFileDetachedWithNoArgumentsInTheLaunchersFolder) {
    tessmoor::TestAppContext ctx;
    const QDir folder(ctx.programFolder());
    const QString report = folder.filePath(QStringLiteral("started.txt"));
    QFile program(folder.filePath(QStringLiteral("quessel")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The script writes its argument count and working directory to a temporary file and then
    // renames it, so the report appears only when complete and the poll never reads half a line.
    program.write("#!/bin/sh\necho \"$# $(pwd)\" > started.tmp && mv started.tmp started.txt\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);

    ProcessStarter starter;
    LauncherWindow window(ctx, starter);
    // Star is the button bound to quessel, the script just written.
    window.LaunchProgram(LaunchButton::Star);
    // No failure was reported, so the program was started: its report comes, however long a busy
    // machine takes to run it.
    ASSERT_TRUE(ctx.scripted().calls().empty()) << ctx.scripted().calls().front().text.toStdString();
    // Polls for up to kPatientWaitMs instead of sleeping a fixed time, since the detached process
    // runs on its own schedule.
    ASSERT_TRUE(tessmoor::testing::waitPatientlyFor([&report] { return QFile::exists(report); }))
        << "the started program wrote no " << report.toStdString() << " in " << tessmoor::testing::kPatientWaitMs
        << " ms: it was not run, or not in the launcher's folder";
    QFile written(report);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // "0 " means no arguments were passed; the folder is compared in canonical form, the form
    // expected from the script's pwd.
    EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), QStringLiteral("0 ") + QDir(ctx.programFolder()).canonicalPath());
}

TEST_F(LauncherWindowTest, FramesOpenFromTheirRowsAndFollowTheMouseRules) {
    rowButton(0).click();
    EXPECT_TRUE(frame("Frame_Tutor").isVisible());
    // Hovering rows 1 and 2 keeps Frame_Tutor open and the focus on row 0. Hovering row 3 closes
    // it and moves focus and the current row there, so the outcome depends on which row is
    // hovered.
    moveOver(window.rowPicture(1));
    moveOver(window.rowPicture(2));
    EXPECT_TRUE(frame("Frame_Tutor").isVisible());
    EXPECT_TRUE(rowButton(0).hasFocus());
    moveOver(window.rowPicture(3));
    EXPECT_FALSE(frame("Frame_Tutor").isVisible());
    EXPECT_TRUE(rowButton(3).hasFocus());
    EXPECT_EQ(window.CurrentRow(), 3);

    rowButton(0).click();
    rowButton(1).click();
    rowButton(6).click();  // one frame never hides another
    // After all three rows were clicked, hovering row button 1 leaves only Frame_Kepler shown.
    moveOver(rowButton(1));
    EXPECT_FALSE(frame("Frame_Tutor").isVisible());
    EXPECT_TRUE(frame("Frame_Kepler").isVisible());
    EXPECT_FALSE(frame("Frame_Many").isVisible());

    // The frame's cancel button hides it again.
    requireChild<QPushButton>(window, "Command_KepCancel").click();
    EXPECT_FALSE(frame("Frame_Kepler").isVisible());
}

TEST_F(LauncherWindowTest, FocusAndMouseChooseTheDescription) {
    // Focus arrives through the event loop, so events run before the checks.
    rowButton(4).setFocus();
    QApplication::processEvents();
    EXPECT_EQ(window.CurrentRow(), 4);
    EXPECT_TRUE(rowHasYellow(4));
    EXPECT_FALSE(rowHasYellow(0));
    EXPECT_TRUE(rowButton(4).captionRed());
    EXPECT_FALSE(rowButton(0).captionRed());
    EXPECT_EQ(label().toStdString(), std::string(ProgramDescriptions[4]));

    rowButton(6).click();
    auto& star = requireChild<CaptionButton>(window, "Command_Star");
    // Hovering a frame button takes focus, reddens its caption, shows its description (index 9)
    // and clears red from every row caption.
    moveOver(star);
    EXPECT_EQ(label().toStdString(), std::string(ProgramDescriptions[9]));
    EXPECT_TRUE(star.hasFocus());
    EXPECT_TRUE(star.captionRed());
    for (int row = 0; row < kRowCount; ++row) EXPECT_FALSE(rowButton(row).captionRed()) << row;

    rowButton(1).click();
    auto& first = requireChild<CaptionButton>(window, "Command_Kepler_0");
    moveOver(first);
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(label().toStdString(), std::string(ProgramDescriptions[9]));  // only the focus moved
}

TEST_F(LauncherWindowTest, HelpOpensTheTopicOfTheLastHelpCommand) {
    // Sends F1 straight to the window as a key press with no modifiers.
    auto pressF1 = [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&window, &key);
    };
    pressF1();
    emit requireChild<QMenu>(window, "Menu_Help").aboutToShow();
    pressF1();
    for (const char* item : {"Mnu_Overview", "Mnu_How", "Mnu_Contents"}) requireChild<QAction>(window, item).trigger();
    rowButton(0).click();
    requireChild<QPushButton>(window, "Command_Overview").click();
    requireChild<QPushButton>(window, "Command_Tutorial").click();
    // Trace: F1 at start opens 50. After the help menu's aboutToShow, F1 opens 0. The three items
    // open 20, 100 and 50. Then the Overview and Tutorial buttons in the frame opened by row 0
    // open 20 and 50.
    EXPECT_EQ(ctx.helpTopics(), (std::vector<int>{50, 0, 20, 100, 50, 20, 50}));

    // One Ok queued for the About box, whose title is read from the last recorded dialog.
    ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    requireChild<QAction>(window, "Mnu_About").trigger();
    EXPECT_EQ(ctx.scripted().calls().back().title, "О программе ...");
}

TEST_F(LauncherWindowTest, F1AnswersAsTheHelpItems) {
    // Shared check that F1 follows the three help items, run with their object names.
    tessmoor::expectF1AnswersAsTheHelpItems(
        {&ctx, &window, {QStringLiteral("Mnu_Overview"), QStringLiteral("Mnu_How"), QStringLiteral("Mnu_Contents")}});
}

TEST_F(LauncherWindowTest, ExitEndsTheLauncher) {
    requireChild<QAction>(window, "Menu_Quit").trigger();
    EXPECT_TRUE(ctx.quitRequested());
    // Quitting also stops the animation timer.
    EXPECT_FALSE(window.timer().isActive());
}

TEST_F(LauncherWindowTest, KeepsItsSmallestSize) {
    const QSize smallest = window.minimumSize();
    // Asks for far less than the minimum; running events lets the window apply its bound.
    window.resize(100, 100);
    QApplication::processEvents();
    EXPECT_GE(window.width(), smallest.width());
    EXPECT_GE(window.height(), smallest.height());
    // 10300 x 7365 twips outside, at 15 twips a pixel: the client below the menu bar is at
    // least (10300 - 120) / 15 by (7365 - 705) / 15 pixels.
    const QWidget* client = window.centralWidget();
    // (10300 - 120) / 15 is 678.67, so at least 679 whole pixels; (7365 - 705) / 15 is exactly
    // 444.
    EXPECT_GE(client->width(), 679);
    EXPECT_GE(client->height(), 444);
}

TEST_F(LauncherWindowTest, TheTitleAnimationAdvancesEachTick) {
    const TitleAnimation before = window.titleAnimation();
    const QImage shown = window.animationPicture().snapshot();
    for (int i = 0; i < 5; ++i) window.TitleTick();
    // Five ticks must add 45 phase steps in all; 1e-12 allows for rounding in the repeated sums.
    EXPECT_NEAR(window.titleAnimation().Phase, before.Phase + 45 * before.PhaseStep, 1e-12);
    EXPECT_NE(window.titleAnimation().Planet, before.Planet);
    // The picture changes with the ticks, not only the state.
    EXPECT_NE(window.animationPicture().snapshot(), shown);
    // The star sits where the layout put it, the axes through its centre.
    const TitlePicture& p = window.titlePicture();
    const QImage picture = window.animationPicture().snapshot();
    // Orange three pixels right of and below the star's centre, grey exactly at the centre where
    // the axes cross.
    EXPECT_EQ(picture.pixelColor(p.StarX + 3, p.StarY + 3), QColor(255, 128, 0));
    EXPECT_EQ(picture.pixelColor(p.StarX, p.StarY), QColor(128, 128, 128));
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, LauncherWindowTest, LauncherWindowShrunk,
                           tessmoor::LeastSizeWindow{&window, window.minimumSize()});

TEST_F(LauncherWindowTest, KeysReachEveryCommandAndASharedKeyRunsNone) {
    // Shared check that each command has a reachable access key and that a key shared by two
    // commands runs neither.
    tessmoor::expectKeysReachEveryCommand({&ctx, &window});
}

}  // namespace

}  // namespace zentaro

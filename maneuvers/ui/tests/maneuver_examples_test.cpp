/*
 * Tests the maneuver program's example manager: an example named on the command line, the Примеры
 * command with its pause and placement, and its Закрыть and apply routes with maximised windows.
 * They also cover quitting with a changed custom set, shared route checks that carry many-digit
 * values through a file, and the warning when an example keeps only twenty maneuvers. Each test
 * copies the shipped set files, calls start() with optional arguments, then drives widgets found
 * by object name. Dialog answers are queued on ctx_.scripted() before the action that shows the
 * dialog, and its recorded calls are then checked.
 */
#include <QFile>
#include <QScreen>
#include <QTest>

#include <variant>
#include <vector>

#include "common/testing/example_route_checks.h"
#include "common/testing/least_size_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/unsaved_set_quit_checks.h"
#include "common/ui/example_manager.h"
#include "maneuvers/examples/pellizo_sets.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::Dialogs;
using tessmoor::IsSet;

// Fixture whose SetUp copies the basic and extended set files into the program folder; a failed
// copy ends the test through ASSERT_TRUE.
class ManeuverExamplesTest : public ManeuverWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic), utf8(kSetFiles.extended)})); }
    // n counts from 1 as the command-line argument does, so basic(3) reads examples[2] of the
    // first shipped set.
    const ShippedExample& basic(int n) { return ShippedSets()[0].examples[static_cast<std::size_t>(n - 1)]; }
};

// Argument "3" loads the third basic example: its maneuvers and height become the flight's, no
// step has run yet, and the manager is left open.
TEST_F(ManeuverExamplesTest, ACommandLineNumberRunsThatExampleOfTheBasicSetWithTheManagerOpen) {
    start({utf8("3")});
    const ExampleRecord& r = basic(3).record;
    EXPECT_TRUE(program_->examplesLoaded());
    EXPECT_TRUE(program_->examples().isVisible());
    EXPECT_EQ(s().ManeuverList, r.Maneuvers);
    EXPECT_FLOAT_EQ(static_cast<float>(s().InitialHeight), r.InitialHeight);
    EXPECT_EQ(s().StepCount, 0);
    // The flight is ready in the example's scale, both windows as the example's view says.
    EXPECT_TRUE(IsSet(s().ScaleFromExtentsFlag));
    // The relative window is shown exactly when the example's view code is not 1.
    EXPECT_EQ(relative().isVisible(), r.RelativeViewCode != 1);
    EXPECT_TRUE(find<QRadioButton>("Option_Reproduce")->isChecked());
    EXPECT_EQ(find<QAction>("Mnu_Theory")->isChecked(), IsSet(r.TheoryCurveFlag));
    EXPECT_EQ(rows().size(), static_cast<int>(r.Maneuvers.size()));
    // The status line must already name the next maneuver, as NextManeuverLine derives it from the
    // loaded state.
    EXPECT_EQ(window().figure().statusText(), NextManeuverLine(s()));
}

TEST_F(ManeuverExamplesTest, CommandLinesThatNameNoExampleOpenNoManager) {
    // Zero, a negative, a non-number and a fraction each name no example; the flight keeps its
    // default list of four maneuvers.
    for (const char* argument : {"0", "-2", "abc", "2.5"}) {
        start({utf8(argument)});
        EXPECT_FALSE(program_->examplesLoaded()) << argument;
        EXPECT_EQ(s().ManeuverList.size(), 4u) << argument;
    }
}

TEST_F(ManeuverExamplesTest, TheExamplesCommandPausesHidesTheRelativeWindowAndShowsTheManagerByIt) {
    start();
    window().ShowRelative(true);
    // Go starts the flight so the command's pause can be seen on running().
    window().Go();
    find<QAction>("Mnu_Examples")->trigger();
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(relative().isVisible());
    // The view flag stays set although the window is hidden, so the relative view is still
    // recorded as chosen.
    EXPECT_TRUE(IsSet(s().RelativeViewOn));
    EXPECT_TRUE(program_->examples().isVisible());
    // By the relative window's corner, as far as the screen lets it stand whole.
    const QRect shown = program_->examples().frameGeometry();
    const QRect screen = window().screen()->availableGeometry();
    EXPECT_LE(shown.left(), relative().pos().x());
    EXPECT_LE(shown.top(), relative().pos().y());
    EXPECT_TRUE(screen.contains(shown.topLeft()));
    EXPECT_LE(shown.right(), screen.right());
    EXPECT_LE(shown.bottom(), screen.bottom());
}

// Closing the manager with Закрыть and opening the panel must not replace the example's current
// maneuver with the panel's own.
TEST_F(ManeuverExamplesTest, OpeningThePanelAfterAnExampleKeepsItsFirstManeuver) {
    start({utf8("3")});
    tessmoor::testing::requireChild<QPushButton>(program_->examples(), "Command_Cancel").click();
    openPanel();
    find<QPushButton>("Command_Go")->click();
    const ManeuverEntry& first = basic(3).record.Maneuvers.front();
    EXPECT_EQ(s().CurrentManeuver.Direction, first.Direction);
    EXPECT_EQ(s().CurrentManeuver.DeltaV, first.DeltaV);
    // The direction option shown matches the first maneuver's direction.
    EXPECT_TRUE(find<QRadioButton>("Option_Direction3")->isChecked());
}

// Command_Cancel only hides the manager: the flight started after it opened keeps running, the
// panel stays hidden and Go still reads "&Пауза".
TEST_F(ManeuverExamplesTest, CloseOnlyHidesTheManagerAndTheFlightGoesOn) {
    start();
    find<QAction>("Mnu_Examples")->trigger();
    window().Go();
    ASSERT_TRUE(window().running());
    tessmoor::testing::requireChild<QPushButton>(program_->examples(), "Command_Cancel").click();
    EXPECT_FALSE(program_->examples().isVisible());
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_TRUE(window().running());
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
}

// The relative window maximised by the window manager, put away by Примеры: an applied example
// shows it normal, at the size it had before the maximise; Закрыть and the panel's Ok bring it
// back as the window manager left it.
TEST_F(ManeuverExamplesTest, AMaximisedRelativeWindowComesBackNormalAtItsSizeBeforeWithAnAppliedExample) {
    start();
    window().ShowRelative(true);
    // The check needs an example that shows the relative window, so basic(1) must not have view
    // code 1.
    ASSERT_NE(basic(1).record.RelativeViewCode, 1) << "the example shows the relative window";
    tessmoor::expectMaximisedWindowShownNormalComesBackAtItsSizeBefore(
        relative(), [this] { find<QAction>("Mnu_Examples")->trigger(); },
        [this] { QTest::mouseClick(&inManager<QPushButton>("Command_OK"), Qt::LeftButton); });
}

// The main window, maximised before Примеры, returns to its size from before the maximise once an
// example is applied with Command_OK.
TEST_F(ManeuverExamplesTest, AMaximisedMainWindowComesBackNormalAtItsSizeBeforeWithAnAppliedExample) {
    start();
    // Several event passes let the window manager's state change arrive before isMaximized() is
    // read.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    };
    const QSize normal = window().size();
    window().setWindowState(window().windowState() | Qt::WindowMaximized);
    settle();
    ASSERT_TRUE(window().isMaximized());
    find<QAction>("Mnu_Examples")->trigger();
    QTest::mouseClick(&inManager<QPushButton>("Command_OK"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(window().isMaximized());
    EXPECT_EQ(window().size(), normal);
}

// Here no example is applied: Закрыть, then the panel's Ok, must leave the maximised state as the
// window manager set it.
TEST_F(ManeuverExamplesTest, AMaximisedRelativeWindowStaysMaximisedThroughTheManagersCloseAndThePanelsOk) {
    start();
    window().ShowRelative(true);
    tessmoor::expectMaximisedStateKeptThroughTheProgramsHideAndShow(
        relative(), [this] { find<QAction>("Mnu_Examples")->trigger(); },
        [this] {
            QTest::mouseClick(&inManager<QPushButton>("Command_Cancel"), Qt::LeftButton);
            openPanel();
            QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
        });
}

// Creating a custom example changes the custom set, so quitting asks about saving it; the answer
// No lets the quit go on.
TEST_F(ManeuverExamplesTest, LeavingWithAChangedCustomSetOffersToSaveIt) {
    start();
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = program_->examples();
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Custom").trigger();
    ctx_.scripted().answerInput(utf8("Мой полет"));
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Create").trigger();
    // Calls are cleared after the create so that only the quit's question is counted.
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(Dialogs::Answer::No);
    find<QAction>("Mnu_Close")->trigger();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx_.scripted().calls()[0].text.startsWith(utf8("Вы изменили пользовательский набор примеров")));
    EXPECT_TRUE(ctx_.quitRequested());
}

class PellizoLeavingWithAnUnsavedSet : public ManeuverExamplesTest,
                                       public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {
protected:
    // Builds the callbacks the shared unsaved-set quit checks drive; start() runs here, so each
    // parameterised case starts the program afresh.
    tessmoor::ProgramWithExampleSets declaration() {
        start();
        tessmoor::ProgramWithExampleSets p;
        p.ctx = &ctx_;
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            find<QAction>("Mnu_Examples")->trigger();
            return program_->examples();
        };
        p.quit = [this] { find<QAction>("Mnu_Close")->trigger(); };
        // The main window's close box is the other quit route the shared checks try.
        p.closeBoxWindow = &window();
        return p;
    }
};
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Pellizo, PellizoLeavingWithAnUnsavedSet, declaration());

// The heights and air, then each maneuver's delta-v, in the order of a file.
std::vector<double> PellizoExampleDigits(const ExampleRecord& record) {
    // Four flight values, then each maneuver's delta-v in list order; the two-maneuver record
    // below gives six values.
    std::vector<double> values{record.InitialHeight, record.MaxHeight, record.DragCoefficient, record.AtmosphereHeight};
    for (const ManeuverEntry& m : record.Maneuvers) values.push_back(m.DeltaV);
    return values;
}

class PellizoExampleRoutes : public ManeuverExamplesTest,
                             public ::testing::WithParamInterface<tessmoor::ExampleRouteCase> {
protected:
    // Saves a one-example basic set with many significant digits before the program starts, so
    // each route (file, run, manager) can be compared digit for digit against fileValues.
    tessmoor::ProgramWithManyDigitExample declaration() {
        ExampleRecord record;
        record.InitialHeight = 0.0512345678f;
        record.MaxHeight = 0.123456789f;
        record.DragCoefficient = 1.23456789f;
        record.AtmosphereHeight = 0.00123456789f;
        record.Maneuvers = {{1800, kForward, kOrientVertical, 0.0123456789},
                            {3600, kForward, kOrientVertical, 0.0234567891}};
        tessmoor::ExampleSet set;
        set.SetName = "Базовый";
        set.examples.push_back({" Цифры", "", record});
        // saveExampleSet returns std::nullopt on success; anything else is an error and fails the
        // expectation.
        EXPECT_EQ(tessmoor::saveExampleSet(QFile::encodeName(ctx_.pathInProgramFolder(utf8(kSetFiles.basic))).toStdString(),
                                           set, ExampleFormat()),
                  std::nullopt);
        tessmoor::ProgramWithManyDigitExample p;
        p.ctx = &ctx_;
        p.start = [this](const QStringList& arguments) { start(arguments); };
        p.panel = [this]() -> QWidget& { return window().panel(); };
        p.showPanel = [this] {
            // Opens the panel only when it is hidden, so the shared checks can call it repeatedly.
            if (!window().panel().isVisible()) openPanel();
        };
        p.hidePanel = [this] {
            // Ok is the panel's way to hide; the ASSERT catches an Ok the panel refused.
            if (window().panel().isVisible()) QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
            ASSERT_FALSE(window().panel().isVisible());
        };
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            find<QAction>("Mnu_Examples")->trigger();
            return program_->examples();
        };
        // Reads the running flight through CreateExampleRecord, in the same order as fileValues.
        p.runValues = [this] { return PellizoExampleDigits(CreateExampleRecord(s()).record); };
        p.exampleValues = tessmoor::valuesOfRecord<ExampleRecord>(&PellizoExampleDigits);
        p.format = &ExampleFormat();
        p.fileValues = PellizoExampleDigits(record);
        return p;
    }
};
TESSMOOR_EXAMPLE_ROUTE_CHECKS(Pellizo, PellizoExampleRoutes, declaration());

// Creating an example from a 25-maneuver list keeps only the first 20 in it, warns once and leaves
// the flight's own list untouched.
TEST_F(ManeuverExamplesTest, CreatingFromALongListTellsThatOnlyTheFirstTwentyAreKeptAndLeavesTheListWhole) {
    start();
    // The list grows with copies of its last entry; entries 4 to 24 then get times 9400 to 11400
    // in steps of 100.
    s().ManeuverList.resize(25, s().ManeuverList.back());
    for (std::size_t i = 4; i < 25; ++i) s().ManeuverList[i].Time = static_cast<std::int32_t>(9000 + 100 * i);
    const std::vector<ManeuverEntry> before = s().ManeuverList;
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = program_->examples();
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Custom").trigger();
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerInput(utf8("Долгий полет"));
    // Ok is queued before Mnu_Create because the truncation warning appears during it.
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Create").trigger();
    int told = 0;
    for (const tessmoor::DialogCall& call : ctx_.scripted().calls()) {
        // Calls with other text are skipped, so only the truncation warning is counted.
        if (call.text != utf8("В примере сохранены только первые 20 маневров списка.")) continue;
        ++told;
        EXPECT_EQ(call.title, utf8("Примеры"));
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(s().ManeuverList, before);
}

}  // namespace
}  // namespace maneuvers

namespace maneuvers {
namespace {

// 300000 s typed and checked in km, km/s, then natural units chosen: the same text is now 300000
// station periods, past the 100 the panel takes. Add refuses it as a click into the box does, and
// neither the list nor a set saved from the flight holds the step it would name.
TEST_F(ManeuverExamplesTest, AddRefusesATimeTypedInSecondsOnceTheUnitsAreNatural) {
    // Typed in km as 300000 s, then switched to natural units, the same text means 300000 periods;
    // Add must refuse it, and the saved set must hold no such step.
    start();
    window().show();
    window().activateWindow();
    // Real clicks through clickAsTeacher need the window active; the ASSERT ends the test if it
    // never becomes so.
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    openPanel();
    find<QRadioButton>("Option_SI")->click();
    type("Text_Time", QStringLiteral("300000"));
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QRadioButton>("Option_Natural"));
    // The units change itself raises no message and rewrites nothing.
    ASSERT_TRUE(ctx_.scripted().calls().empty());
    ASSERT_EQ(find<QLineEdit>("Text_Time")->text(), QStringLiteral("300000"));
    const std::vector<ManeuverEntry> flight = s().ManeuverList;
    const QStringList listed = rows();

    // Ok is queued before Add, whose range warning appears during the click.
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Add"));
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, utf8("Допустимое время не должно превышать 100 периодов обращения."));
    // After the refusal both the flight's list and the panel's rows are unchanged.
    EXPECT_EQ(s().ManeuverList, flight);
    EXPECT_EQ(rows(), listed);

    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = program_->examples();
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Custom").trigger();
    ctx_.scripted().answerInput(utf8("Время в секундах"));
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Create").trigger();
    // The new example's name and comment are finished as the set is saved over its file.
    ctx_.scripted().answerMessage(Dialogs::Answer::Yes);
    ctx_.scripted().answerInput(utf8("Время в секундах"));
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Save").trigger();
    // The saved custom set is read back from the program folder; a failed load holds no
    // ExampleSet, so the ASSERT stops there.
    const tessmoor::ExampleSetLoad saved = tessmoor::loadExampleSet(
        QFile::encodeName(ctx_.pathInProgramFolder(utf8(kSetFiles.custom))).toStdString(), ExampleFormat());
    ASSERT_TRUE(std::holds_alternative<tessmoor::ExampleSet>(saved));
    const tessmoor::ExampleSet& set = std::get<tessmoor::ExampleSet>(saved);
    ASSERT_FALSE(set.examples.empty());
    const ExampleRecord* record = tessmoor::exampleValues<ExampleRecord>(set.examples.back());
    ASSERT_NE(record, nullptr);
    // The steps due, which the file holds exactly.
    const auto steps = [](const std::vector<ManeuverEntry>& list) {
        std::vector<std::int32_t> out;
        for (const ManeuverEntry& m : list) out.push_back(m.Time);
        return out;
    };
    EXPECT_EQ(steps(record->Maneuvers), steps(flight));
}

}  // namespace
}  // namespace maneuvers

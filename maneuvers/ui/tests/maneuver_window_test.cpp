/*
 * Checks the main maneuver window on a started program: the shared window checks with its menu
 * items, then its start state, Go's run and pause captions, a flight ended by landing or escape,
 * the panel's maneuver list, zooming, the relative window's placement and view, the bright point
 * and the help key. Each fixture tick advances four flight steps, by the counts the tests note.
 * Results are read from the shared record, the captions and the status text.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <cmath>

#include "common/testing/frame_buttons.h"
#include "common/testing/window_behaviour_checks.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"
#include "common/testing/least_size_checks.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

// The help and option items the shared behaviour checks work through, with the flags they read for
// this window.
const tessmoor::WindowItems kFormMnvItems{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Theory"), QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Dark"),
                    QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Bright"), QStringLiteral("Mnu_Traces"),
                    QStringLiteral("Mnu_Sounds")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = false};

class ManeuverBehaviours : public ManeuverWindowTest, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    tessmoor::WindowUnderTest underTest() {
        // The running state and the trace width go in as lambdas so the checks read them afresh
        // after each action; the listed widgets are the other pictures and window the checks also
        // cover.
        return tessmoor::runWindowUnderTest(ctx_, window(), kFormMnvItems, {&window().picture(), &relative(), &relative().picture()},
                                            [this] { return window().running(); },
                                            [this] { return window().options().TraceWidth; });
    }
};

TESSMOOR_BEHAVIOUR_CHECKS(FormMnv, ManeuverBehaviours, kFormMnvItems, underTest());

TEST_F(ManeuverWindowTest, StartsWithTheDefaultFlightReadyAndTheOptionsMarked) {
    struct Mark {
        const char* item;
        bool checked;
    };
    for (const Mark m : {Mark{"Mnu_Theory", true}, Mark{"Mnu_Marks", false}, Mark{"Mnu_Dark", true},
                         Mark{"Mnu_Stars", true}, Mark{"Mnu_Bright", false}, Mark{"Mnu_Traces", true},
                         Mark{"Mnu_Thick", false}, Mark{"Mnu_Sounds", true}}) {
        EXPECT_EQ(find<QAction>(m.item)->isChecked(), m.checked) << m.item;
    }
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_TRUE(find<QRadioButton>("Option_Reproduce")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_Space")->isChecked());
    // The status line names the default list's first maneuver, speed 0.1121, due at 0.1000
    // periods.
    EXPECT_EQ(window().figure().statusText(), " След. маневр:  Скорость 0.1121,  Время 0.1000, Вперед");
    EXPECT_EQ(find<QLabel>("Label_time")->text(), utf8("0.000"));
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_FALSE(relative().isVisible());
    // The speed bar: 20 ms at start, 80 at its slow end.
    EXPECT_EQ(window().timer().interval(), 20);
    QScrollBar& speed = window().kit().speedBar();
    // The bar's minimum is its slow end: the timer interval goes from 20 ms to 80 ms.
    speed.setValue(speed.minimum());
    EXPECT_EQ(window().timer().interval(), 80);
}

TEST_F(ManeuverWindowTest, MinimisingTheMainWindowPutsTheRelativeWindowAway) {
    window().ShowRelative(true);
    ASSERT_TRUE(relative().isVisible());
    window().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(relative().isVisible());
    EXPECT_FALSE(IsSet(window().shared().RelativeViewOn));
}

TEST_F(ManeuverWindowTest, TheRelativeWindowsCloseBoxPutsItAwayUntilTheMenuShowsItAgain) {
    window().ShowRelative(true);
    // close() returns false, so the close is refused and the window only hidden;
    // ShowRelative(false) then shows it again.
    EXPECT_FALSE(relative().close());
    EXPECT_FALSE(relative().isVisible());
    EXPECT_FALSE(IsSet(window().shared().RelativeViewOn));
    window().ShowRelative(false);
    EXPECT_TRUE(relative().isVisible());
}

TEST_F(ManeuverWindowTest, TheWindowsArePlacedByTheScreen) {
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    const QRect main = window().frameGeometry();
    const QRect rel = relative().frameGeometry();
    // 1024 x 768 pixels: 52 % x 92 % from 0.5 % and 2 % (the frame's few pixels aside), but never
    // so high that the title bar would stand above the screen; the relative window fills the
    // width to the right of it, 1660 twips lower.
    constexpr double frame = 5;
    // The top is held no higher than this title height taken from the frame allowance, its height
    // less half its width.
    const double title = tessmoor::kWindowFrame.height() - tessmoor::kWindowFrame.width() / 2;
    // At 1024 x 768 these come to a width of 532.48, a height of 706.56, a left of 5.12 and a top
    // of at least 15.36, each within 5 pixels.
    EXPECT_NEAR(main.width(), 0.52 * 1024, frame);
    EXPECT_NEAR(main.height(), 0.92 * 768, frame);
    EXPECT_NEAR(main.left(), 0.005 * 1024, frame);
    EXPECT_NEAR(main.top(), std::max(0.02 * 768, title), frame);
    EXPECT_NEAR(rel.left(), main.right(), frame);
    // At 96 dpi a pixel is 15 twips, so 1660 twips is about 110.7 pixels; the relative window
    // starts that far below the main top and its framed height is the main height less that.
    EXPECT_NEAR(rel.top(), main.top() + twips.toPixelsY(1660), frame);
    const QSize relFrame = tessmoor::frameAllowance(relative());
    EXPECT_NEAR(rel.left() + rel.width() + relFrame.width(), 1024, frame);
    EXPECT_NEAR(rel.height() + relFrame.height(), main.height() - twips.toPixelsY(1660), frame);
}

TEST_F(ManeuverWindowTest, GoRunsAndPausesAndTheListIsExecutedOnTime) {
    window().Go();
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    run(50);  // 200 steps: the forward impulse at step 180 is behind
    // Index 1 and a next maneuver at 1.6000 in the status line show the first impulse was taken.
    EXPECT_EQ(s().CurrentManeuver.Index, 1);
    EXPECT_EQ(window().figure().statusText(), " След. маневр:  Скорость 0.1121,  Время 1.6000, Назад");
    window().Go();
    EXPECT_EQ(goCaption(), utf8("&Пуск"));
    EXPECT_FALSE(window().running());
    EXPECT_EQ(find<QLabel>("Label_time")->text(), utf8("0.111"));
}

TEST_F(ManeuverWindowTest, ALandingStopsTheFlightAndGoFliesAgain) {
    window().Go();
    // The DeltaV set before the push is what the hand push uses; 0.5 backward brings the ship down
    // within 2000 ticks.
    s().CurrentManeuver.DeltaV = 0.5;
    find<QPushButton>("Command_Push3")->click();  // back: the ship falls
    // A hand push switches the mode from reproducing the list to storing.
    EXPECT_TRUE(find<QRadioButton>("Option_Store")->isChecked());
    run(2000);
    EXPECT_TRUE(IsSet(s().RunEnded));
    EXPECT_EQ(window().figure().statusText(), "Корабль достиг поверхности ...");
    // After a landing Go shows the restart caption, and a press starts a fresh flight at step 0
    // with the mode back on reproduce.
    EXPECT_EQ(goCaption(), utf8("&Рестарт"));
    window().Go();
    EXPECT_TRUE(window().running());
    EXPECT_FALSE(IsSet(s().RunEnded));
    EXPECT_EQ(s().StepCount, 0);
    EXPECT_TRUE(find<QRadioButton>("Option_Reproduce")->isChecked());
}

TEST_F(ManeuverWindowTest, AnEscapeStopsTheFlightLeavingGoAsItWasAndGoFliesAgain) {
    window().Go();
    s().CurrentManeuver.DeltaV = 1;
    find<QPushButton>("Command_Push2")->click();  // forward to twice the circular speed
    run(5000);
    EXPECT_TRUE(IsSet(s().RunEnded));
    EXPECT_FALSE(window().running());
    EXPECT_EQ(window().figure().statusText(), "Корабль ушел очень далеко ...");
    // Unlike a landing, an escape leaves Go's caption as it was while running.
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    find<QPushButton>("Command_Go")->click();
    EXPECT_TRUE(window().running());
    EXPECT_FALSE(IsSet(s().RunEnded));
    EXPECT_EQ(s().StepCount, 0);
}

// What Ввод shows is the list that flies: a hand push and an entry the flight adds at the list's
// end are in the panel's rows, and Удалить takes the entry of the row clicked.
TEST_F(ManeuverWindowTest, AHandPushShowsInThePanelsListAndRemoveTakesTheRowClicked) {
    find<QPushButton>("Command_Go")->click();
    run(40);                                      // 160 steps, before the first maneuver is due
    find<QPushButton>("Command_Push2")->click();  // "→"
    find<QPushButton>("Command_Go")->click();     // Пауза
    openPanel();
    const QStringList shown = rows();
    ASSERT_EQ(shown.size(), 4);
    // The first row is the hand push at 0.0889 periods; the three after it are entries with an
    // undefined time.
    EXPECT_EQ(shown[0], utf8("0.1121     0.0889     Вперед"));
    for (int row = 1; row < 4; ++row) EXPECT_TRUE(shown[row].endsWith(utf8("Неопред.     Ручной"))) << shown[row].toStdString();

    QListWidget& list = *find<QListWidget>("List1");
    // Clicking the centre of row 0 in the viewport selects it as a mouse would, so the removal
    // follows that selection.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    find<QPushButton>("Command_Remove")->click();
    ASSERT_EQ(s().ManeuverList.size(), 3u);
    // The front entry now has time -1, as the undefined-time rows carry, so the timed push is gone
    // and the shown rows are the old ones from the second on.
    EXPECT_EQ(s().ManeuverList.front().Time, -1) << "the push was the row removed";
    EXPECT_EQ(rows(), shown.mid(1));
}

TEST_F(ManeuverWindowTest, TheManualEntryTheFlightAddsAfterTheLastManeuverShowsInThePanel) {
    openPanel();
    find<QPushButton>("Command_Clear")->click();
    find<QPushButton>("Command_OK")->click();
    find<QPushButton>("Command_Go")->click();
    run(50);  // past the one maneuver, due at step 180
    find<QPushButton>("Command_Go")->click();
    openPanel();
    // The maneuver at 0.1 fired and the flight added a manual entry after it, shown as the last
    // row.
    EXPECT_EQ(rows(), (QStringList{utf8("0.1121     0.1000     Вперед"), utf8("0.1121     Неопред.     Ручной")}));
}

TEST_F(ManeuverWindowTest, ZoomingInTheDefaultScaleStopsAtTheStationsHeight) {
    openPanel();
    type("Text_MaxHeight", utf8("2"));
    find<QPushButton>("Command_OK")->click();
    // With the scale not taken from the extents, zooming changes the largest height itself.
    ASSERT_FALSE(IsSet(s().ScaleFromExtentsFlag));
    for (int i = 0; i < 30; ++i) find<QAction>("Mnu_In")->trigger();
    // Thirty zoom-ins stop at the station's height with the scale at 0.4 of the picture's shorter
    // side, e.g. 200 for a 600 by 500 picture; thirty zoom-outs stop at 10.
    EXPECT_DOUBLE_EQ(s().MaxHeight, s().InitialHeight);
    const tessmoor::PictureBox& p = window().picture();
    EXPECT_NEAR(window().figure().geometry().Scale, 0.4 * std::min(p.width(), p.height()), 1e-3);
    for (int i = 0; i < 30; ++i) find<QAction>("Mnu_Out")->trigger();
    EXPECT_DOUBLE_EQ(s().MaxHeight, 10);
}

TEST_F(ManeuverWindowTest, TheLocalRelativeViewCentresTheShip) {
    window().Go();
    run(100);
    window().Go();
    find<QAction>("Mnu_Local")->trigger();
    EXPECT_TRUE(relative().isVisible());
    const tessmoor::PictureBox& p = relative().picture();
    // The local view puts the ship at the picture's centre, e.g. 300, 250 in a 600 by 500 picture.
    EXPECT_NEAR(relative().figure().shipPoint().x, p.width() / 2.0, 1e-3);
    EXPECT_NEAR(relative().figure().shipPoint().y, p.height() / 2.0, 1e-3);
    EXPECT_TRUE(relative().windowTitle().startsWith(utf8("Относительное движение (")));
    relative().findChild<QAction*>(QStringLiteral("Mnu_Close"))->trigger();
    EXPECT_FALSE(relative().isVisible());
    EXPECT_FALSE(IsSet(s().RelativeViewOn));
}

TEST_F(ManeuverWindowTest, TheBrightPointMidFlightRestartsTheFlightWhichRunsOn) {
    window().Go();
    run(20);
    find<QAction>("Mnu_Bright")->trigger();
    // Toggling the bright point mid-flight restarts at step 0 but keeps the flight running.
    EXPECT_TRUE(IsSet(s().BrightPointFlag));
    EXPECT_EQ(s().StepCount, 0);
    EXPECT_TRUE(window().running());
    // The marker radius is three quarters of the mark radius rounded by nearbyint: a mark radius
    // of 6 gives 4.5, which rounds to 4 under the default to-even mode.
    EXPECT_EQ(window().figure().geometry().Sizes.ShipMarkerRadius,
              static_cast<int>(std::nearbyint(0.75 * window().figure().geometry().Sizes.ShipMarkRadius)));
}

TEST_F(ManeuverWindowTest, TheRelativeWindowHasNoMaximiseButton) {
    window().ShowRelative(true);
    EXPECT_EQ(tessmoor::testing::frameButtons(relative()), (QStringList{"minimise", "close"}));
}

TEST_F(ManeuverWindowTest, F1InTheRelativeWindowOpensTheHelp) {
    window().ShowRelative(true);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(&relative(), &f1);
    // One F1 press asks for exactly one help topic, number 10.
    ASSERT_EQ(ctx_.helpTopics().size(), 1u);
    EXPECT_EQ(ctx_.helpTopics()[0], 10);
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form_Mnv, ManeuverWindowTest, FormMnvShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace maneuvers

#include "thirdlaw/ui/tests/period_law_test_support.h"

#include <QTest>

#include <cmath>
#include <functional>

namespace thirdlaw {
namespace {

TEST_F(PeriodLawWindowTest, TheDefaultRunStopsInThe943rdTimerEventShowingEight) {
    find<QPushButton>("Command_Go")->click();
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пауза"));
    EXPECT_TRUE(window().timer().isActive());
    EXPECT_EQ(runToStop(), 943);
    EXPECT_FALSE(window().timer().isActive());
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пуск"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("8.000"));
    EXPECT_EQ(state().RevolutionCount, 1);
}

TEST_F(PeriodLawWindowTest, ASecondGoRunsAnotherRevolutionToTwiceThePeriod) {
    window().Go();
    runToStop();
    window().Go();
    EXPECT_EQ(runToStop(), 943);
    EXPECT_EQ(text("Label_time"), QStringLiteral("16.000"));
}

TEST_F(PeriodLawWindowTest, GoWhilePausedResumesWithoutDrawingMarkersAgain) {
    window().Go();
    window().timer().tick();
    window().Go();
    const QImage paused = window().picture().snapshot();
    window().Go();
    EXPECT_EQ(window().picture().snapshot(), paused);
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
}

// Paused, a key typed at the end of the box and erased: the value ended where it began, and Go
// goes on with the run instead of starting it again.
TEST_F(PeriodLawWindowTest, AKeyTypedAndErasedWhilePausedLetsGoGoOn) {
    window().show();
    QPushButton& go = *find<QPushButton>("Command_Go");
    QTest::mouseClick(&go, Qt::LeftButton);
    for (int t = 0; t < 50; ++t) window().timer().tick();
    QTest::mouseClick(&go, Qt::LeftButton);
    ASSERT_FALSE(tessmoor::IsSet(state().RunningFlag));
    const std::int64_t steps = state().StepCount;
    ASSERT_GT(steps, 0);
    const float axis = state().SemiMajorAxis;

    QTest::mouseClick(&box(), Qt::LeftButton);
    box().end(false);
    const QString shown = box().text();
    QTest::keyClick(&box(), Qt::Key_5);
    QTest::keyClick(&box(), Qt::Key_Backspace);
    ASSERT_EQ(box().text(), shown);
    QTest::mouseClick(&go, Qt::LeftButton);
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
    EXPECT_EQ(state().StepCount, steps) << "the run started again";
    EXPECT_EQ(state().SemiMajorAxis, axis);
}

TEST_F(PeriodLawWindowTest, ANewTypedValueIsTakenByTheNextGo) {
    box().setText(QStringLiteral("2"));
    window().velocityEntry().validate();  // as leaving the box for the button does
    EXPECT_EQ(state().RunPeriod, 8);
    window().Go();
    EXPECT_EQ(state().RunPeriod, state().OrbitPeriod);
    EXPECT_NEAR(state().RunPeriod, 2.8284271, 1e-6);
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
}

TEST_F(PeriodLawWindowTest, MovingTheSpeedBarDuringARunChangesOnlyTheLabelsUntilTheNextGo) {
    window().Go();
    window().timer().tick();
    find<QScrollBar>("Scroll_Velocity")->setValue(20000);
    EXPECT_EQ(text("LabelAA"), QStringLiteral("1.000"));
    EXPECT_EQ(state().RunPeriod, 8);
    window().timer().tick();
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
    // The next Go resets to the new orbit and leaves it ready; a further Go starts it.
    window().Go();
    EXPECT_FALSE(tessmoor::IsSet(state().RunningFlag));
    EXPECT_EQ(state().StepCount, 0);
    EXPECT_EQ(state().StepsPerRevolution, 4000);
    window().Go();
    EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
}

TEST_F(PeriodLawWindowTest, RestartGoesBackToTheReadyState) {
    window().Go();
    window().timer().tick();
    find<QPushButton>("Command_Restart")->click();
    EXPECT_FALSE(tessmoor::IsSet(state().RunningFlag));
    EXPECT_EQ(state().StepCount, 0);
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пуск"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
}

TEST_F(PeriodLawWindowTest, MinimisingARunningWindowPausesAndResetsIt) {
    window().Go();
    window().timer().tick();
    window().setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(tessmoor::IsSet(state().RunningFlag));
    EXPECT_EQ(state().StepCount, 0);
}

TEST_F(PeriodLawWindowTest, AWindowDraggedNarrowerThanItsLeastWidthKeepsItAndIsReset) {
    window().Go();
    window().timer().tick();
    window().resize(50, 50);
    EXPECT_GE(window().width(), window().minimumWidth());
    EXPECT_GT(window().minimumWidth(), 300);
    EXPECT_FALSE(tessmoor::IsSet(state().RunningFlag));
    EXPECT_EQ(state().StepCount, 0);
}

// The picture after one frame of the run that follows `prepare`, with the star field off so
// that two pictures can be compared pixel by pixel.
QImage pictureAfterOneTick(PeriodLawWindow& window, const std::function<void()>& prepare) {
    auto* stars = window.findChild<QAction*>(QStringLiteral("Mnu_Stars"));
    if (stars->isChecked()) stars->trigger();
    window.Restart();
    prepare();
    if (!tessmoor::IsSet(window.state().RunningFlag)) window.Go();
    window.timer().tick();
    return window.picture().snapshot();
}

TEST_F(PeriodLawWindowTest, ANewSkyWhileRunningLeavesNoStrayMarkersAtTheStart) {
    auto* background = find<QCheckBox>("Check_Background");
    const QImage resetWhileRunning = pictureAfterOneTick(window(), [&] {
        window().Go();
        for (int i = 0; i < 5; ++i) window().timer().tick();
        background->click();  // light sky: the run goes on from a fresh start
        EXPECT_TRUE(tessmoor::IsSet(state().RunningFlag));
    });
    background->click();
    const QImage resetWhileReady = pictureAfterOneTick(window(), [&] { background->click(); });
    EXPECT_TRUE(resetWhileRunning == resetWhileReady);
}

TEST_F(PeriodLawWindowTest, TheBrightPointOptionOfAReadyWindowLeavesNoStrayMarkers) {
    auto* head = find<QAction>("Mnu_Head");
    const QImage toggledWhileReady = pictureAfterOneTick(window(), [&] { head->trigger(); });
    // The option stays on: this picture is reset with bright points from the start.
    const QImage untouched = pictureAfterOneTick(window(), [] {});
    EXPECT_TRUE(toggledWhileReady == untouched);
}

TEST_F(PeriodLawWindowTest, AfterACompletedRevolutionTheNextGoLeavesDiscsWhereTheBodiesStood) {
    window().findChild<QAction*>(QStringLiteral("Mnu_Stars"))->trigger();
    find<QScrollBar>("Scroll_Velocity")->setValue(25000);  // T = 3.46: the bodies stop apart
    window().Restart();
    window().Go();
    runToStop();
    const ScreenPoint start = window().figure().planetPosition();
    const ScreenPoint reference = window().figure().referencePosition();
    const double phase = state().ReferencePhase;
    window().Go();
    for (int tick = 0; tick < 50; ++tick) window().timer().tick();
    const PeriodLawPalette dark = PeriodLawPalette::forSky(true);
    // The bodies have moved on. Two pixels off each point across its trace, each disc stays in its marker colour.
    EXPECT_EQ(window().picture().pixel(start.x, start.y + 2), dark.planetMarker);
    const int rx = reference.x + static_cast<int>(std::lround(2 * std::sin(phase)));
    const int ry = reference.y - static_cast<int>(std::lround(2 * std::cos(phase)));
    EXPECT_EQ(window().picture().pixel(rx, ry), dark.referenceMarker);
}

}  // namespace
}  // namespace thirdlaw

// Counting time marks and years in the ordinary ticks.

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

// Advances the counter as the tick does and counts marks; returns the ticks at which the year
// counter changed.
std::vector<std::int32_t> YearChanges(PlanetarySim& s, int ticks) {
    std::vector<std::int32_t> changes;
    for (int t = 0; t < ticks; ++t) {
        const std::int32_t year = s.YearCounter;
        s.TickCounter += s.TimeDirection;
        EXPECT_NE(CountTimeMark(s), MarkEvent::Restart);
        if (s.YearCounter != year) changes.push_back(s.TickCounter);
    }
    return changes;
}

TEST(TimeMarks, YearRisesEveryEighteenHundredTicksAndMarksEveryThreeHundred) {
    PlanetarySim s = testing::StartedSystem();
    s.TickCounter = 299;
    EXPECT_EQ(CountTimeMark(s), MarkEvent::None);
    EXPECT_EQ(s.MarkCounter, 0);
    s.TickCounter = 300;
    EXPECT_EQ(CountTimeMark(s), MarkEvent::Mark);
    EXPECT_EQ(s.MarkCounter, 1);

    PlanetarySim run = testing::StartedSystem();
    EXPECT_EQ(YearChanges(run, 5400), (std::vector<std::int32_t>{1800, 3600, 5400}));
    EXPECT_EQ(run.YearCounter, 3);
    EXPECT_EQ(run.MarkCounter, 0);
}

TEST(TimeMarks, BackwardsTheYearFallsAtEachBoundaryButTheOneAtZero) {
    PlanetarySim s = testing::StartedSystem();
    YearChanges(s, 3600);
    s.TimeDirection = -1;
    EXPECT_EQ(YearChanges(s, 5400), (std::vector<std::int32_t>{1800, -1800}));
    EXPECT_EQ(s.YearCounter, 0);
}

TEST(TimeMarks, PastTwoBillionTicksTheYearBoundaryAsksForARestart) {
    PlanetarySim s = testing::StartedSystem();
    s.TickCounter = 2000001600;  // a multiple of 1800 past the threshold
    s.MarkCounter = 5;
    EXPECT_EQ(CountTimeMark(s), MarkEvent::Restart);
}

}  // namespace
}  // namespace planetsystem

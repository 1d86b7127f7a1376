#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ballistics {
namespace {

BallisticModel DefaultModel() {
    BallisticModel m;
    LoadDefaultLaunches(m);
    return m;
}

void Enter(BallisticModel& m, double place, double height, double speed, double direction, double drag) {
    m.shared.EnteredLaunch = EnteredLaunchOf(place, height, speed, direction, drag);
}

TEST(LaunchList, DefaultListAndItsStartValues) {
    BallisticModel m;
    m.shared.TimeMarksFlag = kTrue;
    m.shared.CurrentLaunch = 4;
    LoadDefaultLaunches(m);
    EXPECT_EQ(m.shared.LaunchCount(), 5);
    EXPECT_EQ(m.shared.CurrentLaunch, 1);
    EXPECT_FALSE(tessmoor::IsSet(m.shared.TimeMarksFlag));
    EXPECT_EQ(m.shared.AtmosphereHeight, 0.02);
    EXPECT_DOUBLE_EQ(m.run.DragCeiling, 1.2);
    EXPECT_EQ(m.run.Bodies.size(), 5u);
    // The entered launch is the last of the list, with its elements.
    EXPECT_EQ(m.shared.EnteredLaunch.Speed, 1.25);
    EXPECT_EQ(LaunchFromEntered(m.shared.EnteredLaunch), m.shared.Launch(5));
    EXPECT_NEAR(m.shared.EnteredLaunch.SemiMajorAxis, 2.286, 5e-4);
    EXPECT_NEAR(m.shared.EnteredLaunch.ApogeeRadius, 4.140, 5e-4);
    EXPECT_NEAR(m.shared.EnteredLaunch.PerigeeRadius, 0.431, 5e-4);
    EXPECT_NEAR(m.shared.EnteredLaunch.Period, 3.456, 5e-4);
    EXPECT_EQ(kLowOrbitHours, 2 * kPi * 6370 / 7.905 / 60 / 60);
}

TEST(LaunchList, AddGrowsToTwentyAndKeepsEarlierLaunches) {
    BallisticModel m = DefaultModel();
    Enter(m, -30, 0.1, 0.9, 60, 0.5);
    while (m.shared.LaunchCount() < 19) ASSERT_TRUE(AddLaunchSlot(m));
    const std::vector<LaunchRecord> before = m.shared.Launches;
    Enter(m, 12, 0.3, 1.1, -70, 2);
    ASSERT_TRUE(AddLaunchSlot(m));
    ASSERT_EQ(m.shared.LaunchCount(), 20);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), m.shared.Launches.begin()));
    EXPECT_EQ(m.shared.Launch(20).PlaceDegrees, 12);
    EXPECT_EQ(m.shared.Launch(20).DirectionDegrees, -70);
    EXPECT_EQ(m.run.Bodies.size(), 20u);
    EXPECT_EQ(m.run.BodyEnded.size(), 20u);

    EXPECT_FALSE(AddLaunchSlot(m));
    EXPECT_EQ(m.shared.LaunchCount(), 20);
}

TEST(LaunchList, RemoveShiftsTheListAndKeepsTheLastLaunch) {
    BallisticModel m = DefaultModel();
    m.shared.CurrentLaunch = 5;
    ASSERT_TRUE(RemoveLaunch(m, 2));
    ASSERT_EQ(m.shared.LaunchCount(), 4);
    EXPECT_EQ(m.shared.Launch(2).Speed, 1.0);
    EXPECT_EQ(m.shared.Launch(4).Speed, 1.25);
    EXPECT_EQ(m.shared.CurrentLaunch, 1);  // the current launch was the last
    EXPECT_EQ(m.run.Bodies.size(), 4u);

    EXPECT_FALSE(RemoveLaunch(m, 0));
    EXPECT_FALSE(RemoveLaunch(m, 5));
    while (m.shared.LaunchCount() > 1) ASSERT_TRUE(RemoveLaunch(m, 1));
    EXPECT_FALSE(RemoveLaunch(m, 1));
    EXPECT_EQ(m.shared.LaunchCount(), 1);
}

// The orbit the scale is fitted to stays a launch of the list: it follows its launch when an
// earlier one is removed, and the scale returns to all orbits when its launch is removed or
// the list is replaced.
TEST(LaunchList, ScaleOrbitNeverPointsPastTheList) {
    BallisticModel m = DefaultModel();
    Enter(m, 0, 0, 0.9, 30, 1);
    for (int i = 0; i < 7; ++i) AddLaunchSlot(m);
    m.shared.ScaleOrbitIndex = 12;
    m.shared.KeepPlanetCentre = kTrue;
    LoadDefaultLaunches(m);
    EXPECT_EQ(m.shared.ScaleOrbitIndex, 0);
    EXPECT_FALSE(tessmoor::IsSet(m.shared.KeepPlanetCentre));

    m.shared.ScaleOrbitIndex = 4;
    ASSERT_TRUE(RemoveLaunch(m, 2));
    EXPECT_EQ(m.shared.ScaleOrbitIndex, 3);
    EXPECT_EQ(m.shared.Launch(ScaleOrbitLaunch(m.shared)).Speed, 1.15);
    ASSERT_TRUE(RemoveLaunch(m, 3));
    EXPECT_EQ(m.shared.ScaleOrbitIndex, 0);

    m.shared.ScaleOrbitIndex = 3;
    ASSERT_TRUE(ReplaceLaunches(m, {m.shared.Launch(1)}));
    EXPECT_EQ(m.shared.ScaleOrbitIndex, 0);

    // An index from elsewhere (an old record) reads as all orbits.
    m.shared.ScaleOrbitIndex = 9;
    EXPECT_EQ(ScaleOrbitLaunch(m.shared), 0);
}

// A list from outside (an example file) that the formulas or the panel cannot hold is refused
// whole and leaves the list as it was.
TEST(LaunchList, ReplacementOutOfRangeChangesNothing) {
    BallisticModel m = DefaultModel();
    const BallisticModel before = m;
    LaunchRecord good;
    good.Height = 0.5;
    good.Speed = 0.9;
    good.DirectionDegrees = 60;
    auto with = [&](auto change) {
        LaunchRecord l = good;
        change(l);
        return std::vector<LaunchRecord>{good, l};
    };
    const std::vector<std::vector<LaunchRecord>> refused = {
        {},
        std::vector<LaunchRecord>(21, good),
        with([](LaunchRecord& l) { l.Height = -1; }),
        with([](LaunchRecord& l) { l.Height = 20.5; }),
        with([](LaunchRecord& l) { l.Speed = 2.5; }),
        with([](LaunchRecord& l) { l.Speed = -0.1; }),
        with([](LaunchRecord& l) { l.DragCoefficient = -1; }),
        with([](LaunchRecord& l) { l.PlaceDegrees = 190; }),
        with([](LaunchRecord& l) { l.DirectionDegrees = std::nan(""); }),
    };
    for (const auto& list : refused) {
        EXPECT_FALSE(ReplaceLaunches(m, list)) << list.size();
        EXPECT_EQ(m.shared.Launches, before.shared.Launches);
        EXPECT_EQ(m.shared.EnteredLaunch, before.shared.EnteredLaunch);
    }
    ASSERT_TRUE(ReplaceLaunches(m, std::vector<LaunchRecord>(20, good)));
    EXPECT_EQ(m.shared.LaunchCount(), 20);
    EXPECT_GT(m.shared.Launch(20).SemiMajorAxis, 0);
}

}  // namespace
}  // namespace ballistics

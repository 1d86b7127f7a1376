/*
 * Tests that the elements worked out from an entered launch (place, height, speed, direction,
 * drag) follow the orbit formulas, and that list rows print in both unit systems and with a
 * decimal comma. Each case goes through ElementsOf, which takes the same path the panel takes:
 * entered record, computed elements, then the list record.
 */
#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ballistics {
namespace {

// Takes its arguments in EnteredLaunchOf's order, with direction after speed; drag defaults to 0.
LaunchRecord ElementsOf(double place, double height, double speed, double direction, double drag = 0) {
    EnteredLaunchRecord e = EnteredLaunchOf(place, height, speed, direction, drag);
    ComputeEnteredElements(e);
    return LaunchFromEntered(e);
}

// At r = 1.5 and speed 1.36 the launch counts as escaping and gets the fixed values a = perigee =
// 64, period 4, e = 0. Just below that, a = r / (2 - v^2): 1.5 / (2 - 1.84933) ≈ 9.96, and the
// period is a^1.5.
TEST(LaunchElements, EscapeStartsAtSpeed136NotAtRootTwo) {
    const LaunchRecord escaping = ElementsOf(0, 0.5, 1.36, 45);
    EXPECT_EQ(escaping.SemiMajorAxis, 64);
    EXPECT_EQ(escaping.PerigeeRadius, 64);
    EXPECT_EQ(escaping.Period, 4);
    EXPECT_EQ(escaping.Eccentricity, 0);

    const LaunchRecord closed = ElementsOf(0, 0.5, 1.3599, 45);
    EXPECT_DOUBLE_EQ(closed.SemiMajorAxis, 1.5 / (2 - 1.3599 * 1.3599));
    EXPECT_DOUBLE_EQ(closed.Period, std::pow(closed.SemiMajorAxis, 1.5));
}

TEST(LaunchElements, HorizontalLaunchesStartAtAnApsis) {
    const LaunchRecord circular = ElementsOf(0, 0.25, 1, 90);
    EXPECT_EQ(circular.Eccentricity, 0);
    EXPECT_DOUBLE_EQ(circular.SemiMajorAxis, 1.25);
    EXPECT_DOUBLE_EQ(circular.PerigeeRadius, 1.25);

    // Below the circular speed at r = 1 the launch point is the apogee; above it, the perigee.
    EXPECT_DOUBLE_EQ(ElementsOf(0, 0, 0.9, 90).ApsisAngle, kPi);  // the launch point is the apogee
    EXPECT_DOUBLE_EQ(ElementsOf(0, 0, 1.1, 90).ApsisAngle, 0);    // the perigee
}

// Directions 0 and ±180, or speed 0, give e = 1, perigee 0 and a = ra / 2, where ra is the top of
// the fall line. At rest at r = 3: ra = 3, a = 1.5, period 1.5^1.5 ≈ 1.837.
TEST(LaunchElements, VerticalAndRestingLaunchesFallAlongALine) {
    struct Case { double speed, direction, height; };
    for (const Case c : {Case{0.5, 0, 0}, Case{0.5, 180, 0}, Case{0.5, -180, 0.3}, Case{0, 37, 2}}) {
        const LaunchRecord l = ElementsOf(10, c.height, c.speed, c.direction);
        const double ra = (1 + c.height) / (1 - c.speed * c.speed / 2);
        EXPECT_EQ(l.Eccentricity, 1) << c.speed << " " << c.direction;
        EXPECT_EQ(l.PerigeeRadius, 0);
        EXPECT_DOUBLE_EQ(l.SemiMajorAxis, ra / 2);
    }
    const LaunchRecord resting = ElementsOf(0, 2, 0, 45);
    EXPECT_DOUBLE_EQ(resting.SemiMajorAxis, 1.5);
    EXPECT_NEAR(resting.Period, 1.837117, 1e-6);
}

// The apsis angle is the true anomaly of the launch point: the orbit equation
// r = a (1 - e^2) / (1 + e cos omega) gives back the start radius.
TEST(LaunchElements, ApsisAngleIsTheTrueAnomalyOfTheLaunchPoint) {
    for (double direction : {10.0, 30.0, 60.0, 89.0, 91.0, 135.0, -45.0, -120.0}) {
        for (double speed : {0.5, 0.8, 1.0, 1.2}) {
            const LaunchRecord l = ElementsOf(0, 0.2, speed, direction);
            const double r = l.SemiMajorAxis * (1 - l.Eccentricity * l.Eccentricity) /
                             (1 + l.Eccentricity * std::cos(l.ApsisAngle));
            EXPECT_NEAR(r, 1.2, 1e-9) << speed << " at " << direction;
        }
    }
}

// With the second argument false, height and speed print in the other units, so speed 1 reads
// 7.905. The third argument switches to a decimal comma. A drag of 0.125 keeps three decimals.
TEST(LaunchListRows, DefaultListInBothUnits) {
    BallisticModel m;
    LoadDefaultLaunches(m);
    ASSERT_EQ(m.shared.LaunchCount(), 5);
    EXPECT_EQ(LaunchListRow(m.shared.Launch(3), true, false), "000.0     0.000     1.000     045.0     1.00");
    const char* speeds[] = {"0.700", "0.850", "1.000", "1.150", "1.250"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(LaunchListRow(m.shared.Launch(i), true, false),
                  std::string("000.0     0.000     ") + speeds[i - 1] + "     045.0     1.00");
    }
    EXPECT_EQ(LaunchListRow(m.shared.Launch(3), false, false), "000.0     00000     7.905     045.0     1.00");
    EXPECT_EQ(LaunchListRow(m.shared.Launch(3), true, true), "000,0     0,000     1,000     045,0     1,00");

    LaunchRecord west = m.shared.Launch(3);
    west.PlaceDegrees = -30;
    west.DragCoefficient = 0.125;
    EXPECT_EQ(LaunchListRow(west, true, false), "-030.0     0.000     1.000     045.0     0.125");
}

}  // namespace
}  // namespace ballistics

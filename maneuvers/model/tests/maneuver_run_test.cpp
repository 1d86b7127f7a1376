#include "maneuvers/model/maneuver_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/core/numbers.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/model/tests/flight_support.h"

namespace maneuvers {
namespace {

using testing::Flight;

TEST(ManeuverRunSteps, SubstepsFollowTheLargestHeightShown) {
    struct Case {
        double maxHeight;
        int substeps, ticksPerRevolution;
    };
    for (const Case c : {Case{1.094, 4, 450}, Case{0.5, 4, 450}, Case{1.5, 4, 450}, Case{2.6, 5, 360},
                         Case{0.01, 3, 600}, Case{10, 5, 360}}) {
        SCOPED_TRACE(c.maxHeight);
        ManeuverShared s;
        LoadDefaultManeuvers(s);
        s.MaxHeight = c.maxHeight;
        RestartSimulation(s);
        EXPECT_EQ(s.SubstepsPerTick, c.substeps);
        EXPECT_EQ(s.TicksPerRevolution, c.ticksPerRevolution);
        EXPECT_EQ(s.TraceX.size(), static_cast<std::size_t>(c.ticksPerRevolution) + 1);
    }
}

TEST(ManeuverRunSteps, TheEscapeRadiusIsThreeDiagonalsOfTheShownRadius) {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    EXPECT_NEAR(ComputeEscapeRadius(s), 3 * std::sqrt(2.0) * 2.094 / 2, 1e-6);  // 4.442
    s.InitialHeight = 4;
    s.MaxHeight = 9;
    EXPECT_NEAR(ComputeEscapeRadius(s), 3 * std::sqrt(2.0) * 2, 1e-6);
}

TEST(ManeuverRunSteps, OneStationPeriodReadsOnePeriodOrTheStationsPeriodAtItsHeight) {
    // In km the station's period: 2 pi 6370 km (1 + h0)^1.5 / 7.905 km/s. (A station on the
    // ground, h0 = 0, is there too: its flight lands at once, so the window's test flies it.)
    struct Case {
        double h0;
        const char* period;
    };
    for (const Case c : {Case{0.01, "1:25:39"}, Case{1.0, "3:58:41"}, Case{0.2, "1:50:56"}, Case{4.0, "15:43:27"}}) {
        for (const bool natural : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.h0 << (natural ? " natural" : " SI"));
            ManeuverShared s = Flight({{}}, c.h0);
            s.NaturalUnitsFlag = tessmoor::AsFlag(natural);
            RestartSimulation(s);
            NoManeuverPicture none;
            for (int i = 0; i < s.TicksPerRevolution; ++i) ManeuverTick(s, none);
            EXPECT_EQ(tessmoor::formatNumber(s.ElapsedTime, natural ? "#0.000" : "h:nn:ss", false),
                      natural ? "1.000" : c.period);
            // The clock hand turns once a period in natural units, once an hour in SI units.
            EXPECT_NEAR(s.DialAngle, natural ? 2 * tessmoor::kPi : 2 * tessmoor::kPi * HoursPerPeriod(c.h0), 1e-9);
        }
    }
}

// A ship left on the station is the station: after one period both stand on the start again, and
// the relative position never leaves the station.
TEST(ManeuverRunPhysics, AShipLeftOnTheStationClosesItsOrbitWithTheStation) {
    ManeuverShared s = Flight({{}});
    NoManeuverPicture none;
    double farthest = 0;
    for (int i = 0; i < s.TicksPerRevolution; ++i) {
        ASSERT_EQ(ManeuverTick(s, none).end, TickEnd::Moved);
        farthest = std::max(farthest, std::hypot(s.RelXi, s.RelEta));
    }
    EXPECT_EQ(s.StepCount, kStepsPerPeriod);
    EXPECT_EQ(s.RevolutionTick, 0);
    EXPECT_EQ(s.ExtentsRecordedFlag, tessmoor::kTrue);
    EXPECT_NEAR(s.ShipX, 0, 1e-9);
    EXPECT_NEAR(s.ShipY, 1, 1e-9);
    EXPECT_LT(farthest, 1e-9);
}

TEST(ManeuverRunPhysics, WithoutAtmosphereTheEnergyIsKeptOnAnEllipse) {
    ManeuverShared s = Flight({{0, kForward, kOrientVertical, 0.2}});
    NoManeuverPicture none;
    ManeuverTick(s, none);
    const double energy = ShipEnergy(s);
    EXPECT_NEAR(energy, 0.5 * 1.2 * 1.2 - 1, 1e-12);
    double rMax = 0;
    for (int i = 0; i < 4 * s.TicksPerRevolution; ++i) {
        ASSERT_EQ(ManeuverTick(s, none).end, TickEnd::Moved);
        rMax = std::max(rMax, s.ShipDistance);
    }
    EXPECT_NEAR(ShipEnergy(s), energy, 1e-9);
    // a = 1/(2 - v^2), apogee 2a - 1.
    EXPECT_NEAR(rMax, 2 / (2 - 1.44) - 1, 1e-4);
}

// A Hohmann transfer from the station's orbit to radius R: forward by sqrt(2R/(1+R)) - 1 at the
// start, forward again by sqrt(1/R) - sqrt(2/(R(1+R))) after half the transfer ellipse, whose
// period is 2 pi ((1+R)/2)^1.5, so at step 900 ((1+R)/2)^1.5. The ship then stays on the circle R.
TEST(ManeuverRunPhysics, AHohmannTransferReachesThePlannedHeight) {
    for (const double radius : {1.5, 2.2}) {
        SCOPED_TRACE(radius);
        const double first = std::sqrt(2 * radius / (1 + radius)) - 1;
        const double second = std::sqrt(1 / radius) - std::sqrt(2 / (radius * (1 + radius)));
        const auto apogee = static_cast<std::int32_t>(std::lround(900 * std::pow((1 + radius) / 2, 1.5)));
        ManeuverShared s = Flight({{0, kForward, kOrientVertical, first}, {apogee, kForward, kOrientVertical, second}},
                                  1.0, radius * 2);
        NoManeuverPicture none;
        while (s.StepCount <= apogee) ASSERT_EQ(ManeuverTick(s, none).end, TickEnd::Moved);
        double rMin = 1e9, rMax = 0;
        for (int i = 0; i < 2 * s.TicksPerRevolution * 3; ++i) {
            ASSERT_EQ(ManeuverTick(s, none).end, TickEnd::Moved);
            rMin = std::min(rMin, s.ShipDistance);
            rMax = std::max(rMax, s.ShipDistance);
        }
        // The second impulse falls within half a step of the apogee.
        EXPECT_NEAR(rMin, radius, 1e-3 * radius);
        EXPECT_NEAR(rMax, radius, 1e-3 * radius);
        EXPECT_NEAR(ShipEnergy(s), -0.5 / radius, 1e-5);
    }
}

// Clohessy-Wiltshire: a small push up by d at the station sends the ship on a closed loop in the
// station's frame, eta = d sin t and xi = -2 d (1 - cos t): a quarter period later it is d above
// and 2 d behind, half a period later 4 d behind, and after one period back at the station. The
// loop holds to first order in d.
TEST(ManeuverRunPhysics, ASmallPushUpLoopsBehindTheStationAndBackInItsFrame) {
    const double d = 1e-3;
    ManeuverShared s = Flight({{0, kUp, kOrientVertical, d}});
    NoManeuverPicture none;
    double farthestBehind = 0;
    for (int tick = 1; tick <= s.TicksPerRevolution; ++tick) {
        ManeuverTick(s, none);
        const double t = s.StepCount * s.Step.h;
        farthestBehind = std::min(farthestBehind, s.RelXi);
        ASSERT_NEAR(s.RelXi, -2 * d * (1 - std::cos(t)), 10 * d * d) << tick;
        ASSERT_NEAR(s.RelEta, d * std::sin(t), 10 * d * d) << tick;
    }
    EXPECT_NEAR(farthestBehind, -4 * d, 10 * d * d);
    EXPECT_LT(std::hypot(s.RelXi, s.RelEta), 10 * d * d);
}

// The relative position is the ship minus the station, turned so that xi runs along the
// station's motion (cos phi, -sin phi) and eta away from the Earth (sin phi, cos phi).
TEST(ManeuverRunPhysics, TheRelativePositionIsTheShipSeenFromTheTurningStation) {
    struct Case {
        double phi, x, y, xi, eta;
    };
    const double q = tessmoor::kPi / 2;
    for (const Case c : {Case{0, 0.1, 1.2, 0.1, 0.2}, Case{q, 1.0, 0.3, -0.3, 0}, Case{q, 1.5, 0, 0, 0.5},
                         Case{2 * q, -0.2, -1, 0.2, 0}, Case{3 * q, -1.3, 0, 0, 0.3}}) {
        SCOPED_TRACE(c.phi);
        const tessmoor::Vec2 rel = RelativePosition(c.x, c.y, std::sin(c.phi), std::cos(c.phi));
        EXPECT_NEAR(rel.x, c.xi, 1e-12);
        EXPECT_NEAR(rel.y, c.eta, 1e-12);
    }
}

}  // namespace
}  // namespace maneuvers

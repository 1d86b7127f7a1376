// The physics of the run: invariants of the deformed planet's force, the apsidal precession
// against its first-order rate, the closed Kepler orbit without deformation, and the fall.

#include "common/testing/allocation_count/allocation_count.h"
#include "twobody/vaunder/model/precession_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vaunder {
namespace {

constexpr double kTwoPi = 2 * 3.14159265358979;

struct Counting final : PrecessionSink {
    int moves = 0;
    std::vector<tessmoor::KeplerBody> marks;
    const PrecessionRun* run = nullptr;
    void satelliteMoved() override { ++moves; }
    void timeMark() override { marks.push_back(run->satellite); }
};

struct Started {
    PrecessionShared shared;
    PrecessionRun run;
    Started(double b, double r0, double v0) {
        shared.Oblateness = b;
        shared.StartDistance = r0;
        shared.StartSpeed = v0;
        ResetPrecession(shared, run);
    }
    double energy() const {
        const auto& s = run.satellite;
        const double r = std::hypot(s.x, s.y);
        return (s.vx * s.vx + s.vy * s.vy) / 2 - 1 / r - shared.Oblateness / (3 * r * r * r);
    }
    double angularMomentum() const { return run.satellite.x * run.satellite.vy - run.satellite.y * run.satellite.vx; }
};

TEST(PrecessionInvariants, EnergyAndAngularMomentumHoldOverTenPeriods) {
    // E = v^2/2 - 1/r - b/(3 r^3) and L = x vy - y vx of the central force drift only by the
    // step's O(h^4) error: about 1e-7 of E per period at the pericentre r1 = 1.24.
    Started s(0.5, 8, 0.55);
    const double e0 = s.energy();
    const double l0 = s.angularMomentum();
    for (int call = 0; call < 10 * 1000; ++call) ASSERT_TRUE(PerturbedSubsteps(s.run, 0.5));
    EXPECT_NEAR(s.energy(), e0, 2e-6 * std::fabs(e0));
    EXPECT_NEAR(s.angularMomentum(), l0, 2e-6 * std::fabs(l0));
}

TEST(PrecessionInvariants, TheOtherApsisIsTheNearestApproach) {
    for (double b : {0.5, -1.0}) {
        Started s(b, 8, b > 0 ? 0.55 : 0.4056);
        double nearest = 8;
        for (int call = 0; call < 2000; ++call) {
            ASSERT_TRUE(PerturbedSubsteps(s.run, b));
            nearest = std::min(nearest, std::hypot(s.run.satellite.x, s.run.satellite.y));
        }
        // Sampled once a call (T/1000), the nearest sample lies just outside the turning point.
        EXPECT_GE(nearest, s.run.OtherApsis - 1e-6) << "b = " << b;
        EXPECT_LT(nearest, s.run.OtherApsis + 1e-4) << "b = " << b;
    }
}

TEST(PrecessionInvariants, WithoutDeformationTheOrbitClosesAfterOnePeriod) {
    // b = 0 is the Kepler problem: T = 2 pi a^1.5 with a = (r0 + r1)/2, so the thousandth call,
    // the first time mark, puts the satellite back on its start.
    Started s(0, 8, 0.55);
    s.run.MarksFlag = tessmoor::kTrue;
    Counting sink;
    sink.run = &s.run;
    while (sink.marks.empty()) ASSERT_EQ(PrecessionTick(s.shared, s.run, sink), PrecessionTickOutcome::ran);
    const tessmoor::KeplerBody& back = sink.marks.front();
    EXPECT_NEAR(back.x, 0, 1e-6);
    EXPECT_NEAR(back.y, 8, 1e-6);
    EXPECT_NEAR(back.vx, 0.55 / std::sqrt(8.0), 1e-7);
    EXPECT_NEAR(back.vy, 0, 1e-7);
}

// The angle of each apocentre after the start, measured from +y in the direction of motion and
// unwrapped, found where the radial speed turns from outward to inward.
std::vector<double> ApocentreAngles(Started& s, int count) {
    std::vector<double> angles;
    auto& sat = s.run.satellite;
    double turned = 0;
    double previousAngle = std::atan2(sat.x, sat.y);
    double previousRadial = 0;
    while (static_cast<int>(angles.size()) < count) {
        if (!PerturbedSubsteps(s.run, s.shared.Oblateness)) break;
        const double angle = std::atan2(sat.x, sat.y);
        double step = angle - previousAngle;
        if (step < -kTwoPi / 2) step += kTwoPi;
        if (step > kTwoPi / 2) step -= kTwoPi;
        const double radial = sat.x * sat.vx + sat.y * sat.vy;
        if (previousRadial > 0 && radial <= 0) {
            // The turning point by linear interpolation of the radial speed across the call.
            const double f = previousRadial / (previousRadial - radial);
            angles.push_back(turned + f * step);
        }
        turned += step;
        previousAngle = angle;
        previousRadial = radial;
    }
    return angles;
}

struct RateCase {
    const char* name;
    double b, r0, v0;
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }

class ApsidalPrecession : public ::testing::TestWithParam<RateCase> {};

TEST_P(ApsidalPrecession, MatchesTheFirstOrderRate) {
    // With the perturbing potential R = b/(3 r^3), averaged over the orbit <r^-3> = a^-3 (1-e^2)^-1.5,
    // Lagrange's equation gives the apsides' rate d(omega)/dt = sqrt(1-e^2)/(n a^2 e) d<R>/de
    // = b/(n a^5 (1-e^2)^2), so per radial period the apsides turn forward (with the motion) by
    //     d(omega) = 2 pi b / p^2  [rad],   p = a (1 - e^2) = r0 v0^2   (b << p^2).
    const RateCase& c = GetParam();
    Started s(c.b, c.r0, c.v0);
    const double p = c.r0 * c.v0 * c.v0;
    const double expected = kTwoPi * c.b / (p * p);
    const std::vector<double> angles = ApocentreAngles(s, 6);
    ASSERT_EQ(angles.size(), 6u);
    const double perRevolution = (angles.back() - 6 * kTwoPi) / 6;
    EXPECT_NEAR(perRevolution, expected, 0.02 * std::fabs(expected));
}

INSTANTIATE_TEST_SUITE_P(Precession, ApsidalPrecession,
                         ::testing::Values(RateCase{"OblateTurnsForward", 0.02, 4, 0.9},
                                           RateCase{"ProlateTurnsBack", -0.02, 4, 0.9},
                                           RateCase{"WiderOrbit", 0.05, 8, 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ApsidalPrecessionWithoutDeformation, IsNone) {
    Started s(0, 4, 0.9);
    const std::vector<double> angles = ApocentreAngles(s, 6);
    ASSERT_EQ(angles.size(), 6u);
    for (std::size_t k = 0; k < angles.size(); ++k) EXPECT_NEAR(angles[k], kTwoPi * double(k + 1), 1e-6) << k;
}

TEST(ClosedOrbitExamples, TurnTheirApsidesByAWholeFractionOfATurn) {
    // "Closed1" (b = 0.5) turns its apsides forward by 1/8 of a turn a revolution and closes after
    // eight; "Closed2" (b = -1) turns them back by 1/4 and closes after four.
    struct Closed {
        const char* name;
        double b, v0;
        double turnsPerRevolution;
    };
    for (const Closed c : {Closed{"Closed1", 0.5, 0.54075, 1.0 / 8}, Closed{"Closed2", -1, 0.4056, -1.0 / 4}}) {
        Started s(c.b, 8, c.v0);
        const std::vector<double> angles = ApocentreAngles(s, 1);
        ASSERT_EQ(angles.size(), 1u) << c.name;
        EXPECT_NEAR((angles[0] - kTwoPi) / kTwoPi, c.turnsPerRevolution, 2e-4) << c.name;
    }
}

TEST(PrecessionFall, StopsTheRunAndLeavesTheTickAtOnce) {
    // b = -1, r0 = 8, v0 = 0.35 turns at r1 = 0.947, inside the planet.
    Started s(-1, 8, 0.35);
    s.run.RunningFlag = tessmoor::kTrue;
    Counting sink;
    sink.run = &s.run;
    int ticks = 0;
    while (PrecessionTick(s.shared, s.run, sink) == PrecessionTickOutcome::ran) ASSERT_LT(++ticks, 10000);
    EXPECT_FALSE(tessmoor::IsSet(s.run.RunningFlag));
    // The draw steps of the ticks that ran, those of the last tick before the fall, and one
    // showing where it stopped.
    EXPECT_GE(sink.moves, 3 * ticks + 1);
    EXPECT_LE(sink.moves, 3 * ticks + 3);
    const double r = std::hypot(s.run.satellite.x, s.run.satellite.y);
    EXPECT_GE(r, 1);
    EXPECT_LT(r, 1.2);
    // Nothing runs after the fall: no call stops again, the time counts no more calls.
    const double time = s.run.Time;
    const tessmoor::KeplerBody state = s.run.satellite;
    EXPECT_EQ(PrecessionTick(s.shared, s.run, sink), PrecessionTickOutcome::fell);
    EXPECT_EQ(s.run.Time, time);
    EXPECT_EQ(s.run.satellite, state);
}

// The time read-out counts the calls: at every time mark it reads the whole number of periods,
// 240 of them included, where a running sum of a thousandth in single precision drifts by 0.7.
TEST(PrecessionTime, ReadsTheWholePeriodsAtEveryTimeMark) {
    Started s(0.5, 8, 0.55);
    s.run.MarksFlag = tessmoor::kTrue;
    struct TimeAtMarks final : PrecessionSink {
        const PrecessionRun* run = nullptr;
        std::vector<double> times;
        void satelliteMoved() override {}
        void timeMark() override { times.push_back(run->Time); }
    } sink;
    sink.run = &s.run;
    while (sink.times.size() < 240) ASSERT_EQ(PrecessionTick(s.shared, s.run, sink), PrecessionTickOutcome::ran);
    for (std::size_t k = 0; k < sink.times.size(); ++k) ASSERT_EQ(sink.times[k], static_cast<double>(k + 1)) << k;
}

TEST(PrecessionTickAllocation, TheCounterSeesAnAllocation) {
    EXPECT_EQ(tessmoor::AllocationsDuring([] { std::vector<int> v(10); }), 1);
}

TEST(PrecessionTickAllocation, ATickAllocatesNothing) {
    Started s(0.5, 8, 0.55);
    Counting sink;
    sink.run = &s.run;
    EXPECT_EQ(tessmoor::AllocationsDuring([&] { PrecessionTick(s.shared, s.run, sink); }), 0);
}

}  // namespace
}  // namespace vaunder

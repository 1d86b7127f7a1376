// Every shipped example keeps the promise of its comment as a teacher meets it: the example is
// applied (the basic set by its number on the command line, the extended set chosen in the
// manager), the manager closed, and the launches flown by Start, tick by tick, in the window.
// What the comment promises is checked on what flew: the heights and speeds, the landing place,
// the envelope, the time marks drawn on the picture and the turns of a decaying orbit.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "ballistics/examples/varnok_sets.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/ui/varnok_examples.h"
#include "common/testing/shipped_sets_test_support.h"

#include <QImage>

#include <cmath>
#include <ostream>
#include <vector>

namespace ballistics {
namespace {

// An example of one of the two shipped sets.
struct SetExample {
    int set;    // 0 the basic set, 1 the extended one
    int index;  // 0-based, in the set's list
    const ShippedExample& example() const {
        return ShippedSets()[static_cast<std::size_t>(set)].examples[static_cast<std::size_t>(index)];
    }
};

void PrintTo(const SetExample& e, std::ostream* os) { *os << e.example().name << " of set " << e.set; }

std::vector<SetExample> AllShippedExamples() {
    std::vector<SetExample> all;
    for (int set = 0; set < 2; ++set)
        for (int i = 0; i < static_cast<int>(ShippedSets()[static_cast<std::size_t>(set)].examples.size()); ++i)
            all.push_back({set, i});
    return all;
}

// One launch as the window flew it: where it started and the body after every timer tick.
struct Flight {
    BodyState start;
    std::vector<BodyState> path;
    LaunchEnd end = LaunchEnd::None;
    double clock = 0;  // the time of flight, in low-orbit periods

    double Highest() const {
        double r = start.R;
        for (const BodyState& b : path) r = std::max(r, b.R);
        return r;
    }
    double Lowest() const {
        double r = start.R;
        for (const BodyState& b : path) r = std::min(r, b.R);
        return r;
    }
    const BodyState& Last() const { return path.back(); }
};

double SpeedOf(const BodyState& b) { return std::hypot(b.Vx, b.Vy); }
double EnergyOf(const BodyState& b) { return SpeedOf(b) * SpeedOf(b) / 2 - 1 / std::hypot(b.X, b.Y); }
// The angle about the centre from the launch point, radians (0..pi).
double RangeAngle(const BodyState& from, const BodyState& to) {
    return std::acos((from.X * to.X + from.Y * to.Y) / (std::hypot(from.X, from.Y) * std::hypot(to.X, to.Y)));
}
BodyState WithRadius(BodyState b) {
    b.R = std::hypot(b.X, b.Y);
    return b;
}

// The lowest radius of each whole turn about the centre, and of the part of a turn before the end.
std::vector<double> LowestOfEachTurn(const Flight& f) {
    std::vector<double> lowest{f.start.R};
    double swept = 0, before = std::atan2(f.start.X, f.start.Y);
    for (const BodyState& b : f.path) {
        const double now = std::atan2(b.X, b.Y);
        swept += std::remainder(now - before, 2 * kPi);
        before = now;
        const auto turn = static_cast<std::size_t>(std::fabs(swept) / (2 * kPi));
        if (turn >= lowest.size()) lowest.resize(turn + 1, b.R);
        lowest[turn] = std::min(lowest[turn], b.R);
    }
    return lowest;
}

class VarnokExamplePromise : public VarnokWindowTest, public ::testing::WithParamInterface<SetExample> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tessmoor::copyShippedFiles(ctx_, {QStringLiteral("varnok_r1.dat"), QStringLiteral("varnok_r2.dat")}));
        const SetExample& e = GetParam();
        if (e.set == 0) {
            ctx_.setArguments({QString::number(e.index + 1)});
            start();
        } else {
            start();
            find<QAction>("Mnu_Examples")->trigger();
            managerChild<QAction>("Mnu_Extended")->trigger();
            managerChild<QListWidget>("List1")->setCurrentRow(e.index);
            managerChild<QPushButton>("Command_OK")->click();
        }
        managerChild<QPushButton>("Command_Cancel")->click();
        ASSERT_EQ(CreateExampleRecord(shared()), e.example().record) << "the example as applied";
    }
    template <class T>
    T* managerChild(const char* name) {
        return &tessmoor::testing::requireChild<T>(window().examples().manager(), name);
    }

    // Start, then timer ticks until the launch ends.
    Flight flyNextLaunch() {
        window().Go();
        Flight f;
        f.start = WithRadius(model().run.Body);
        while (window().running() && f.path.size() < 400000) {
            window().Tick();
            f.path.push_back(WithRadius(model().run.Body));
            f.clock = model().run.FlightClock;
        }
        f.end = model().run.LastEnd;
        return f;
    }
    // Every launch at once: each body's start and its states while the run goes on, until all
    // have ended (an envelope run that pauses is started again).
    std::vector<Flight> flyAllAtOnce() {
        std::vector<Flight> flights(static_cast<std::size_t>(shared().LaunchCount()));
        window().Go();
        for (std::size_t k = 0; k < flights.size(); ++k) flights[k].start = WithRadius(model().run.Bodies[k]);
        for (int ticks = 0; ticks < 400000; ++ticks) {
            if (!window().running()) {
                if (shared().StepCount == 0) break;  // every body ended: the run was prepared afresh
                window().Go();
            }
            window().Tick();
            if (!window().running() && shared().StepCount == 0) break;
            for (std::size_t k = 0; k < flights.size(); ++k) {
                if (!model().run.BodyEnded[k]) flights[k].path.push_back(WithRadius(model().run.Bodies[k]));
            }
        }
        return flights;
    }
    // The time marks standing on the main picture: discs of the mark colour, each counted once
    // although the trace drawn over it may cut it in two.
    std::vector<Pixel> timeMarksOnPicture() {
        const QImage image = window().picture().snapshot();
        const tessmoor::Color c = window().figure().palette().MarkFill;
        const int near = 2 * window().figure().geometry().MarkRadius + 2;
        std::vector<Pixel> marks;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) != (qRgb(c.r, c.g, c.b) & 0xFFFFFF)) continue;
                const bool known = std::any_of(marks.begin(), marks.end(), [&](Pixel m) {
                    return std::abs(m.x - x) <= near && std::abs(m.y - y) <= near;
                });
                if (!known) marks.push_back({x, y});
            }
        }
        return marks;
    }
};

TEST_P(VarnokExamplePromise, FlownFromTheWindowKeepsThePromiseOfItsComment) {
    const ShippedExample& e = GetParam().example();
    const BallisticShared& s = shared();
    switch (e.promise) {
    case Promise::FirstOrbitalSpeed: {
        ASSERT_EQ(s.LaunchCount(), 3);
        EXPECT_EQ(flyNextLaunch().end, LaunchEnd::Landed);
        const Flight circle = flyNextLaunch();
        EXPECT_EQ(circle.end, LaunchEnd::StepLimit);
        EXPECT_NEAR(circle.Highest(), 1.1, 1e-3);
        EXPECT_NEAR(circle.Lowest(), 1.1, 1e-3);
        EXPECT_NEAR(circle.clock, 1.1 * std::sqrt(1.1), 2e-3) << "back at the start after a period of 1.15";
        const Flight faster = flyNextLaunch();
        EXPECT_EQ(faster.end, LaunchEnd::StepLimit);
        EXPECT_NEAR(faster.Highest(), 1.685, 1e-3);
        break;
    }
    case Promise::SecondOrbitalSpeed: {
        ASSERT_EQ(s.LaunchCount(), 2);
        const Flight bound = flyNextLaunch();
        EXPECT_EQ(bound.end, LaunchEnd::StepLimit);
        EXPECT_LT(EnergyOf(bound.start), 0);
        EXPECT_NEAR(bound.Highest(), 6.54, 0.01);
        EXPECT_LT(std::hypot(bound.Last().X - bound.start.X, bound.Last().Y - bound.start.Y), 0.02)
            << "back at the start after one period";
        const Flight open = flyNextLaunch();
        EXPECT_EQ(open.end, LaunchEnd::Escaped);
        EXPECT_GT(EnergyOf(open.start), 0);
        break;
    }
    case Promise::EnvelopeOfFamily: {
        ASSERT_FALSE(tessmoor::IsSet(s.SequentialFlag));
        EXPECT_TRUE(tessmoor::IsSet(s.EnvelopeCase));
        // Every point P of an orbit of axis a from r0 keeps |P| + |P - r0| <= 4a - r0, and each
        // orbit touches that ellipse once.
        const double r0 = 1 + s.Launch(1).Height;
        const double bound = 4 * s.Launch(1).SemiMajorAxis - r0;
        EXPECT_NEAR(bound, 2.04, 0.005);
        double widest = 0;
        const std::vector<Flight> flights = flyAllAtOnce();
        for (std::size_t k = 0; k < flights.size(); ++k) {
            const Flight& f = flights[k];
            ASSERT_FALSE(f.path.empty()) << "launch " << k + 1;
            double own = 0;
            for (const BodyState& b : f.path)
                own = std::max(own, std::hypot(b.X, b.Y) + std::hypot(b.X - f.start.X, b.Y - f.start.Y));
            EXPECT_LE(own, bound + 1e-4) << "launch " << k + 1;
            widest = std::max(widest, own);
        }
        EXPECT_GT(widest, bound - 5e-3);
        break;
    }
    case Promise::AirShortensTheRange: {
        double previous = 10;
        for (int i = 1; i <= s.LaunchCount(); ++i) {
            const Flight f = flyNextLaunch();
            ASSERT_EQ(f.end, LaunchEnd::Landed) << "launch " << i;
            const double range = RangeAngle(f.start, f.Last());
            EXPECT_LT(range, 0.95 * previous) << "launch " << i << " with drag " << s.Launch(i).DragCoefficient;
            previous = range;
        }
        break;
    }
    case Promise::SuborbitalHop: {
        ASSERT_TRUE(find<QAction>("Mnu_Marks")->isChecked());
        const Flight f = flyNextLaunch();
        ASSERT_EQ(f.end, LaunchEnd::Landed);
        // Energy kept: it lands as fast as it left (its last step ends a little under the surface).
        EXPECT_NEAR(EnergyOf(f.Last()), EnergyOf(f.start), 1e-4);
        EXPECT_NEAR(SpeedOf(f.Last()), s.Launch(1).Speed, 1e-2);
        EXPECT_NEAR(f.Highest(), s.Launch(1).SemiMajorAxis * (1 + s.Launch(1).Eccentricity), 1e-3);
        // Marks at equal intervals: one at each whole low-orbit period of the flight, at least
        // two of them, so that an interval between marks shows.
        const int wholePeriods = static_cast<int>(std::floor(f.clock));
        EXPECT_GE(wholePeriods, 2) << "a flight of " << f.clock << " low-orbit periods";
        EXPECT_EQ(static_cast<int>(timeMarksOnPicture().size()), wholePeriods);
        break;
    }
    case Promise::VerticalClimb: {
        const Flight f = flyNextLaunch();
        ASSERT_EQ(f.end, LaunchEnd::Landed);
        EXPECT_NEAR(f.Highest(), 2 * s.Launch(1).SemiMajorAxis, 2e-3);
        EXPECT_NEAR(f.Highest(), 1.47, 1e-3);
        EXPECT_LT(RangeAngle(f.start, f.Last()), 1e-6);
        break;
    }
    case Promise::DecayThroughTheAir: {
        const Flight f = flyNextLaunch();
        ASSERT_EQ(f.end, LaunchEnd::Landed);
        // A spiral: whole turns, each losing more height than the one before.
        const std::vector<double> lowest = LowestOfEachTurn(f);
        ASSERT_GE(lowest.size(), 4u) << "turns begun before the landing";
        double lost = 0;
        for (std::size_t t = 1; t + 1 < lowest.size(); ++t) {
            const double drop = lowest[t - 1] - lowest[t];
            EXPECT_GT(drop, lost) << "turn " << t + 1;
            lost = drop;
        }
        // The comment's figures: 27 km in the first turn, 73 km in the fourth, down in the sixth.
        EXPECT_EQ(lowest.size(), 6u);
        EXPECT_NEAR((f.start.R - lowest[0]) * kPlanetRadiusKm, 27, 2);
        if (lowest.size() > 3) {
            EXPECT_NEAR((lowest[2] - lowest[3]) * kPlanetRadiusKm, 73, 3);
        }
        // Without air, the same launch keeps its circle: the atmosphere set to 0 in the panel.
        find<QAction>("Mnu_Input")->trigger();
        window().panel().entry(PanelRow::Atmosphere).setText(QStringLiteral("0"));
        window().panel().entry(PanelRow::Atmosphere).validate();
        find<QPushButton>("Command_Ok")->click();
        ASSERT_EQ(s.AtmosphereHeight, 0);
        const Flight withoutAir = flyNextLaunch();
        EXPECT_EQ(withoutAir.end, LaunchEnd::StepLimit);
        EXPECT_NEAR(withoutAir.Lowest(), 1.12, 1e-3);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSets, VarnokExamplePromise, ::testing::ValuesIn(AllShippedExamples()),
                         [](const ::testing::TestParamInfo<SetExample>& info) {
                             return (info.param.set == 0 ? std::string("Basic") : std::string("Extended")) +
                                    tessmoor::testing::TestNameOf(info.param.example().name);
                         });

}  // namespace
}  // namespace ballistics

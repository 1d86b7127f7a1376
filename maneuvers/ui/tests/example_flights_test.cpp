// Every shipped example as a teacher starts it: chosen in the manager (or named on the command
// line), the manager closed, Start pressed, and nothing else; what then flies is held to the
// example's comment.

#include <algorithm>

#include "common/ui/example_manager.h"
#include "maneuvers/examples/pellizo_sets.h"
#include "maneuvers/examples/tests/shipped_promise.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {

namespace {

struct ChosenExample {
    int set;  // 0 basic, 1 extended
    int row;
    bool byCommandLine;
};

void PrintTo(const ChosenExample& c, std::ostream* os) {
    *os << (c.byCommandLine ? "command line " : "manager ") << c.set << "/" << c.row;
}

class ExampleFlightTest : public ManeuverWindowTest, public ::testing::WithParamInterface<ChosenExample> {
protected:
    void SetUp() override { ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic), utf8(kSetFiles.extended)})); }

    // One timer tick of the window, and how the flight stands after it, as the window tells it.
    TickEnd tick() {
        window().timer().tick();
        if (window().running()) return TickEnd::Moved;
        const std::string& status = window().figure().statusText();
        if (status == "Корабль достиг поверхности ...") return TickEnd::Landed;
        if (status == "Корабль ушел очень далеко ...") return TickEnd::Escaped;
        return TickEnd::Stopped;
    }
};

TEST_P(ExampleFlightTest, FliesWhatItsCommentSaysAfterCloseAndStart) {
    const ChosenExample chosen = GetParam();
    const ShippedExample& e = ShippedSets()[static_cast<std::size_t>(chosen.set)].examples[static_cast<std::size_t>(chosen.row)];
    if (chosen.byCommandLine) {
        start({QString::number(chosen.row + 1)});
    } else {
        start();
        find<QAction>("Mnu_Examples")->trigger();
        inManager<QAction>(chosen.set == 0 ? "Mnu_Basic" : "Mnu_Extended").trigger();
        inManager<QListWidget>("List1").setCurrentRow(chosen.row);
        inManager<QPushButton>("Command_OK").click();
    }
    ASSERT_EQ(s().ManeuverList, e.record.Maneuvers);
    // Both pictures stand in the example's own extents (the relative window's default radius
    // counts only in its default global view, which an applied example never takes).
    EXPECT_EQ(s().InertialExtents, e.record.InertialExtents);
    EXPECT_EQ(s().RelativeExtents, e.record.RelativeExtents);
    const MainGeometry& main = window().figure().geometry();
    EXPECT_EQ(main.Scale, MainScaleFromExtents(main.Width, main.Height, s()).Scale);
    const RelativeGeometry& rel = relative().figure().geometry();
    EXPECT_EQ(rel.Scale, RelativeScaleFromExtents(rel.Width, rel.Height, s(), 1).Scale);
    inManager<QPushButton>("Command_Cancel").click();

    // The first maneuver is the list's first entry, as the status line says.
    const ManeuverEntry& first = e.record.Maneuvers.front();
    EXPECT_EQ(s().CurrentManeuver.Index, 0);
    EXPECT_EQ(s().CurrentManeuver.Direction, first.Direction);
    EXPECT_EQ(s().CurrentManeuver.Orientation, first.Orientation);
    EXPECT_EQ(s().CurrentManeuver.DeltaV, first.DeltaV);
    EXPECT_EQ(s().CurrentManeuver.Time, first.Time);
    EXPECT_EQ(find<QRadioButton>("Option_Space")->isChecked(), first.Orientation == kOrientVertical);

    find<QPushButton>("Command_Go")->click();
    ASSERT_TRUE(window().running());
    shipped::PromiseFlight flight{s(), [this] { return tick(); }};
    shipped::ExpectKeepsPromise(e, flight);
}

std::vector<ChosenExample> EveryShippedExample() {
    std::vector<ChosenExample> out;
    // The basic set by its numbers on the command line, the extended set (which holds the
    // basic examples too) from the manager.
    for (int row = 0; row < static_cast<int>(ShippedSets()[0].examples.size()); ++row) out.push_back({0, row, true});
    for (int row = 0; row < static_cast<int>(ShippedSets()[1].examples.size()); ++row) out.push_back({1, row, false});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleFlightTest, ::testing::ValuesIn(EveryShippedExample()),
                         [](const ::testing::TestParamInfo<ChosenExample>& info) {
                             return (info.param.byCommandLine ? std::string("CommandLine") : std::string("Manager")) +
                                    std::to_string(info.param.set + 1) + "_" + std::to_string(info.param.row + 1);
                         });

// The loop about the station (the extended set's sixth example), 0.04 behind it and 0.02 across,
// flown as a teacher starts it: it fills the relative window, all of it inside the picture.
class LoopExampleTest : public ManeuverWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic), utf8(kSetFiles.extended)}));
        start();
    }
};

TEST_F(LoopExampleTest, TheLoopAroundTheStationFillsTheRelativeWindow) {
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::ExampleManager& manager = program_->examples();
    tessmoor::testing::requireChild<QAction>(manager, "Mnu_Extended").trigger();
    tessmoor::testing::requireChild<QListWidget>(manager, "List1").setCurrentRow(5);
    ASSERT_TRUE(QString::fromStdString(manager.exampleSet().examples[5].name).contains(utf8("петля")));
    tessmoor::testing::requireChild<QPushButton>(manager, "Command_OK").click();
    tessmoor::testing::requireChild<QPushButton>(manager, "Command_Cancel").click();
    find<QPushButton>("Command_Go")->click();
    double minXi = 0, maxXi = 0, minEta = 0, maxEta = 0;
    // The push at step 180, and one period after it.
    while (window().running() && s().StepCount < 180 + 1800) {
        window().timer().tick();
        minXi = std::min(minXi, s().RelXi);
        maxXi = std::max(maxXi, s().RelXi);
        minEta = std::min(minEta, s().RelEta);
        maxEta = std::max(maxEta, s().RelEta);
    }
    ASSERT_GT(maxXi - minXi, 0.035) << "the loop as its comment tells it";
    ASSERT_TRUE(relative().isVisible());
    const RelativeGeometry& g = relative().figure().geometry();
    EXPECT_GT((maxXi - minXi) * g.Scale, 0.4 * g.Width) << "the loop's length across the picture";
    EXPECT_GT((maxEta - minEta) * g.Scale, 0.2 * g.Height) << "its height";
    EXPECT_GE(g.OriginX + minXi * g.Scale, 0);
    EXPECT_LE(g.OriginX + maxXi * g.Scale, g.Width);
    EXPECT_GE(g.OriginY - (maxEta + 1) * g.Scale, 0);
    EXPECT_LE(g.OriginY - (minEta + 1) * g.Scale, g.Height);
}

}  // namespace
}  // namespace maneuvers

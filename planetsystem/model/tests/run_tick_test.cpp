// The tick every caller runs: what it shows its picture between its steps, and a run that
// reverses comes back to its start as the window counts it.

#include <string>
#include <vector>

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tests/window_run.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

// Notes each call with the record as the picture sees it then.
class RecordingPicture final : public PlanetarySink {
public:
    // The sink keeps a reference to the simulated record, so each note shows the record as it
    // stands at the moment PlanetaryTick calls the sink.
    explicit RecordingPicture(const PlanetarySim& s) : s_(s) {}
    void Moved() override { Note("moved"); }
    void Touched() override { Note("touched"); }
    void Merged(const MergeOutcome& out) override {
        Note("merged " + std::to_string(out.low) + "+" + std::to_string(out.high));
    }
    void TimeMark() override { Note("mark"); }

    std::vector<std::string> calls;

private:
    // Each note holds the call's name, TickCounter, MarkCounter, PlanetCount and " contact" while
    // either collision flag is set.
    void Note(const std::string& what) {
        calls.push_back(what + " t" + std::to_string(s_.TickCounter) + " m" + std::to_string(s_.MarkCounter) + " n" +
                        std::to_string(s_.PlanetCount) +
                        (IsSet(s_.PlanetCollision) || IsSet(s_.StarCollision) ? " contact" : ""));
    }
    const PlanetarySim& s_;
};

TEST(PlanetaryTick, DrawsEachStepAndTheMarkAfterItIsCounted) {
    PlanetarySim s = testing::StartedSystem();
    RecordingPicture picture(s);
    // Ticks 1 to 299 are all ordinary; the 300th is the first mark tick.
    for (int t = 1; t < 300; ++t) ASSERT_EQ(PlanetaryTick(s, MergeRule{}, picture).event, TickEvent::Moved);
    picture.calls.clear();
    EXPECT_EQ(PlanetaryTick(s, MergeRule{}, picture).event, TickEvent::Mark);
    // Both notes show t300 because the counter is advanced first. Moved sees m0 because it is
    // called before CountTimeMark; TimeMark sees m1.
    EXPECT_EQ(picture.calls, (std::vector<std::string>{"moved t300 m0 n3", "mark t300 m1 n3"}));
}

TEST(PlanetaryTick, MergeShowsThePairBeforeAndTheSurvivorAfterWithoutAStep) {
    // Planets 1 and 2 start 0.01 apart on the +x axis, so they touch during the first tick.
    PlanetarySim s = testing::SystemOf({{1, 0.03, {0, 0, 0, 0}}, {0.006, 0.0105, {2, 0, 0, 1}},
                                        {0.005, 0.0015, {2.01, 0, 0, 0.5}}});
    s.TicksPerMark = 1;
    RecordingPicture picture(s);
    const PlanetaryTickOutcome tick = PlanetaryTick(s, MergeRule{}, picture);
    EXPECT_EQ(tick.event, TickEvent::Merged);
    EXPECT_EQ(tick.merge.remaining, 1);
    // Touched sees the pair unmerged (n2, flags set), and Merged sees one planet with the flags
    // cleared. No Moved call comes, and m stays 0 although TicksPerMark is 1, because a merge tick
    // skips the mark count.
    EXPECT_EQ(picture.calls, (std::vector<std::string>{"touched t1 m0 n2 contact", "merged 1+2 t1 m0 n1"}));
}

TEST(PlanetaryTick, BringsUpToDateOnlyTheFramePositionsItsPictureReads) {
    struct HelioPicture final : PlanetarySink {
        // This sink asks only for the heliocentric frame, so the tick must leave GeoPosition
        // untouched.
        FramesRead Frames() const override { return {.helio = true}; }
        void Moved() override {}
        void Touched() override {}
        void Merged(const MergeOutcome&) override {}
        void TimeMark() override {}
    } helio;
    PlanetarySim s = testing::StartedSystem();
    const PlanetarySim start = s;
    PlanetaryTick(s, MergeRule{}, helio);
    EXPECT_EQ(s.GeoPosition, start.GeoPosition);
    EXPECT_NE(s.HelioPosition[1], start.HelioPosition[1]);
    // The heliocentric point is the planet's position minus the star's, narrowed to float.
    EXPECT_EQ(s.HelioPosition[1].x, static_cast<float>(s.BodyState[1].x - s.BodyState[0].x));
}

TEST(PlanetaryTick, RunReversedForAsLongComesBackToItsStartAtTickZero) {
    PlanetarySim s = testing::StartedSystem();
    const PlanetarySim start = s;
    // A thousand ticks cross the marks at 300, 600 and 900, so the mark and year counting is
    // exercised in both directions.
    testing::RunTicksAsTheWindow(s, 1000, MergeRule{});
    ReverseTime(s);
    testing::RunTicksAsTheWindow(s, 1000, MergeRule{});
    EXPECT_EQ(s.TickCounter, 0);
    EXPECT_EQ(s.YearCounter, 0);
    for (int i = 0; i <= s.PlanetCount; ++i) {
        EXPECT_NEAR(s.BodyState[i].x, start.BodyState[i].x, 1e-9) << i;
        EXPECT_NEAR(s.BodyState[i].y, start.BodyState[i].y, 1e-9) << i;
        // Reversal negated the velocities, so coming back they are expected negated against the
        // start.
        EXPECT_NEAR(s.BodyState[i].vx, -start.BodyState[i].vx, 1e-9) << i;
        EXPECT_NEAR(s.BodyState[i].vy, -start.BodyState[i].vy, 1e-9) << i;
    }
}

}  // namespace
}  // namespace planetsystem

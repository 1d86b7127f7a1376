// The model side of a merge tick: mass and momentum, the rescaled step counts and the message
// each window shows. What the survivor keeps, record and pictures together, is in
// draw/tests/merge_pixels_test.cpp.

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

using testing::ExpectNear;

// The started default system with a contact of l and h just reported.
PlanetarySim WithContact(int l, int h) {
    // Sets the pair as AdvanceSubsteps would report it: a low index of 0 raises StarCollision, any
    // other low index raises PlanetCollision.
    PlanetarySim s = testing::StartedSystem();
    s.CollisionLow = static_cast<std::int16_t>(l);
    s.CollisionHigh = static_cast<std::int16_t>(h);
    (l > 0 ? s.PlanetCollision : s.StarCollision) = kTrue;
    return s;
}

TEST(Merge, KeepsMassAndMomentum) {
    PlanetarySim s = testing::SystemOf({{1, 0.03, {0, 0, 0, 0}}, {0.006, 0.0105, {2, 0, 0, 1}},
                                        {0.005, 0.0015, {2.01, 0, 0, 0.5}}});
    const double mass = testing::TotalMass(s);
    const PhasePoint momentum = testing::Momentum(s);
    // AdvanceSubsteps reports planets 1 and 2 touching; CompleteMerge then finishes the merge that
    // the substep step began.
    AdvanceSubsteps(s);
    const MergeOutcome out = CompleteMerge(s, MergeRule{});
    EXPECT_EQ(s.PlanetCount, 1);
    EXPECT_EQ(out.remaining, 1);
    EXPECT_DOUBLE_EQ(testing::TotalMass(s), mass);
    ExpectNear(testing::Momentum(s), momentum, 1e-15);
    // The pair's mass 0.006 + 0.005 is moved into the lower slot and the higher slot is emptied.
    // Total mass holds exactly, momentum to 1e-15, and both contact flags are cleared.
    EXPECT_EQ(s.BodyMass[1], 0.011);
    EXPECT_EQ(s.BodyMass[2], 0);
    EXPECT_FALSE(IsSet(s.PlanetCollision) || IsSet(s.StarCollision));
}

TEST(Merge, HeliocentricWindowStretchesTicksPerMarkAtEachMerge) {
    PlanetarySim s = testing::StartedSystem();
    // The star swallows planet 1 three times in a row, and each time TicksPerMark is multiplied by
    // 1.5.
    for (int expected : {450, 675, 1012}) {  // 300 * 1.5 each time; 1012.5 rounds to even
        s.CollisionLow = 0;
        s.CollisionHigh = 1;
        s.StarCollision = kTrue;
        CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
        EXPECT_EQ(s.TicksPerMark, expected);
        // The time step is rederived from the new count each time, as YearLength / TicksPerMark /
        // 6 / 50.
        EXPECT_DOUBLE_EQ(s.TimeStep, s.YearLength / expected / 6 / 50);
    }
    PlanetarySim other = WithContact(1, 2);
    // With the default MergeRule, TicksPerMark stays at 300.
    CompleteMerge(other, MergeRule{});
    EXPECT_EQ(other.TicksPerMark, 300);
}

TEST(Merge, TicksPerMarkGrowsPastSixteenBitsWithoutWrapping) {
    PlanetarySim s = WithContact(0, 1);
    s.PlanetCount = 1;
    s.StartPlanetCount = 1;
    s.TicksPerMark = 17647;  // one planet at 40 AU with one mark a year
    // 44118 is above 32767, so TicksPerMark must hold more than a signed 16-bit value.
    CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
    EXPECT_EQ(s.TicksPerMark, 44118);  // 17647 * 2.5 = 44117.5, to even
}

TEST(Merge, StarHeavierPlanetPassesItsColoursToTheStarExceptInHelCen) {
    PlanetarySim s = WithContact(0, 1);
    // The planet, at mass 2, now outweighs the star at mass 1.
    s.BodyMass[1] = 2;
    const PlanetarySim before = s;
    // Whether the survivor takes over depends on the rule: WhenLighter allows it when the star is
    // lighter, and PlanetWhenLighter does not.
    EXPECT_TRUE(SurvivorTakesOver(s, {.takeOver = TakeOver::WhenLighter}));
    EXPECT_FALSE(SurvivorTakesOver(s, {.takeOver = TakeOver::PlanetWhenLighter}));
    // Under the default rule the star takes planet 1's fill colour, and its mass becomes 1 + 2 =
    // 3.
    CompleteMerge(s, MergeRule{});
    EXPECT_EQ(s.FillColour[0], before.FillColour[1]);
    EXPECT_EQ(s.BodyMass[0], 3);
}

// One row of the message table: the contact pair, the planet count before the merge, the rule
// flag, and the message and run end expected.
struct MessageCase {
    const char* name;
    int low, high, planets;
    bool stopsWhenPlanetOneFalls;
    MergeMessage message;
    bool endsRun;
};

class MergeMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(MergeMessages, FollowTheCountAndThePair) {
    const MessageCase& c = GetParam();
    PlanetarySim s = WithContact(c.low, c.high);
    s.PlanetCount = static_cast<std::int16_t>(c.planets);
    // Every case removes one planet, so remaining is planets - 1.
    const MergeOutcome out = CompleteMerge(s, {.stopsWhenPlanetOneFalls = c.stopsWhenPlanetOneFalls});
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.endsRun, c.endsRun);
    EXPECT_EQ(out.remaining, c.planets - 1);
}

// Planet pairs give PairCount, or PairOneLeft when one planet is left. Star contacts give
// StarCount, StarOneLeft, or StarAllGone, which ends the run. With stopsWhenPlanetOneFalls, planet
// 1 falling into the star ends the run with PlanetOneIntoStar even when other planets remain, but
// planet 2 falling in does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeMessages,
    ::testing::Values(MessageCase{"PairTwoLeft", 1, 2, 3, false, MergeMessage::PairCount, false},
                      MessageCase{"PairOneLeft", 1, 2, 2, false, MergeMessage::PairOneLeft, false},
                      MessageCase{"StarTwoLeft", 0, 2, 3, false, MergeMessage::StarCount, false},
                      MessageCase{"StarOneLeft", 0, 2, 2, false, MergeMessage::StarOneLeft, false},
                      MessageCase{"StarAllGone", 0, 1, 1, false, MergeMessage::StarAllGone, true},
                      MessageCase{"PlanetOneIntoStarRunsOnInHelio", 0, 1, 3, false, MergeMessage::StarCount, false},
                      MessageCase{"PlanetOneIntoStarStopsGeo", 0, 1, 3, true, MergeMessage::PlanetOneIntoStar, true},
                      MessageCase{"PlanetOneLastStopsGeoToo", 0, 1, 1, true, MergeMessage::PlanetOneIntoStar, true},
                      MessageCase{"PlanetTwoIntoStarRunsOnInGeo", 0, 2, 3, true, MergeMessage::StarCount, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace planetsystem

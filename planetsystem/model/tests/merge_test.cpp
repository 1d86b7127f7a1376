// The model side of a merge tick: what the survivor keeps, the bodies moved down, the rescaled
// step counts and the message each window shows.

#include "planetsystem/model/tests/planetary_test_support.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

using testing::ExpectNear;

// The started default system with a contact of l and h just reported.
PlanetarySim WithContact(int l, int h) {
    PlanetarySim s = testing::StartedSystem();
    for (int i = 0; i <= s.PlanetCount; ++i) {
        s.DiscSizeView[i] = s.DiscSizeHelioPane[i] = s.DiscSizeGeoPane[i] = static_cast<std::int16_t>(10 + i);
        s.RingSizeView[i] = s.RingSizeHelioPane[i] = s.RingSizeGeoPane[i] = static_cast<std::int16_t>(11 + i);
        s.GeoScreenPoint[i][0] = {static_cast<float>(100 * i), 0};
    }
    s.CollisionLow = static_cast<std::int16_t>(l);
    s.CollisionHigh = static_cast<std::int16_t>(h);
    (l > 0 ? s.PlanetCollision : s.StarCollision) = kTrue;
    return s;
}

TEST(Merge, KeepsMassAndMomentum) {
    PlanetarySim s = testing::SystemOf({{1, 0.03, {0, 0, 0, 0}}, {0.006, 0.0105, {2, 0, 0, 1}},
                                        {0.005, 0.0015, {2.01, 0, 0, 0.5}}});
    const double mass = testing::TotalMass(s);
    const BodyPhase momentum = testing::Momentum(s);
    AdvanceSubsteps(s);
    const MergeOutcome out = CompleteMerge(s, MergeRule{});
    EXPECT_EQ(s.PlanetCount, 1);
    EXPECT_EQ(out.remaining, 1);
    EXPECT_DOUBLE_EQ(testing::TotalMass(s), mass);
    ExpectNear(testing::Momentum(s), momentum, 1e-15);
    EXPECT_EQ(s.BodyMass[1], 0.011);
    EXPECT_EQ(s.BodyMass[2], 0);
    EXPECT_FALSE(IsSet(s.PlanetCollision) || IsSet(s.StarCollision));
}

TEST(Merge, HeliocentricWindowStretchesTicksPerMarkAtEachMerge) {
    PlanetarySim s = testing::StartedSystem();
    for (int expected : {450, 675, 1012}) {  // 300 * 1.5 each time; 1012.5 rounds to even
        s.CollisionLow = 0;
        s.CollisionHigh = 1;
        s.StarCollision = kTrue;
        CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
        EXPECT_EQ(s.TicksPerMark, expected);
        EXPECT_DOUBLE_EQ(s.TimeStep, s.YearLength / expected / 6 / 50);
    }
    PlanetarySim other = WithContact(1, 2);
    CompleteMerge(other, MergeRule{});
    EXPECT_EQ(other.TicksPerMark, 300);
}

TEST(Merge, TicksPerMarkGrowsPastSixteenBitsWithoutWrapping) {
    PlanetarySim s = WithContact(0, 1);
    s.PlanetCount = 1;
    s.StartPlanetCount = 1;
    s.TicksPerMark = 17647;  // one planet at 40 AU with one mark a year
    CompleteMerge(s, MergeRule{.rescalesTicksPerMark = true});
    EXPECT_EQ(s.TicksPerMark, 44118);  // 17647 * 2.5 = 44117.5, to even
}

TEST(Merge, RemovingABodyInTheMiddleMovesTheLaterOnesDownWithTheirAttributes) {
    PlanetarySim s = WithContact(1, 2);
    const PlanetarySim before = s;
    CompleteMerge(s, MergeRule{.takeOver = TakeOver::WhenLighter});  // 0.006 > 0.005: keeps its own
    EXPECT_EQ(s.BodyMass[2], before.BodyMass[3]);
    EXPECT_EQ(s.BodyRadius[2], before.BodyRadius[3]);
    EXPECT_EQ(s.BodyState[2], before.BodyState[3]);
    EXPECT_EQ(s.FillColour[2], before.FillColour[3]);
    EXPECT_EQ(s.MarkColour[2], before.MarkColour[3]);
    EXPECT_EQ(s.DiscSizeView[2], 13);
    EXPECT_EQ(s.FillColour[1], before.FillColour[1]);
    EXPECT_EQ(s.BodyRadius[1], before.BodyRadius[1]);
}

struct TakeOverCase {
    const char* name;
    MergeRule rule;
    double survivorMass;  // planet 1's mass; planet 2 weighs 0.005
    bool takesOver;
    std::int16_t view, helioPane, geoPane;  // planet 1's discs afterwards (planet 2's are 12)
};

class TakeOverRules : public ::testing::TestWithParam<TakeOverCase> {};

TEST_P(TakeOverRules, DecideWhatTheSurvivorKeeps) {
    const TakeOverCase& c = GetParam();
    PlanetarySim s = WithContact(1, 2);
    s.BodyMass[1] = c.survivorMass;
    const PlanetarySim before = s;
    CompleteMerge(s, c.rule);
    EXPECT_EQ(s.FillColour[1], c.takesOver ? before.FillColour[2] : before.FillColour[1]);
    EXPECT_EQ(s.TraceColour[1], c.takesOver ? before.TraceColour[2] : before.TraceColour[1]);
    EXPECT_EQ(s.BodyRadius[1], c.takesOver ? before.BodyRadius[2] : before.BodyRadius[1]);
    EXPECT_EQ(s.DiscSizeView[1], c.view);
    EXPECT_EQ(s.DiscSizeHelioPane[1], c.helioPane);
    EXPECT_EQ(s.DiscSizeGeoPane[1], c.geoPane);
    EXPECT_EQ(s.RingSizeView[1], c.view + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TakeOverRules,
    ::testing::Values(
        TakeOverCase{"HelioEqualMasses", {.takeOver = TakeOver::WhenNotHeavier}, 0.005, true, 12, 11, 11},
        TakeOverCase{"HelioHeavierSurvivor", {.takeOver = TakeOver::WhenNotHeavier}, 0.006, false, 11, 11, 11},
        TakeOverCase{"CenterEqualMasses", {.takeOver = TakeOver::WhenLighter}, 0.005, false, 11, 11, 11},
        TakeOverCase{"CenterLighterSurvivor", {.takeOver = TakeOver::WhenLighter}, 0.004, true, 12, 11, 11},
        TakeOverCase{"GeoTakesThePoint",
                     {.takeOver = TakeOver::WhenNotHeavier, .takesGeoPoint = true}, 0.005, true, 12, 11, 11},
        TakeOverCase{"HelCenEqualMasses",
                     {.takeOver = TakeOver::PlanetWhenLighter, .sizes = SizesView | SizesHelioPane}, 0.005, false, 11,
                     11, 11},
        TakeOverCase{"HelCenLighterSurvivor",
                     {.takeOver = TakeOver::PlanetWhenLighter, .sizes = SizesView | SizesHelioPane}, 0.004, true, 12,
                     12, 11},
        TakeOverCase{"HelGeoBothPanes",
                     {.takeOver = TakeOver::WhenNotHeavier, .sizes = SizesHelioPane | SizesGeoPane}, 0.005, true, 11,
                     12, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Merge, GeocentricSurvivorTakesThePartnersPointButPlanetOneStaysAtTheOrigin) {
    const MergeRule geo{.takeOver = TakeOver::WhenNotHeavier, .takesGeoPoint = true};
    PlanetarySim s = WithContact(2, 3);
    CompleteMerge(s, geo);  // 0.005 > 0.0022: planet 2 keeps its colours and point
    EXPECT_EQ(s.GeoScreenPoint[2][0].x, 200.0f);
    s = WithContact(2, 3);
    s.BodyMass[2] = 0.001;
    CompleteMerge(s, geo);
    EXPECT_EQ(s.GeoScreenPoint[2][0].x, 300.0f);

    PlanetarySim one = WithContact(1, 3);
    one.BodyMass[1] = 0.001;
    CompleteMerge(one, geo);
    EXPECT_EQ(one.FillColour[1], PaletteColour(12));  // planet 3's colours
    EXPECT_EQ(one.GeoScreenPoint[1][0].x, 100.0f);
}

TEST(Merge, StarHeavierPlanetPassesItsColoursToTheStarExceptInHelCen) {
    PlanetarySim s = WithContact(0, 1);
    s.BodyMass[1] = 2;
    const PlanetarySim before = s;
    EXPECT_TRUE(SurvivorTakesOver(s, {.takeOver = TakeOver::WhenLighter}));
    EXPECT_FALSE(SurvivorTakesOver(s, {.takeOver = TakeOver::PlanetWhenLighter}));
    CompleteMerge(s, MergeRule{});
    EXPECT_EQ(s.FillColour[0], before.FillColour[1]);
    EXPECT_EQ(s.BodyMass[0], 3);
}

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
    const MergeOutcome out = CompleteMerge(s, {.stopsWhenPlanetOneFalls = c.stopsWhenPlanetOneFalls});
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(out.endsRun, c.endsRun);
    EXPECT_EQ(out.remaining, c.planets - 1);
}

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

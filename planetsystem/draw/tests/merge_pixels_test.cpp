// What the survivor of a merge keeps, in the record and in the pictures' pixels, by the rule of
// each window; and the bodies after it moved down in both.

#include <gtest/gtest.h>

#include <tuple>

#include "planetsystem/draw/pane_view.h"
#include "planetsystem/draw/tests/draw_test_support.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/tick.h"

namespace planetsystem {
namespace {

// The started default system with a contact of l and h just reported, and pictures whose
// discs, rings and geocentric points tell the bodies apart.
std::tuple<PlanetarySim, ViewPixels> WithContact(int l, int h) {
    PlanetarySim s = testing::StartedSystem(testing::kDrawingScreenTwips);
    ViewPixels px;
    for (int i = 0; i <= s.PlanetCount; ++i) {
        px.DiscSizeView[i] = px.DiscSizeHelioPane[i] = px.DiscSizeGeoPane[i] = static_cast<std::int16_t>(10 + i);
        px.RingSizeView[i] = px.RingSizeHelioPane[i] = px.RingSizeGeoPane[i] = static_cast<std::int16_t>(11 + i);
        px.GeoScreenPoint[i][0] = {static_cast<float>(100 * i), 0};
    }
    s.CollisionLow = static_cast<std::int16_t>(l);
    s.CollisionHigh = static_cast<std::int16_t>(h);
    (l > 0 ? s.PlanetCollision : s.StarCollision) = kTrue;
    return {s, px};
}

// The merge as a window's tick completes it: the record, then the pictures from its outcome.
void Merge(PlanetarySim& s, ViewPixels& px, const MergeRule& rule) {
    const int planets = s.PlanetCount;
    CompleteMergePixels(px, CompleteMerge(s, rule), rule, planets);
}

TEST(MergeSurvivor, RemovingABodyInTheMiddleMovesTheLaterOnesDownWithTheirAttributes) {
    auto [s, px] = WithContact(1, 2);
    const PlanetarySim before = s;
    Merge(s, px, MergeRule{.takeOver = TakeOver::WhenLighter});  // 0.006 > 0.005: keeps its own
    EXPECT_EQ(s.BodyMass[2], before.BodyMass[3]);
    EXPECT_EQ(s.BodyRadius[2], before.BodyRadius[3]);
    EXPECT_EQ(s.BodyState[2], before.BodyState[3]);
    EXPECT_EQ(s.FillColour[2], before.FillColour[3]);
    EXPECT_EQ(s.MarkColour[2], before.MarkColour[3]);
    EXPECT_EQ(px.DiscSizeView[2], 13);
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
    auto [s, px] = WithContact(1, 2);
    s.BodyMass[1] = c.survivorMass;
    const PlanetarySim before = s;
    Merge(s, px, c.rule);
    EXPECT_EQ(s.FillColour[1], c.takesOver ? before.FillColour[2] : before.FillColour[1]);
    EXPECT_EQ(s.TraceColour[1], c.takesOver ? before.TraceColour[2] : before.TraceColour[1]);
    EXPECT_EQ(s.BodyRadius[1], c.takesOver ? before.BodyRadius[2] : before.BodyRadius[1]);
    EXPECT_EQ(px.DiscSizeView[1], c.view);
    EXPECT_EQ(px.DiscSizeHelioPane[1], c.helioPane);
    EXPECT_EQ(px.DiscSizeGeoPane[1], c.geoPane);
    EXPECT_EQ(px.RingSizeView[1], c.view + 1);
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

TEST(MergeSurvivor, GeocentricSurvivorTakesThePartnersPointButPlanetOneStaysAtTheOrigin) {
    const MergeRule geo{.takeOver = TakeOver::WhenNotHeavier, .takesGeoPoint = true};
    auto [s, px] = WithContact(2, 3);
    Merge(s, px, geo);  // 0.005 > 0.0022: planet 2 keeps its colours and point
    EXPECT_EQ(px.GeoScreenPoint[2][0].x, 200.0f);
    std::tie(s, px) = WithContact(2, 3);
    s.BodyMass[2] = 0.001;
    Merge(s, px, geo);
    EXPECT_EQ(px.GeoScreenPoint[2][0].x, 300.0f);

    auto [one, onePx] = WithContact(1, 3);
    one.BodyMass[1] = 0.001;
    Merge(one, onePx, geo);
    EXPECT_EQ(one.FillColour[1], PaletteColour(12));  // planet 3's colours
    EXPECT_EQ(onePx.GeoScreenPoint[1][0].x, 100.0f);
}

}  // namespace
}  // namespace planetsystem

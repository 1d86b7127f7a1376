// The two sky palettes.

#include <gtest/gtest.h>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using tessmoor::Color;
using tessmoor::rgb;

// The colours a sky palette sets.
struct ExpectedSky {
    // Only the colours a palette sets. The colours outside the palettes are checked one by one in
    // the tests.
    Color sky, pen, heavyStar, markOutline, markFill, orbit, starTrace, planetTrace;
    std::array<Color, 6> periods;
};

// sky, pen, heavy star, mark outline, mark fill, orbit, star trace, planet trace; the periods
const ExpectedSky kLightSkyColours{
    rgb(255, 255, 255), rgb(0, 0, 0), rgb(255, 255, 255), rgb(128, 128, 128), rgb(0, 255, 255), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 0),
    {rgb(128, 128, 0), rgb(0, 128, 0), rgb(0, 128, 128), rgb(255, 0, 255), rgb(128, 128, 128), rgb(128, 0, 0)}};
const ExpectedSky kDarkSkyColours{
    rgb(0, 0, 0), rgb(255, 255, 255), rgb(255, 255, 0), rgb(192, 192, 192), rgb(128, 0, 0), rgb(128, 128, 128),
    rgb(0, 255, 255), rgb(255, 255, 0),
    {rgb(255, 255, 0), rgb(0, 255, 0), rgb(0, 255, 255), rgb(255, 0, 255), rgb(192, 192, 192), rgb(255, 0, 0)}};

// Compares every palette colour, including the six-entry period palette as a whole.
void ExpectPalette(const ThreeBodyState& s, const ExpectedSky& p) {
    EXPECT_EQ(s.SkyColor, p.sky);
    EXPECT_EQ(s.PenColor, p.pen);
    EXPECT_EQ(s.HeavyStarColor, p.heavyStar);
    EXPECT_EQ(s.MarkOutlineColor, p.markOutline);
    EXPECT_EQ(s.MarkFillColor, p.markFill);
    EXPECT_EQ(s.OrbitColor, p.orbit);
    EXPECT_EQ(s.StarTraceColor, p.starTrace);
    EXPECT_EQ(s.PlanetTraceColor, p.planetTrace);
    EXPECT_EQ(s.PeriodPalette, p.periods);
}

// Colours that the palette does not own start with odd values, so the test shows which ones
// ApplySkyColors overwrites and which it leaves alone. PeriodCount 3 must not shift the trace
// colours away from the palette's fixed ones.
TEST(SkyColors, LightSkyIsWhiteWithABlackPenAndFirstPeriodTraces) {
    ThreeBodyState s;
    s.DarkSkyFlag = kFalse;
    s.PeriodCount = 3;
    s.PlanetColor = rgb(1, 2, 3);
    s.HeavyTraceColor = rgb(4, 5, 6);
    s.OutlineColor = rgb(7, 8, 9);

    ApplySkyColors(s);

    ExpectPalette(s, kLightSkyColours);
    EXPECT_EQ(s.OutlineColor, rgb(255, 255, 255));
    EXPECT_EQ(s.BrightPointColor, rgb(255, 255, 255));
    EXPECT_EQ(s.LightStarColor, rgb(0, 0, 255));
    EXPECT_EQ(s.HitColor, rgb(255, 0, 0));
    EXPECT_EQ(s.PlanetColor, rgb(1, 2, 3));
    EXPECT_EQ(s.HeavyTraceColor, rgb(4, 5, 6));
}

// Applying the light sky first makes every palette field change, so the dark pass is seen to set
// them all. A fresh state must already hold the dark palette, with a red planet.
TEST(SkyColors, DarkSkyIsBlackWithAWhitePenAndIsTheStartPalette) {
    ThreeBodyState s;
    s.DarkSkyFlag = kFalse;
    ApplySkyColors(s);
    s.DarkSkyFlag = kTrue;
    ApplySkyColors(s);

    ExpectPalette(s, kDarkSkyColours);

    const ThreeBodyState fresh;
    EXPECT_EQ(fresh.SkyColor, s.SkyColor);
    EXPECT_EQ(fresh.PenColor, s.PenColor);
    EXPECT_EQ(fresh.PeriodPalette, s.PeriodPalette);
    EXPECT_EQ(fresh.StarTraceColor, s.StarTraceColor);
    EXPECT_EQ(fresh.PlanetColor, rgb(255, 0, 0));
}

}  // namespace
}  // namespace threebody

// The two sky palettes.

#include <gtest/gtest.h>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using tessmoor::rgb;

TEST(SkyColors, LightSkyIsWhiteWithABlackPenAndFirstPeriodTraces) {
    ThreeBodyState s;
    s.DarkSkyFlag = kFalse;
    s.PeriodCount = 3;
    s.PlanetColor = rgb(1, 2, 3);
    s.HeavyTraceColor = rgb(4, 5, 6);
    s.OutlineColor = rgb(7, 8, 9);

    ApplySkyColors(s);

    EXPECT_EQ(s.SkyColor, rgb(255, 255, 255));
    EXPECT_EQ(s.PenColor, rgb(0, 0, 0));
    EXPECT_EQ(s.HeavyStarColor, rgb(255, 255, 255));
    EXPECT_EQ(s.MarkOutlineColor, rgb(128, 128, 128));
    EXPECT_EQ(s.MarkFillColor, rgb(0, 255, 255));
    EXPECT_EQ(s.OrbitColor, rgb(192, 192, 192));
    EXPECT_EQ(s.StarTraceColor, rgb(128, 128, 128));
    EXPECT_EQ(s.PlanetTraceColor, rgb(0, 0, 0));
    EXPECT_EQ(s.PeriodPalette, (std::array<tessmoor::Color, 6>{
                                   rgb(128, 128, 0), rgb(0, 128, 0), rgb(0, 128, 128),
                                   rgb(255, 0, 255), rgb(128, 128, 128), rgb(128, 0, 0)}));
    EXPECT_EQ(s.OutlineColor, rgb(255, 255, 255));
    EXPECT_EQ(s.BrightPointColor, rgb(255, 255, 255));
    EXPECT_EQ(s.LightStarColor, rgb(0, 0, 255));
    EXPECT_EQ(s.HitColor, rgb(255, 0, 0));
    EXPECT_EQ(s.PlanetColor, rgb(1, 2, 3));
    EXPECT_EQ(s.HeavyTraceColor, rgb(4, 5, 6));
}

TEST(SkyColors, DarkSkyIsBlackWithAWhitePenAndIsTheStartPalette) {
    ThreeBodyState s;
    s.DarkSkyFlag = kFalse;
    ApplySkyColors(s);
    s.DarkSkyFlag = kTrue;
    ApplySkyColors(s);

    EXPECT_EQ(s.SkyColor, rgb(0, 0, 0));
    EXPECT_EQ(s.PenColor, rgb(255, 255, 255));
    EXPECT_EQ(s.HeavyStarColor, rgb(255, 255, 0));
    EXPECT_EQ(s.MarkOutlineColor, rgb(192, 192, 192));
    EXPECT_EQ(s.MarkFillColor, rgb(128, 0, 0));
    EXPECT_EQ(s.OrbitColor, rgb(128, 128, 128));
    EXPECT_EQ(s.StarTraceColor, rgb(0, 255, 255));
    EXPECT_EQ(s.PlanetTraceColor, rgb(255, 255, 0));
    EXPECT_EQ(s.PeriodPalette, (std::array<tessmoor::Color, 6>{
                                   rgb(255, 255, 0), rgb(0, 255, 0), rgb(0, 255, 255),
                                   rgb(255, 0, 255), rgb(192, 192, 192), rgb(255, 0, 0)}));

    const ThreeBodyState fresh;
    EXPECT_EQ(fresh.SkyColor, s.SkyColor);
    EXPECT_EQ(fresh.PenColor, s.PenColor);
    EXPECT_EQ(fresh.PeriodPalette, s.PeriodPalette);
    EXPECT_EQ(fresh.StarTraceColor, s.StarTraceColor);
    EXPECT_EQ(fresh.PlanetColor, rgb(255, 0, 0));
}

}  // namespace
}  // namespace threebody

#include "planetsystem/model/input_panel_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/core/numbers.h"

namespace planetsystem {
namespace {

struct OrbitCase {
    const char* name;
    double r, v, alpha;
    // The four labels as "#0.000" shows them; empty when the labels are emptied.
    const char* major;
    const char* apogee;
    const char* perigee;
    const char* period;
};

class UnperturbedOrbitLabels : public testing::TestWithParam<OrbitCase> {};

TEST_P(UnperturbedOrbitLabels, ShowTheTwoBodyOrbit) {
    const OrbitCase& c = GetParam();
    const auto orbit = ComputeUnperturbedOrbit(c.r, c.v, c.alpha);
    if (std::string(c.major).empty()) {
        EXPECT_FALSE(orbit.has_value());
        return;
    }
    ASSERT_TRUE(orbit.has_value());
    EXPECT_EQ(tessmoor::formatNumber(orbit->SemiMajorAxis, "#0.000", false), c.major);
    EXPECT_EQ(tessmoor::formatNumber(orbit->Apogee, "#0.000", false), c.apogee);
    EXPECT_EQ(tessmoor::formatNumber(orbit->Perigee, "#0.000", false), c.perigee);
    EXPECT_EQ(tessmoor::formatNumber(orbit->Period, "#0.000", false), c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnperturbedOrbitLabels,
    testing::Values(
        // The default system's planet 3: a = 1.85 / (2 - 0.5625), e = 0.4375.
        OrbitCase{"default_planet_three", 1.85, 0.75, -90, "1.287", "1.850", "0.724", "1.460"},
        // Speed 1 at 90 degrees: a circle, period distance^1.5.
        OrbitCase{"circle_at_one", 1, 1, 90, "1.000", "1.000", "1.000", "1.000"},
        OrbitCase{"circle_at_four", 4, 1, -90, "4.000", "4.000", "4.000", "8.000"},
        // A radial start falls through the star whatever the speed: apogee r / (1 - v^2 / 2).
        OrbitCase{"radial_outwards", 1, 1, 0, "1.000", "2.000", "0.000", "1.000"},
        OrbitCase{"radial_inwards", 2, 0.5, 180, "1.143", "2.286", "0.000", "1.222"},
        OrbitCase{"at_rest", 3, 0, 45, "1.500", "3.000", "0.000", "1.837"},
        OrbitCase{"speed_two_and_a_half", 1, 2.5, 90, "", "", "", ""},
        // Just below escape: a = 1 / (2 - 1.35^2) = 5.634 AU, e = 1.35^2 - 1, still shown.
        OrbitCase{"nearly_escaping", 1, 1.35, 90, "5.634", "10.268", "1.000", "13.372"},
        // A semi-major axis of 64 AU or more empties the labels.
        OrbitCase{"too_wide", 38, 1.2, 90, "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanetList, LineOfTheDefaultFirstPlanet) {
    EXPECT_EQ(PlanetListLine(0.006, 2, 0, 1.15, -90, false), "0.006      2.000       000.0       1.150       -090.0");
    EXPECT_EQ(PlanetListLine(0.006, 2, 0, 1.15, -90, true), "0,006      2,000       000,0       1,150       -090,0");
}

TEST(PlanetList, NearDuplicateNeedsBothDistanceAndPositionClose) {
    EXPECT_TRUE(IsNearDuplicate(1.0, 60, 1.0005, 60.5));
    EXPECT_FALSE(IsNearDuplicate(1.0, 60, 1.002, 60.5));
    EXPECT_FALSE(IsNearDuplicate(1.0, 60, 1.0005, 61.5));
    // No wrapping at 180: -179.5 and 179.9 are far apart for the test.
    EXPECT_FALSE(IsNearDuplicate(1.0, -179.5, 1.0, 179.9));
}

TEST(PlanetList, AnglesAreBroughtIntoHalfATurn) {
    EXPECT_EQ(NormaliseDegrees(540), 180);
    EXPECT_EQ(NormaliseDegrees(-190), 170);
    EXPECT_EQ(NormaliseDegrees(-180), -180);
    EXPECT_EQ(NormaliseDegrees(725), 5);
    // A long typed number ends at once, inside the half turn.
    const double huge = NormaliseDegrees(1e300);
    EXPECT_GE(huge, -180);
    EXPECT_LE(huge, 180);
}

TEST(PreviewSizes, FitTheFarthestPlanetAndAtLeastAFifthOfAnAu) {
    const DiscLimits small{9, 5, 6, 2};
    // Default system in a picture of 297 pixels: farthest 2 AU.
    const PreviewSizes s = ComputePreviewSizes(297, 0.03, 0.03,
                                               {{2, 0.006, 0.0105}, {1.85, 0.005, 0.0015}, {1.85, 0.0022, 0.003}}, small);
    EXPECT_DOUBLE_EQ(s.Scale, 0.45 * 297 / 2);
    // sqrt(0.03) x 66.8 = 11.6, lowered to the star maximum - 2.
    EXPECT_EQ(s.StarDisc, 7);
    EXPECT_EQ(s.RayOuter, 11);  // round(1.4 x 7 + 1) = round(10.8)
    EXPECT_EQ(s.RayInner, 6);   // round(5.5), half to even
    // Planet 1: sqrt(0.35) x 7 = 4.14 -> 4, within [2, 4]; planet 2: sqrt(0.05) x 7 = 1.57 -> 2.
    ASSERT_EQ(s.PlanetDisc.size(), 4u);
    EXPECT_EQ(s.PlanetDisc[1], 4);
    EXPECT_EQ(s.PlanetDisc[2], 2);

    const PreviewSizes near = ComputePreviewSizes(297, 0.03, 0.03, {{0.1, 0.001, 0.003}}, small);
    EXPECT_DOUBLE_EQ(near.Scale, 0.45 * 297 / 0.2);
}

TEST(PreviewSizes, AHeavyPlanetIsDrawnByItsMass) {
    // 135 pixels per AU: the star's sqrt(0.01) x 135 = 13.5 is lowered to 12 - 2 = 10; the planet's
    // radius gives sqrt(0.05) x 10 = 2.2, its mass sqrt(0.25) x 10 = 5, which wins.
    const PreviewSizes s = ComputePreviewSizes(300, 0.01, 0.01, {{1, 0.25, 0.0005}}, DiscLimits{12, 6, 9, 3});
    EXPECT_EQ(s.StarDisc, 10);
    EXPECT_EQ(s.PlanetDisc.at(1), 5);
}

}  // namespace
}  // namespace planetsystem

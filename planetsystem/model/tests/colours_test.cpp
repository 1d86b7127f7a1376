// The default system and the colour bands of both skies.

#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using tessmoor::rgb;

// The default system lists three planets and leaves the third one's values in the entry. Planet
// 1's radius is its ratio times the star radius, compared exactly because StorePlanet forms the
// same product.
TEST(DefaultSystem, EntryValuesShowPlanetThree) {
    const PlanetarySim s = testing::StartedSystem();
    EXPECT_EQ(s.PlanetInputs, (PlanetEntry{0.0022, 0.03, 0.1, 1.85, 60, 0.75, -90}));
    EXPECT_EQ(s.PlanetCount, 3);
    EXPECT_EQ(s.BodyRadius[1], 0.35 * 0.03);
    EXPECT_EQ(s.MarksStyle, 6);
    EXPECT_EQ(s.ZoomExponent, 2);
}

// Loading resets the planet count and the step counts to the default system's, whatever the run
// had changed, and the year is derived again rather than kept.
TEST(DefaultSystem, LoadingAgainRestoresCountsWhateverTheyWere) {
    PlanetarySim s = testing::StartedSystem();
    s.PlanetCount = 0;
    s.TicksPerMark = 17;
    s.SubstepsPerTick = 3;
    s.MarksPerYear = 12;
    LoadDefaultSystem(s);
    EXPECT_EQ(s.PlanetCount, 3);
    EXPECT_EQ(s.TicksPerMark, 300);
    EXPECT_EQ(s.SubstepsPerTick, 50);
    EXPECT_EQ(s.MarksPerYear, 6);
    EXPECT_NEAR(s.YearLength, 31.773, 1e-3);
}

// Palette entries for one place in the list: its fill, which is the same on both skies, and its
// trace and mark colours on a dark sky and on a light one.
struct BandCase {
    const char* name;
    int planet;
    int fill, darkTrace, darkMark, lightTrace, lightMark;  // palette entries
};

class ColourBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ColourBands, FollowThePlaceInTheList) {
    const BandCase& c = GetParam();
    PlanetarySim s = testing::StartedSystem();
    // A full list, so every place up to kMaxPlanets is given colours.
    s.PlanetCount = kMaxPlanets;
    AssignPlanetColours(s);
    EXPECT_EQ(s.FillColour[c.planet], PaletteColour(c.fill));
    EXPECT_EQ(s.TraceColour[c.planet], PaletteColour(c.darkTrace));
    EXPECT_EQ(s.MarkColour[c.planet], PaletteColour(c.darkMark));
    s.DarkSkyFlag = kFalse;
    AssignPlanetColours(s);
    EXPECT_EQ(s.FillColour[c.planet], PaletteColour(c.fill));
    EXPECT_EQ(s.TraceColour[c.planet], PaletteColour(c.lightTrace));
    EXPECT_EQ(s.MarkColour[c.planet], PaletteColour(c.lightMark));
    // Reassigning the colours refreshes the backup as well.
    EXPECT_EQ(s.TraceColourBackup[c.planet], s.TraceColour[c.planet]);
}

// Places 7, 13 and 19 expect planet 1's entries: the bands repeat every six places.
INSTANTIATE_TEST_SUITE_P(Cases, ColourBands,
                         ::testing::Values(BandCase{"Planet1", 1, 14, 14, 6, 6, 9},
                                           BandCase{"Planet2", 2, 13, 13, 5, 5, 10},
                                           BandCase{"Planet6", 6, 9, 9, 1, 1, 14},
                                           BandCase{"Planet7LikePlanet1", 7, 14, 14, 6, 6, 9},
                                           BandCase{"Planet13LikePlanet1", 13, 14, 14, 6, 6, 9},
                                           BandCase{"Planet19LikePlanet1", 19, 14, 14, 6, 6, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// The started system has a dark sky; switching to a light sky and reassigning changes the star's
// colours along with those of the sky, the texts and the marker lines.
TEST(SkyColours, DarkAndLightSkiesColourTheStarAndPictures) {
    PlanetarySim s = testing::StartedSystem();
    EXPECT_EQ(s.FillColour[0], rgb(255, 128, 0));
    EXPECT_EQ(s.TraceColour[0], rgb(255, 255, 255));
    EXPECT_EQ(s.MarkColour[0], rgb(0, 128, 0));
    EXPECT_EQ(s.SkyColour, rgb(0, 0, 0));
    EXPECT_EQ(s.DrawingColour, rgb(255, 255, 255));
    s.DarkSkyFlag = kFalse;
    AssignPlanetColours(s);
    EXPECT_EQ(s.FillColour[0], rgb(0, 128, 255));
    EXPECT_EQ(s.TraceColour[0], rgb(128, 128, 128));
    EXPECT_EQ(s.MarkColour[0], rgb(255, 255, 0));
    EXPECT_EQ(s.SkyColour, rgb(255, 255, 255));
    EXPECT_EQ(s.DrawingColour, rgb(0, 0, 0));
    EXPECT_EQ(s.MarkerLineColour, rgb(255, 255, 255));
    EXPECT_EQ(s.MarkRingColour, rgb(192, 192, 192));
    EXPECT_EQ(s.OrbitColour, rgb(128, 128, 128));
}

}  // namespace
}  // namespace planetsystem

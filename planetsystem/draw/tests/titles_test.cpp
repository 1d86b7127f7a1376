// Titles of the view pictures.

#include <gtest/gtest.h>

#include "planetsystem/draw/titles.h"

namespace planetsystem {
namespace {

// Zero planets take the one-planet wording just as one planet does. Only the geocentric frame
// words its one-planet title differently from its many-planet title.
TEST(Titles, SingleFramesNameTheCountOrOnePlanet) {
    EXPECT_EQ(SingleFrameTitle(Frame::Helio, 3), "Система 3 планет (гелиоцентрическая система отсчета)");
    EXPECT_EQ(SingleFrameTitle(Frame::Helio, 1), "Звезда с одной планетой (гелиоцентрическая система отсчета)");
    EXPECT_EQ(SingleFrameTitle(Frame::Center, 0), "Звезда с одной планетой (система отсчета центра масс)");
    EXPECT_EQ(SingleFrameTitle(Frame::Center, 12), "Система 12 планет (система отсчета центра масс)");
    EXPECT_EQ(SingleFrameTitle(Frame::Geo, 3), "Система 3 планет (в геоцентрич. системе отсчета)");
    EXPECT_EQ(SingleFrameTitle(Frame::Geo, 1), "Звезда с одной планетой (планетоцентрич. система отсчета)");
}

// The ratio is written with the pattern 0.0#: two decimals when the second is nonzero (0.99),
// otherwise one (1.5, 2.0, 0.5), with a comma when decimalComma is set.
TEST(Titles, TwoFrameTitlesEndInTheRatioOfTheScales) {
    // The default system's extents 4.2945 and 4.2689 AU.
    const double ratio = 4.26885 / 4.29446;
    EXPECT_EQ(TwinPaneTitle(TwinKind::HelCen, 0, 0, 3, ratio, false),
              "Система 3 планет в гелиоцентрич. системе отсчета (0.99 : 1)");
    EXPECT_EQ(TwinPaneTitle(TwinKind::HelCen, 1, 0, 3, 1 / ratio, true),
              "Система 3 планет в системе отсчета центра масс (1,01 : 1)");
    EXPECT_EQ(TwinPaneTitle(TwinKind::HelGeo, 0, 0, 1, 1.5, false),
              "Звезда с одной планетой (гелиоцентрическая система отсчета) (1.5 : 1)");
    // Pane 1 written by pane 1's redraw takes the parenthesised planetocentric single-frame
    // wording.
    EXPECT_EQ(TwinPaneTitle(TwinKind::HelGeo, 1, 1, 1, 2, false),
              "Звезда с одной планетой (планетоцентрич. система отсчета) (2.0 : 1)");
    EXPECT_EQ(TwinPaneTitle(TwinKind::CenGeo, 1, 0, 4, 0.5, false),
              "Система 4 планет в геоцентрич. системе отсчета (0.5 : 1)");
    // In CenGeo only the writer changes the second pane's wording: pane 0's redraw writes it
    // without parentheses, pane 1's with them.
    EXPECT_EQ(TwinPaneTitle(TwinKind::CenGeo, 1, 1, 4, 0.5, false),
              "Система 4 планет (в геоцентрич. системе отсчета) (0.5 : 1)");
}

}  // namespace
}  // namespace planetsystem

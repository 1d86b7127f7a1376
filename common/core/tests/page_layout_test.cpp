#include "common/core/page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/recording_canvas.h"

namespace tessmoor {
namespace {

// An A4 page (11906 x 16838 twips) less the 160-twip border.
PrinterMetrics a4At(double dpi) {
    PrinterMetrics m;
    m.twipsPerPixelX = 1440 / dpi;
    m.twipsPerPixelY = 1440 / dpi;
    m.pageWidthTwips = 11906 - 160;
    m.pageHeightTwips = 16838 - 160;
    return m;
}

struct LoadedLayout {
    explicit LoadedLayout(double dpi, bool decimalComma = false) : layout(host, host, a4At(dpi)) {
        host.DecimalCommaFlag = decimalComma;
        noRoom = layout.load(12, 10, 2.5, 2.5);
    }
    PrintHostState host;
    PageLayout layout;
    bool noRoom = false;
};

TEST(PageLayoutLoad, BoxesShowTheDefaultsAndTheFigureIsLaidOutFromThem) {
    LoadedLayout p(720);
    EXPECT_FALSE(p.noRoom);
    EXPECT_EQ(p.layout.boxTexts(), (SizeTexts{"12.0", "10.0", "2.5", "2.5"}));
    EXPECT_EQ(p.host.PrintFigWidth, 3408);  // 12 x 568 / 2
    EXPECT_EQ(p.host.PrintFigHeight, 2840);
    EXPECT_EQ(p.host.PrintFigLeft, 1232);  // round((11746 - 6816) / 2) = 2465 twips, 1232.5 dropped to 1232
    EXPECT_EQ(p.layout.cursorTwips(), 1140);  // 2.5 x 568 - 280
    EXPECT_EQ(p.host.PrintFigTop, 570);
    // (16678 - 1420 - 1140) / 2 = 7059 pixels: 24.85 cm is 7057, 24.86 cm 7060.
    EXPECT_EQ(p.layout.maxHeightLabel({}, {}), "max 24.85");
    EXPECT_EQ(p.layout.maxWidthLabel(), "max 20.68");  // 5873.12 pixels, rounded to the page's 5873
}

// At 600 dpi a printer pixel is 2.4 twips; a rounded 2 would make everything 20 % larger.
TEST(PageLayoutLoad, TwipsPerPixelIsTheRealValueAt600Dpi) {
    LoadedLayout p(600);
    EXPECT_EQ(p.host.PrintFigWidth, 2840);   // 12 x 568 / 2.4
    EXPECT_EQ(p.host.PrintFigHeight, 2367);  // 10 x 568 / 2.4 = 2366.67
    EXPECT_EQ(p.host.PrintFigTop, 475);      // 1140 / 2.4
    EXPECT_EQ(p.host.PrintFigLeft, 1027);    // round((11746 - 2840 x 2.4) / 2) = 2465 twips / 2.4
    EXPECT_EQ(p.layout.boxTexts()[0], "12.0");
}

TEST(PageLayoutLoad, DecimalCommaLocaleWritesCommas) {
    LoadedLayout p(720, true);
    EXPECT_EQ(p.layout.boxTexts(), (SizeTexts{"12,0", "10,0", "2,5", "2,5"}));
    EXPECT_EQ(p.layout.maxHeightLabel({}, {}), "max 24,85");
}

struct UnitCase {
    std::string name;
    LengthUnit unit;
    SizeTexts boxes;
    std::string maxWidth;
};

class PageLayoutUnits : public ::testing::TestWithParam<UnitCase> {};

// Sizes are carried from one unit to the next through printer pixels (2 twips each here),
// margins by the ratio of the units.
TEST_P(PageLayoutUnits, SwitchingFromCentimetresRewritesBoxesAndLabels) {
    const UnitCase& c = GetParam();
    LoadedLayout p(720);
    p.layout.setUnits(c.unit);
    EXPECT_EQ(p.layout.boxTexts(), c.boxes);
    EXPECT_EQ(p.layout.maxWidthLabel(), c.maxWidth);
    p.layout.setUnits(LengthUnit::Centimetre);
    EXPECT_EQ(p.layout.boxTexts(), (SizeTexts{"12.0", "10.0", "2.5", "2.5"}));
}

INSTANTIATE_TEST_SUITE_P(
    Units, PageLayoutUnits,
    ::testing::Values(UnitCase{"inch", LengthUnit::Inch, {"4.73", "3.94", "0.99", "0.99"}, "max 8.15"},
                      UnitCase{"point", LengthUnit::Point, {"340.8", "284.0", "71.0", "71.0"}, "max 587.34"},
                      UnitCase{"pixel", LengthUnit::PrinterPixel, {"3408", "2840", "710", "710"}, "max 5873"}),
    [](const auto& info) { return info.param.name; });

// The margins a switch writes keep the length they carried while the teacher leaves them: laid
// out in inches ("0.99", 0.986 inches) and back, they are 2.5 cm again, not 2.51.
TEST(PageLayoutUnitsAndBack, MarginsLeftAsWrittenKeepTheirLength) {
    LoadedLayout p(720);
    p.layout.setUnits(LengthUnit::Inch);
    p.layout.layoutFigure(p.layout.boxTexts());
    EXPECT_EQ(p.host.PrintFigTop, 570);
    p.layout.setUnits(LengthUnit::Centimetre);
    p.layout.layoutFigure(p.layout.boxTexts());
    EXPECT_EQ(p.layout.boxTexts(), (SizeTexts{"12.0", "10.0", "2.5", "2.5"}));
    // Typed, a margin means what it says.
    SizeTexts typed = p.layout.boxTexts();
    typed[2] = "1.0";
    p.layout.layoutFigure(typed);
    EXPECT_EQ(p.layout.cursorTwips(), 288);  // 568 - 280
}

TEST(PageLayoutFigure, NonNumberOrZeroSizeKeepsTheLastLayout) {
    LoadedLayout p(720);
    for (const char* bad : {"", "abc", "0", ",", "1.2.3"}) {
        SCOPED_TRACE(bad);
        SizeTexts typed = p.layout.boxTexts();
        typed[0] = bad;
        typed[1] = "5";
        p.layout.layoutFigure(typed);
        EXPECT_EQ(p.host.PrintFigWidth, 3408);
        EXPECT_EQ(p.host.PrintFigHeight, 1420);
        EXPECT_EQ(p.layout.boxTexts()[0], "12.0");
        EXPECT_EQ(p.layout.lastAccepted()[0], "12.0");
    }
}

TEST(PageLayoutFigure, HugeAcceptedWidthStaysWideAndStaysCentredOnThePage) {
    LoadedLayout p(720);
    SizeTexts typed = p.layout.boxTexts();
    typed[0] = "9999.9";
    p.layout.layoutFigure(typed);
    EXPECT_EQ(p.host.PrintFigWidth, 2839972);  // 9999.9 x 284
    EXPECT_LT(p.host.PrintFigLeft, 0);
    EXPECT_EQ(p.host.PrintFigLeft, -1417049);  // round((11746 - 2839972 x 2) / 2) / 2, half dropped
    EXPECT_EQ(p.layout.centredX(100), 2887);
    EXPECT_EQ(p.layout.centredX(9000), 0);  // wider than the page: at 0
}

TEST(PageLayoutFigure, NoRoomLeftIsReportedWhenTheCursorPassesTheBottomMargin) {
    LoadedLayout p(720);
    SizeTexts typed = p.layout.boxTexts();
    typed[2] = "27.5";  // 15620 - 280 twips: (16678 - 15340) div 568 = 2, less 2.5
    EXPECT_TRUE(p.layout.layoutFigure(typed));
    EXPECT_EQ(p.layout.maxHeightLabel({}, {}), "max 0.0");
}

TEST(PageLayoutFigure, OnAUsedSheetTheTopMarginNoLongerMovesTheCursor) {
    LoadedLayout p(720);
    p.layout.setSheetFresh(false);
    p.layout.moveCursorTwips(5000);
    SizeTexts typed = p.layout.boxTexts();
    typed[2] = "1.0";
    p.layout.layoutFigure(typed);
    EXPECT_EQ(p.layout.cursorTwips(), 6140);
    EXPECT_EQ(p.host.PrintFigTop, 3070);
}

// At 720 dpi: the page is 16678 twips high and a bottom margin of 2.5 cm is 1420 twips, so a
// figure may end at 15258 twips; a box of 10 cm is 5680 twips high.
struct FitCase {
    const char* name;
    std::int64_t cursorTwips;
    FigureReach reach;  // header and legend above the box; frame, caption and values line below
    bool fits;
};

class PageLayoutNextFigure : public ::testing::TestWithParam<FitCase> {};

TEST_P(PageLayoutNextFigure, FitsWhenAllOfItEndsAboveTheBottomMargin) {
    const FitCase& c = GetParam();
    LoadedLayout p(720);
    p.layout.setSheetFresh(false);
    p.layout.moveCursorTwips(c.cursorTwips - p.layout.cursorTwips());
    EXPECT_EQ(p.layout.nextFigureFits(c.reach), c.fits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageLayoutNextFigure,
    ::testing::Values(FitCase{"boxEndsOnTheMargin", 9578, {0, 0}, true},
                      FitCase{"boxEndsATwipBelowIt", 9579, {0, 0}, false},
                      FitCase{"itsHeaderPushesItBelow", 8578, {1001, 0}, false},
                      FitCase{"itsCaptionEndsBelow", 8578, {0, 1001}, false},
                      FitCase{"headBoxAndCaptionEndOnTheMargin", 8578, {400, 600}, true},
                      FitCase{"startsBelowThePage", 17000, {0, 0}, false}),
    [](const auto& info) { return info.param.name; });

// A fresh page at 720 dpi: the first cursor at 1140 twips, the figure's end at 15258, the page
// 11746 twips (5873 pixels) wide.
TEST(PageLayoutNextFigure, APageHoldsItWhenItsBoxAndWhatItBringsFitFromTheTopMargin) {
    LoadedLayout p(720);
    // 1140 + 1000 + 5680 + 1500 twips: well within.
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage({1000, 1500}), std::nullopt);
    // 1140 + 5680 + 8439 = 15259.
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage({0, 8439}), SizeBox::Height);
    SizeTexts typed = p.layout.boxTexts();
    typed[0] = "20.7";  // 5879 pixels
    p.layout.layoutFigure(typed);
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage({}), SizeBox::Width);
}

TEST(PageLayoutNextFigure, TheLargestSizeIsRoundedDownToWhatTheBoxShows) {
    LoadedLayout p(720);
    // (15258 - 1140 - 2500) / 2 = 5809 pixels, 20.454 cm.
    EXPECT_EQ(p.layout.largestSizeText(SizeBox::Height, {1000, 1500}), "20.45");
    EXPECT_EQ(p.layout.largestSizeText(SizeBox::Width, {}), "20.68");  // 5873 pixels: 20.68 cm rounds to them
    EXPECT_EQ(p.layout.largestSizeText(SizeBox::Height, {14200, 0}), std::nullopt);
    p.layout.setUnits(LengthUnit::PrinterPixel);
    EXPECT_EQ(p.layout.largestSizeText(SizeBox::Height, {1000, 1500}), "5809");
}

// The largest size named is taken typed and the next number of the unit's pattern is refused,
// whether a step of the pattern is several printer pixels or less than one (0.01 cm at 96 dpi).
TEST(PageLayoutNextFigure, TheLargestSizeNamedIsTakenAndTheNextNumberRefused) {
    const FigureReach reach{1000, 1500};
    for (const double dpi : {96.0, 300.0, 600.0, 720.0}) {
        for (const LengthUnit unit : {LengthUnit::Centimetre, LengthUnit::Inch, LengthUnit::PrinterPixel}) {
            for (const SizeBox box : {SizeBox::Width, SizeBox::Height}) {
                SCOPED_TRACE(std::to_string(dpi) + " dpi, unit " + std::to_string(static_cast<int>(unit)) +
                             (box == SizeBox::Width ? ", width" : ", height"));
                LoadedLayout p(dpi);
                p.layout.setUnits(unit);
                const std::optional<std::string> largest = p.layout.largestSizeText(box, reach);
                ASSERT_TRUE(largest.has_value());
                const double step = unit == LengthUnit::PrinterPixel ? 1 : 0.01;
                const double named = std::stod(*largest);
                char next[32];
                std::snprintf(next, sizeof next, unit == LengthUnit::PrinterPixel ? "%.0f" : "%.2f", named + step);
                EXPECT_NE(p.layout.checkBox(box, *largest, reach, reach), BoxVerdict::BeyondAnyPage) << *largest;
                EXPECT_EQ(p.layout.checkBox(box, next, reach, reach), BoxVerdict::BeyondAnyPage) << next;
            }
        }
    }
}

// A size typed where it just fits stays on the page when another unit shows it: 5878 pixels at
// 600 dpi are 9.797 inches, whose nearest 9.8 would be 5880 pixels, past the page; the box shows
// 9.79 (5874 pixels typed), the largest value within the figure's, and keeps the 5878 pixels it
// carries until typed. The margins keep the 2.5 cm they carried: the box hangs from 1140 twips
// and the figure ends by 15258.
TEST(PageLayoutNextFigure, ASizeThatFitsInPixelsStillFitsWhenAnotherUnitShowsIt) {
    LoadedLayout p(600);
    const FigureReach reach{0, 9};  // the largest box: (15258 - 1140 - 9) / 2.4 = 5878.75 pixels
    p.layout.setUnits(LengthUnit::PrinterPixel);
    SizeTexts typed = p.layout.boxTexts();
    typed[1] = "5878";
    p.layout.layoutFigure(typed);
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage(reach), std::nullopt);
    p.layout.setUnits(LengthUnit::Inch);
    EXPECT_EQ(p.layout.boxTexts()[1], "9.79");
    EXPECT_EQ(p.layout.nextSizePixels(SizeBox::Height), 5878);
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage(reach), std::nullopt);
    p.layout.layoutFigure(p.layout.boxTexts());
    EXPECT_EQ(p.host.PrintFigHeight, 5878);
    SizeTexts typed9_79 = p.layout.boxTexts();
    typed9_79[1] = "9.790";
    p.layout.layoutFigure(typed9_79);
    EXPECT_EQ(p.host.PrintFigHeight, 5874);
    EXPECT_EQ(p.layout.nextFigureBeyondAnyPage(reach), std::nullopt);
}

TEST(PageLayoutFigure, ANewPageStartsAtTheTopMarginLikeAFreshSheet) {
    LoadedLayout p(720);
    p.layout.setSheetFresh(false);
    p.layout.moveCursorTwips(14000);
    p.layout.beginNewPage();
    EXPECT_TRUE(p.layout.sheetFresh());
    EXPECT_EQ(p.layout.cursorTwips(), 1140);
    EXPECT_EQ(p.host.PrintFigTop, 570);
    EXPECT_EQ(p.layout.maxHeightLabel({}, {}), "max 24.85");
}

TEST(PageLayoutCursor, HeaderMovesFromTheFirstCursorByAThousandTwips) {
    LoadedLayout p(720);
    p.layout.moveCursorTwips(1000);
    EXPECT_EQ(p.layout.cursorTwips(), 2140);
    EXPECT_EQ(p.host.PrintFigTop, 1070);
}

TEST(PageLayoutCursor, PixelLineAndTwipsFollowEachOtherAt600Dpi) {
    LoadedLayout p(600);
    p.layout.setCursorPixels(476);
    EXPECT_EQ(p.layout.cursorTwips(), 1142);  // 476 x 2.4 = 1142.4
    p.layout.moveCursorTwips(1000);
    EXPECT_EQ(p.host.PrintFigTop, 892);  // 2142 / 2.4 = 892.5
    EXPECT_EQ(p.layout.pixelsDown(600), 250);
    EXPECT_EQ(p.layout.pixelsAcross(130), 54);  // 54.17 dropped
}

struct CentringCase {
    std::string name;
    double width;
    std::int32_t x;
};

class PageLayoutCentring : public ::testing::TestWithParam<CentringCase> {};

TEST_P(PageLayoutCentring, TextIsCentredOnTheBoxElseOnThePageElseAtZero) {
    LoadedLayout p(720);  // box 1232 .. 4640, page 5873 pixels wide
    EXPECT_EQ(p.layout.centredX(GetParam().width), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, PageLayoutCentring,
    ::testing::Values(CentringCase{"narrow", 408, 1232 + 1500}, CentringCase{"oddWidthDropsHalf", 409, 1232 + 1499},
                      CentringCase{"widerThanBox", 5000, 1232 - 796}, CentringCase{"widerThanBoxSpan", 5875, 0},
                      CentringCase{"roundsWidthHalfEven", 408.5, 1232 + 1500}),
    [](const auto& info) { return info.param.name; });

struct VerdictCase {
    std::string name;
    SizeBox box;
    std::string text;
    BoxVerdict verdict;
    FigureReach reach = {};
};

class PageLayoutVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(PageLayoutVerdicts, LeavingABoxJudgesItsText) {
    const VerdictCase& c = GetParam();
    LoadedLayout p(720);  // page 20.68 cm wide, 24.5 cm of room, a fresh page's figure ending by 15258 twips
    EXPECT_EQ(p.layout.checkBox(c.box, c.text, c.reach, c.reach), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PageLayoutVerdicts,
    ::testing::Values(VerdictCase{"widthWithin", SizeBox::Width, "20.6", BoxVerdict::Accept},
                      VerdictCase{"widthBeyondPage", SizeBox::Width, "20.7", BoxVerdict::BeyondAnyPage},
                      VerdictCase{"widthZero", SizeBox::Width, "0", BoxVerdict::NotPositive},
                      VerdictCase{"widthEmpty", SizeBox::Width, "", BoxVerdict::NotANumber},
                      VerdictCase{"heightWithin", SizeBox::Height, "24.85", BoxVerdict::Accept},
                      VerdictCase{"heightBeyondAnyPage", SizeBox::Height, "24.86", BoxVerdict::BeyondAnyPage},
                      // 1140 + 13632 + 1000 twips: its caption would end below the margin.
                      VerdictCase{"heightWhoseCaptionNoPageHolds", SizeBox::Height, "24", BoxVerdict::BeyondAnyPage,
                                  {0, 1000}},
                      VerdictCase{"heightComma", SizeBox::Height, "1,5", BoxVerdict::NotANumber},
                      VerdictCase{"topMarginZero", SizeBox::TopMargin, "0", BoxVerdict::Accept},
                      VerdictCase{"bottomMarginBeyondRoom", SizeBox::BottomMargin, "30", BoxVerdict::OverLimit},
                      VerdictCase{"marginLetters", SizeBox::BottomMargin, "x", BoxVerdict::NotANumber}),
    [](const auto& info) { return info.param.name; });

// The number after "max " one step of the box further: a hundredth of the unit where the box
// holds it, else a tenth; a pixel.
std::string oneStepAbove(std::string text, LengthUnit unit, bool decimalComma) {
    std::replace(text.begin(), text.end(), ',', '.');
    const double value = std::stod(text);
    char written[32];
    if (unit == LengthUnit::PrinterPixel) {
        std::snprintf(written, sizeof written, "%.0f", value + 1);
    } else {
        std::snprintf(written, sizeof written, "%.2f", value + 0.01);
        if (std::string(written).size() > 6) std::snprintf(written, sizeof written, "%.1f", value + 0.1);
    }
    std::string above = written;
    if (decimalComma) std::replace(above.begin(), above.end(), '.', ',');
    return above;
}

struct LargestCase {
    std::string name;
    PrinterMetrics metrics;
    LengthUnit unit;
    bool decimalComma;
    FigureReach reach;  // what the figure brings about its box
};

class PageLayoutLargestSizes : public ::testing::TestWithParam<LargestCase> {};

// On a fresh sheet each "max" label names the value its box takes, one step more is refused as no
// page holding it, and the refusal names the label's value.
TEST_P(PageLayoutLargestSizes, EachLabelNamesTheLargestValueItsBoxTakes) {
    const LargestCase& c = GetParam();
    PrintHostState host;
    host.DecimalCommaFlag = c.decimalComma;
    PageLayout layout(host, host, c.metrics);
    layout.load(12, 10, 2.5, 2.5);
    layout.setUnits(c.unit);
    for (const SizeBox box : {SizeBox::Width, SizeBox::Height}) {
        const std::string label = box == SizeBox::Width ? layout.maxWidthLabel() : layout.maxHeightLabel(c.reach, c.reach);
        SCOPED_TRACE(label);
        ASSERT_EQ(label.rfind("max ", 0), 0u);
        const std::string largest = label.substr(4);
        EXPECT_LE(largest.size(), 6u) << "the box cannot hold it";
        EXPECT_EQ(layout.checkBox(box, largest, c.reach, c.reach), BoxVerdict::Accept);
        const std::string above = oneStepAbove(largest, c.unit, c.decimalComma);
        EXPECT_EQ(layout.checkBox(box, above, c.reach, c.reach), BoxVerdict::BeyondAnyPage) << above;
        EXPECT_EQ(layout.largestSizeText(box, c.reach), largest);
    }
}

PrinterMetrics a3At(double dpi) {
    PrinterMetrics m = a4At(dpi);
    m.pageWidthTwips = 16838 - 160;
    m.pageHeightTwips = 23811 - 160;
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, PageLayoutLargestSizes,
    ::testing::Values(LargestCase{"centimetres", a4At(720), LengthUnit::Centimetre, false, {}},
                      LargestCase{"centimetresWithCaptionAndComma", a4At(600), LengthUnit::Centimetre, true, {1000, 1500}},
                      LargestCase{"inches", a4At(600), LengthUnit::Inch, false, {400, 1300}},
                      LargestCase{"points", a4At(720), LengthUnit::Point, false, {1000, 1500}},
                      // 1130 points and more: six characters hold a tenth at most.
                      LargestCase{"pointsOnA3", a3At(600), LengthUnit::Point, false, {1000, 1500}},
                      LargestCase{"pixels", a4At(600), LengthUnit::PrinterPixel, false, {1000, 1500}}),
    [](const auto& info) { return info.param.name; });

// Below a first figure the height label names the room left, the figure's header, legend, caption
// and values line included: that height is taken, one more asks, and one past what a fresh page
// holds is refused.
TEST(PageLayoutLargestSizes, OnAUsedSheetTheHeightLabelNamesTheRoomLeft) {
    LoadedLayout p(720);
    p.layout.setSheetFresh(false);
    p.layout.moveCursorTwips(6000);  // 7140 twips
    const FigureReach fresh{1000, 1500};
    const FigureReach here{1400, 1500};
    // (15258 - 7140 - 2900) / 2 = 2609 pixels: 9.18 cm is 2607, 9.19 cm 2610.
    EXPECT_EQ(p.layout.maxHeightLabel(fresh, here), "max 9.18");
    EXPECT_EQ(p.layout.checkBox(SizeBox::Height, "9.18", fresh, here), BoxVerdict::Accept);
    EXPECT_EQ(p.layout.checkBox(SizeBox::Height, "9.19", fresh, here), BoxVerdict::OverLimit);
    EXPECT_EQ(p.layout.checkBox(SizeBox::Height, "20.45", fresh, here), BoxVerdict::OverLimit);
    EXPECT_EQ(p.layout.checkBox(SizeBox::Height, "20.46", fresh, here), BoxVerdict::BeyondAnyPage);
    p.layout.moveCursorTwips(9000);  // no room at all
    EXPECT_EQ(p.layout.maxHeightLabel(fresh, here), "max 0.0");
}

TEST(PageLayoutSheet, PositionRestoredAfterARemovedFigure) {
    LoadedLayout p(720);
    const PageLayout::SheetPosition before = p.layout.sheetPosition();
    p.layout.setSheetFresh(false);
    p.layout.moveCursorTwips(4000);
    p.layout.restoreSheetPosition(before);
    EXPECT_TRUE(p.layout.sheetFresh());
    EXPECT_EQ(p.layout.cursorTwips(), 1140);
    EXPECT_EQ(p.host.PrintFigTop, 570);
}

TEST(PrinterMetricsFromDevice, PageLessBorderAndRealTwipsPerPixel) {
    const PrinterMetrics m = PrinterMetrics::fromDevice(4961, 7016, 600, 600);
    EXPECT_DOUBLE_EQ(m.twipsPerPixelX, 2.4);
    EXPECT_EQ(m.pageWidthTwips, 11906 - 160);  // 4961 x 2.4 = 11906.4
    EXPECT_EQ(m.pageHeightTwips, 16838 - 160);  // 7016 x 2.4 = 16838.4
}

}  // namespace
}  // namespace tessmoor

namespace tessmoor {
namespace {

// The composer draws on a recording canvas with fixed text metrics: at 2 twips per pixel a
// character is 6 pixels wide per point of font size, and a line is 12 pixels high per point.
// A size taken at its label's value in one unit stays taken through a switch to every other unit
// and back: the figure keeps its pixels, each box the switch writes is taken when typed and stays
// within its label, the first unit shows the texts taken, and each unit's labels name, within one
// of its steps, the pixels the page holds.
// A box's text written with a decimal comma, as a number.
double valueOf(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
}

std::string unitName(const ::testing::TestParamInfo<LengthUnit>& info) {
    constexpr const char* kNames[] = {"", "centimetres", "inches", "points", "pixels"};
    return kNames[static_cast<int>(info.param)];
}

class PageLayoutSizesThroughUnits : public ::testing::TestWithParam<LengthUnit> {};

TEST_P(PageLayoutSizesThroughUnits, ASizeTakenAtTheLabelStaysTakenInEveryUnitAndBack) {
    const LengthUnit from = GetParam();
    PrintHostState host;
    host.DecimalCommaFlag = true;
    PageLayout layout(host, host, a4At(600));
    layout.load(12, 10, 0, 0);
    const FigureReach reach{1000, 1500};
    const auto pixelsOf = [&](SizeBox box) { return box == SizeBox::Width ? host.PrintFigWidth : host.PrintFigHeight; };
    const auto labelOf = [&](SizeBox box) {
        return (box == SizeBox::Width ? layout.maxWidthLabel() : layout.maxHeightLabel(reach, reach)).substr(4);
    };
    // Each label typed into its box, the figure laid out from it: its pixels.
    const auto typeTheLabels = [&] {
        SizeTexts texts = layout.boxTexts();
        textOf(texts, SizeBox::Width) = labelOf(SizeBox::Width);
        textOf(texts, SizeBox::Height) = labelOf(SizeBox::Height);
        layout.layoutFigure(texts);
        return std::pair{host.PrintFigWidth, host.PrintFigHeight};
    };
    layout.setUnits(LengthUnit::PrinterPixel);
    const auto [widestPixels, tallestPixels] = typeTheLabels();

    layout.setUnits(from);
    const auto [width, height] = typeTheLabels();
    const SizeTexts taken = layout.boxTexts();
    for (const LengthUnit to : {LengthUnit::Centimetre, LengthUnit::Inch, LengthUnit::Point, LengthUnit::PrinterPixel,
                                from}) {
        layout.setUnits(to);
        layout.layoutFigure(layout.boxTexts());
        for (const SizeBox box : {SizeBox::Width, SizeBox::Height}) {
            const std::string& text = textOf(layout.boxTexts(), box);
            SCOPED_TRACE("unit " + std::to_string(static_cast<int>(to)) + ", box " + std::to_string(static_cast<int>(box)) +
                         ": " + text + " against the label " + labelOf(box));
            EXPECT_EQ(layout.checkBox(box, text, reach, reach), BoxVerdict::Accept);
            EXPECT_EQ(pixelsOf(box), box == SizeBox::Width ? width : height);
            EXPECT_LE(valueOf(text), valueOf(labelOf(box)));
        }
        if (to == from) {
            EXPECT_EQ(layout.boxTexts(), taken) << "back in the first unit";
        }
    }
    // The labels of every unit agree on the page: typed, each lays out the largest pixels its steps reach.
    for (const LengthUnit to : {LengthUnit::Centimetre, LengthUnit::Inch, LengthUnit::Point}) {
        layout.setUnits(to);
        const auto [w, h] = typeTheLabels();
        const int stepPixels = to == LengthUnit::Inch ? 6 : to == LengthUnit::Centimetre ? 3 : 1;  // 0.01 at 600 dpi
        EXPECT_LE(w, widestPixels);
        EXPECT_GT(w, widestPixels - stepPixels);
        EXPECT_LE(h, tallestPixels);
        EXPECT_GT(h, tallestPixels - stepPixels);
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachUnit, PageLayoutSizesThroughUnits,
                         ::testing::Values(LengthUnit::Centimetre, LengthUnit::Inch, LengthUnit::Point,
                                           LengthUnit::PrinterPixel),
                         unitName);

struct ComposedSheet {
    ComposedSheet() : layout(host, host, a4At(720)), page(5873, 8339, 2.0), composer(layout, page) {
        layout.load(12, 10, 2.5, 2.5);
    }
    std::vector<CanvasOp> texts() const { return page.opsOfKind(OpKind::text); }

    PrintHostState host;
    PageLayout layout;
    RecordingCanvas page;
    PageComposer composer;
};

const FontChoice kHeaderFont{"Times New Roman Cyr", 15, false};

TEST(PageComposerHeader, FirstHeaderStandsAtTheTopMarginCentredOnTheBox) {
    ComposedSheet s;
    s.composer.printHeader("program", kHeaderFont);
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "program");
    EXPECT_EQ(texts[0].state.font, kHeaderFont);
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{1232 + (3408 - 630) / 2, 570}));  // 7 x 90 pixels wide
    EXPECT_EQ(s.layout.cursorTwips(), 2140);
    EXPECT_EQ(s.host.PrintFigTop, 1070);
    EXPECT_EQ(s.page.state().font.size, 10);
}

TEST(PageComposerHeader, OnAUsedSheetTheHeaderIsPlaced400TwipsLower) {
    ComposedSheet s;
    s.layout.setSheetFresh(false);
    s.composer.printHeader("A\r\nB", kHeaderFont);
    ASSERT_EQ(s.texts().size(), 1u);
    EXPECT_EQ(s.texts()[0].text, "A B");
    EXPECT_EQ(s.texts()[0].points[0].y, 770);
    EXPECT_EQ(s.layout.cursorTwips(), 2540);
}

TEST(PageComposerHeader, EmptyHeaderPrintsNothingAndKeepsTheCursorOnAFreshSheet) {
    ComposedSheet s;
    s.composer.printHeader("", kHeaderFont);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_EQ(s.layout.cursorTwips(), 1140);
}

// The cursor begins 280 twips above the top margin, but never above the sheet: with a top margin
// under 280 twips the header stands at the sheet's top, whole, and the figure's room follows.
TEST(PageComposerHeader, WithASmallTopMarginTheHeaderStillStandsOnTheSheet) {
    struct Case {
        double topMargin;
        std::int64_t cursorTwips;
        std::string maxHeight;  // (16678 - cursor) / 2 pixels, 284 pixels a centimetre
    };
    for (const Case& c : {Case{0, 0, "max 29.36"}, Case{0.4, 0, "max 29.36"}, Case{0.5, 4, "max 29.35"}}) {
        SCOPED_TRACE(c.topMargin);
        ComposedSheet s;
        s.layout.load(12, 10, c.topMargin, 0);
        const std::int64_t cursor = c.cursorTwips;
        EXPECT_EQ(s.layout.cursorTwips(), cursor);
        EXPECT_EQ(s.layout.maxHeightLabel({}, {}), c.maxHeight);
        s.composer.printHeader("program", kHeaderFont);
        ASSERT_EQ(s.texts().size(), 1u);
        EXPECT_GE(s.texts()[0].points[0].y, 0);
        EXPECT_EQ(s.layout.cursorTwips(), cursor + 1000);
    }
}

LegendText twoSampleLegend() {
    return LegendText{"Legend:", {{2, "  - a,"}, {3, "  - b."}}};
}

TEST(PageComposerLegend, SamplesFollowTheirTextsAndTheCursorMoves450Twips) {
    ComposedSheet s;
    s.composer.printLegend(twoSampleLegend());
    // 7 + 6 + 6 characters at 60 pixels, and 600 pixels of samples: 1740 wide
    const std::int32_t x = 1232 + (3408 - 1740) / 2;
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].points[0], (CanvasPoint{double(x), 570}));
    const auto lines = s.page.opsOfKind(OpKind::line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points[0], (CanvasPoint{double(x + 420), 635}));  // 130 twips below the top
    EXPECT_EQ(lines[0].points[1], (CanvasPoint{double(x + 620), 635}));  // 400 twips long
    EXPECT_EQ(lines[0].state.penWidth, 2);
    EXPECT_EQ(texts[1].points[0], (CanvasPoint{double(x + 620), 570}));
    EXPECT_EQ(lines[1].points[0].x, x + 620 + 360);
    EXPECT_EQ(lines[1].state.penWidth, 3);
    EXPECT_EQ(texts[2].points[0].x, x + 620 + 360 + 200);
    EXPECT_EQ(s.layout.cursorTwips(), 1590);
    EXPECT_EQ(s.host.PrintFigTop, 795);
}

// What the layout reckons a header and a legend take above the box is what printing them moves
// the cursor, on a fresh sheet and on a used one.
TEST(PageComposerHead, TheHeadReckonedIsTheHeadPrinted) {
    struct Case {
        const char* name;
        std::optional<std::string> header;
        bool legend;
        bool fresh;
    };
    const Case cases[] = {{"headerOnAFreshSheet", "program", false, true},
                          {"headerOnAUsedSheet", "program", false, false},
                          {"emptyHeaderOnAUsedSheet", "", false, false},
                          {"legendAlone", std::nullopt, true, false},
                          {"headerAndLegend", "program", true, false},
                          {"nothing", std::nullopt, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComposedSheet s;
        s.layout.setSheetFresh(c.fresh);
        const std::int64_t before = s.layout.cursorTwips();
        if (c.header) s.composer.printHeader(*c.header, kHeaderFont);
        if (c.legend) s.composer.printLegend(twoSampleLegend());
        EXPECT_EQ(PageComposer::headTwips(c.header, c.legend, c.fresh), s.layout.cursorTwips() - before);
    }
}

TEST(PageComposerLegend, LegendWiderThanABoxAndAFifthIsSetIn9Points) {
    ComposedSheet s;
    SizeTexts typed = s.layout.boxTexts();
    typed[0] = "5";  // 1420 pixels: the 1740-pixel legend passes 1.2 x 1420 = 1704
    s.layout.layoutFigure(typed);
    s.composer.printLegend(twoSampleLegend());
    EXPECT_EQ(s.texts()[0].state.font.size, 9);
}

TEST(PageComposerCaption, CaptionStands600TwipsBelowTheBoxAndShrinksWhenTooWide) {
    struct Case {
        const char* name;
        std::size_t chars;
        double points;
    };
    // The limit is the mean of page and box: (11746 + 6816) / 2 twips = 4640 pixels.
    for (const Case c : {Case{"fits", 64, 12}, Case{"eleven", 65, 11}, Case{"ten", 71, 10}, Case{"tooWide", 90, 10}}) {
        SCOPED_TRACE(c.name);
        ComposedSheet s;
        s.composer.printCaption(std::string(c.chars, 'x'), true, false);
        ASSERT_EQ(s.texts().size(), 1u);
        EXPECT_EQ(s.texts()[0].state.font.size, c.points);
        EXPECT_EQ(s.texts()[0].points[0].y, 570 + 2840 + 300);
        EXPECT_EQ(s.layout.cursorTwips(), 3710 * 2 + 1000);
    }
}

TEST(PageComposerCaption, UncheckedCaptionStillMovesBelowTheBox) {
    ComposedSheet s;
    s.composer.printCaption("Fig. 1", false, false);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_EQ(s.host.PrintFigTop, 3710);
}

TEST(PageComposerValues, ValuesLineFollowsTheCaption350TwipsLowerIn8Points) {
    ComposedSheet s;
    s.composer.printCaption("Fig. 1", true, true);
    s.composer.printValuesLine("(m/M = 0.5)", true);
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].state.font.size, 8);
    EXPECT_EQ(texts[1].points[0].y, 3710 + 175);
    EXPECT_EQ(texts[1].points[0].x, 1232 + (3408 - 11 * 48) / 2);
    EXPECT_EQ(s.layout.cursorTwips(), 3885 * 2 + 1000);
}

TEST(PageComposerValues, UncheckedValuesLinePrintsNothing) {
    ComposedSheet s;
    s.composer.printValuesLine("(m/M = 0.5)", false);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_EQ(s.layout.cursorTwips(), 1140);
}

TEST(PageComposerFrame, FrameIsOnePixelNarrowerThanTheLineWidthAndAtLeastOne) {
    for (const auto& [lineWidth, frameWidth] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{4, 3}}) {
        SCOPED_TRACE(lineWidth);
        ComposedSheet s;
        s.composer.drawFrame(lineWidth);
        const auto boxes = s.page.opsOfKind(OpKind::box);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].state.penWidth, frameWidth);
        EXPECT_EQ(boxes[0].state.fillStyle, FillStyle::transparent);
        EXPECT_EQ(boxes[0].points[0], (CanvasPoint{1232, 570}));
        EXPECT_EQ(boxes[0].points[1], (CanvasPoint{1232 + 3408, 570 + 2840}));
        EXPECT_EQ(s.page.state().fillStyle, FillStyle::solid);
    }
}

}  // namespace
}  // namespace tessmoor

namespace tessmoor {
namespace {

struct ProgressCase {
    std::string name;
    std::int64_t target;
    std::int64_t interval;
};

class ReplayProgressInterval : public ::testing::TestWithParam<ProgressCase> {};

// The bar moves every round(0.1 x target) ticks, halves to even; a target of 5 ticks or fewer
// shows no progress instead of dividing by zero.
TEST_P(ReplayProgressInterval, EveryTenthOfTheRunAndNoneForVeryShortRuns) {
    const ProgressCase& c = GetParam();
    EXPECT_EQ(progressInterval(c.target), c.interval);
    for (std::int64_t tick = 1; tick <= 3 * std::max<std::int64_t>(c.interval, 1); ++tick) {
        EXPECT_EQ(isProgressTick(tick, c.target), c.interval > 0 && tick % c.interval == 0) << tick;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReplayProgressInterval,
    ::testing::Values(ProgressCase{"hundred", 100, 10}, ProgressCase{"five", 5, 0}, ProgressCase{"one", 1, 0},
                      ProgressCase{"zero", 0, 0}, ProgressCase{"six", 6, 1}, ProgressCase{"fifteen", 15, 2},
                      ProgressCase{"twentyFive", 25, 2},
                      // fifty revolutions of 1632 ticks: far past what 16 bits could count
                      ProgressCase{"fiftyRevolutions", 81600, 8160}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tessmoor

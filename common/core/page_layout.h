#pragma once
// The layout of a printed sheet, built from the top down: an optional header, then for each
// figure an optional legend line, the figure box, an optional caption and an optional line of
// parameter values, each placed below the previous one by a vertical cursor. Several figures
// follow one another until the sheet is sent.
//
// Lengths: a twip is 1/1440 inch. The cursor is kept in twips; page positions are printer
// pixels, a twip distance becoming pixels by division by the printer's twips per pixel with the
// remainder dropped. Twips per pixel is the printer's real value 1440 / dpi (2.4 at 600 dpi),
// never rounded to a whole number. The user gives sizes and margins in centimetres (568 twips,
// the programs' own value), inches, points or printer pixels.

#include "common/core/canvas.h"
#include "common/core/print_host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessmoor {

enum class LengthUnit { Centimetre = 1, Inch = 2, Point = 3, PrinterPixel = 4 };

// What the layout needs of the printer, read once when the dialog loads.
struct PrinterMetrics {
    double twipsPerPixelX = 2.0;
    double twipsPerPixelY = 2.0;
    std::int64_t pageWidthTwips = 0;  // the printable page less 160 twips
    std::int64_t pageHeightTwips = 0;

    // From a printable page of the given size in device pixels and the printer's resolution.
    static PrinterMetrics fromDevice(double pageWidthPixels, double pageHeightPixels, double dpiX,
                                     double dpiY);
};

// The dialog's four size boxes: figure width and height, top and bottom margin.
enum class SizeBox { Width = 0, Height = 1, TopMargin = 2, BottomMargin = 3 };

using SizeTexts = std::array<std::string, 4>;

inline std::string& textOf(SizeTexts& texts, SizeBox box) { return texts[static_cast<int>(box)]; }
inline const std::string& textOf(const SizeTexts& texts, SizeBox box) {
    return texts[static_cast<int>(box)];
}

// What a box's text means when the box is left.
enum class BoxVerdict {
    Accept,              // a usable value: lay the figure out with it
    OverLimit,           // beyond the room left on this sheet: ask before accepting
    BeyondAnyPage,       // no page holds the figure whole: refused
    NotPositive,         // a size of 0 or less, or a negative margin
    NotANumber,
};

// How far a figure reaches above its box (a header, a legend) and below it (the frame's pen, a
// legend printed under it, the caption, the values line), in twips.
struct FigureReach {
    std::int64_t aboveTwips = 0;
    std::int64_t belowTwips = 0;
};

class PageLayout {
public:
    // A size box holds at most this many characters.
    static constexpr int kBoxCharacters = 6;

    // The layout sets the figure box; the run's state gives the locale's decimal separator.
    PageLayout(PrintFigureBox& figure, const PrintRunState& run, const PrinterMetrics& metrics);

    PrintFigureBox& figure() { return figure_; }

    // The first layout of a loaded dialog: the boxes show the given sizes in centimetres, the
    // sheet is fresh, the units are set and the figure laid out. True when the sheet has no room.
    bool load(double width, double height, double topMargin, double bottomMargin);

    // A unit chosen: sizes are carried over through printer pixels, margins by the ratio of the
    // units; the boxes and the "max" labels are rewritten. A box keeps the length carried while its
    // text stays as written; the text a size shows lays out no more pixels than it carries, so it is
    // taken when typed too.
    void setUnits(LengthUnit unit);

    // Lays the figure out from the boxes' texts: size, centred left edge, and on a fresh sheet the
    // cursor from the top margin. A text that is not a usable value keeps the last accepted one.
    // True when the room left below the cursor is 0 or less.
    bool layoutFigure(const SizeTexts& shown);

    // Whether all of the next figure, reaching `reach` about its box and begun at the cursor, ends
    // above the bottom margin.
    bool nextFigureFits(FigureReach reach) const;
    // The box of the next figure no page holds whole, its width beyond the page or its height, with
    // `onAFreshPage` about it and begun at the top margin, beyond the bottom margin; none when a
    // fresh page holds it. The sizes are those the boxes hold, as the next layout takes them.
    std::optional<SizeBox> nextFigureBeyondAnyPage(FigureReach onAFreshPage) const;
    // The largest width, or height with `onAFreshPage` about it, that a page holds: the largest
    // value the box takes, written as the box shows it (on the unit's steps of 0.01, or whole
    // pixels, as many as the box's six characters hold); none when no size fits at all.
    std::optional<std::string> largestSizeText(SizeBox box, FigureReach onAFreshPage) const;
    // The next figure begins a new page, at its top margin as on a fresh sheet; the figures before
    // it stay on the pages before.
    void beginNewPage();

    // While a figure is being drawn its box stays as it began: a size accepted meanwhile shows in
    // the boxes and lays out the next figure, whose box the first layout after the hold takes.
    void holdFigureBox(bool held) { held_ = held; }

    // Whether the text typed into a box is accepted (the over-limit question aside). A height no
    // page holds, with `onAFreshPage` about it from the top margin, is refused; one that would end
    // below the bottom margin of this sheet, with `atTheCursor` about it, asks first.
    BoxVerdict checkBox(SizeBox box, std::string_view text, FigureReach onAFreshPage,
                        FigureReach atTheCursor) const;

    // What the four boxes and the two "max" labels show now. A label names the largest value its
    // box takes without a word: the page's width, and the height that ends, with what the figure
    // brings about its box, above the bottom margin of this sheet ("0" when none does).
    const SizeTexts& boxTexts() const { return shown_; }
    const SizeTexts& lastAccepted() const { return accepted_; }
    std::string maxWidthLabel() const;
    std::string maxHeightLabel(FigureReach onAFreshPage, FigureReach atTheCursor) const;

    LengthUnit unit() const { return unit_; }
    bool sheetFresh() const { return sheetFresh_; }
    void setSheetFresh(bool fresh) { sheetFresh_ = fresh; }
    std::int64_t cursorTwips() const { return cursorTwips_; }
    const PrinterMetrics& metrics() const { return metrics_; }
    // The next figure's width or height in printer pixels, as the next layout takes it from the box
    // (saturated where no page holds it anyway).
    std::int32_t nextSizePixels(SizeBox box) const;

    // The page's width in whole printer pixels.
    std::int32_t pageWidthPixels() const;
    // A distance in twips as whole printer pixels across or down, the remainder dropped.
    std::int32_t pixelsAcross(double twips) const;
    std::int32_t pixelsDown(double twips) const;

    // The centring rule for a text element w pixels wide: centred on the figure box; when that
    // starts left of the page, centred on the page; when that does too, at 0.
    std::int32_t centredX(double widthPixels) const;

    // Cursor moves. Every move is made on the cursor in twips and copied into PrintFigTop.
    void moveCursorTwips(std::int64_t twips);
    // PrintFigTop put on a pixel line, the cursor in twips following it.
    void setCursorPixels(std::int64_t y);

    // Saved and restored around a figure that is removed from the sheet again.
    struct SheetPosition {
        std::int64_t cursorTwips = 0;
        std::int32_t figTop = 0;
        bool sheetFresh = true;
    };
    SheetPosition sheetPosition() const;
    void restoreSheetPosition(const SheetPosition& position);

private:
    std::int64_t topMarginCursorTwips() const;
    // Where a figure must end: the page's foot less the bottom margin, in twips.
    double footTwips() const;
    bool widthFitsThePage(std::int64_t widthPixels) const;
    bool endsAboveTheFoot(std::int64_t startTwips, std::int64_t heightPixels, FigureReach reach) const;
    // Where the next figure begins: the top margin on a fresh sheet, else the cursor.
    std::int64_t nextStartTwips() const;
    // The most printer pixels a width, or a height begun at `startTwips` with `reach` about it,
    // may have; 0 when not one fits.
    std::int64_t largestPixels(SizeBox box, std::int64_t startTwips, FigureReach reach) const;
    // The largest value the box can show whose size is at most `pixels`; none below one step.
    std::optional<double> largestValue(SizeBox box, std::int64_t pixels) const;
    // The height the height box takes without a word, in the unit; none when no height does.
    std::optional<double> largestHeightWithoutQuestion(FigureReach onAFreshPage, FigureReach atTheCursor) const;
    // A size in the unit as the layout makes it printer pixels.
    std::int64_t pixelsOf(SizeBox box, double value) const;
    void placeCursorAtTopMargin();
    void updateAvailableHeight();
    std::string formatForUnit(double value) const;
    // A figure's width or height of `pixels` as its box shows it in the unit: the nearest value on
    // the unit's steps where that lays out the same pixels, else the largest value laying out no
    // more (so a size taken in one unit is taken in every other).
    std::string sizeText(SizeBox box, std::int64_t pixels) const;

    bool readBox(SizeBox box, std::string_view text, double& value) const;

    PrintFigureBox& figure_;
    const PrintRunState& run_;
    PrinterMetrics metrics_;
    LengthUnit unit_ = LengthUnit::Centimetre;
    double twipsPerUnit_ = 0;  // 0 until the first unit is set
    double pixelsPerUnitX_ = 0;
    double pixelsPerUnitY_ = 0;
    double figWidthUnits_ = 0;
    double figHeightUnits_ = 0;
    double topMargin_ = 0;
    double bottomMargin_ = 0;
    double availableHeight_ = 0;
    std::int64_t cursorTwips_ = 0;
    bool sheetFresh_ = true;
    bool held_ = false;
    // The box of the next figure, in printer pixels: the figure's own unless held.
    std::int32_t nextWidth_ = 0;
    std::int32_t nextHeight_ = 0;
    SizeTexts shown_;
    SizeTexts accepted_;
    // The texts the last unit switch wrote, each standing for the length it carried (the size's
    // pixels, the margin's exact value) until its box takes another text; empty after that.
    SizeTexts carried_;
};

// How a caption too wide for its limit is set smaller (12, then 11, then 10 points): the limit is
// the mean of the page width and the box width, or a multiple of the box width.
struct CaptionLimit {
    double boxWidthFactor = 0;  // 0: the mean of page and box width
    double smallestPoints = 10;  // the last size tried
    // How far the cursor moves after a printed caption that no values line follows.
    std::int32_t advanceTwips = 1000;
};

// Where the caption stands: `gapTwips` below the figure box, or below the cursor (where a text
// printed under the box, such as a legend, has left it).
struct CaptionPlacing {
    bool belowCursor = false;
    double gapTwips = 600;
};

// The frame's pen: one pixel thinner than the figure's lines (at least 1), or one pixel up to a
// line width of 2 and two thinner above it.
enum class FrameWidth { OneLess, TwoLessAboveTwo };

// How a line of parameter values is set smaller while it is wider than the figure box: from
// `startPoints` down to `smallestPoints`, a point at a time.
struct ValuesFont {
    double startPoints = 8;
    double smallestPoints = 8;
    double boxWidthFactor = 1;  // the line is too wide past this many box widths
};

// Draws the text elements and the frame of a figure on the page and moves the sheet's cursor.
// Every text is one line in "Times New Roman Cyr", not bold, placed by the centring rule; the
// page is in pixel scale.
class PageComposer {
public:
    PageComposer(PageLayout& layout, Canvas& page);

    // How far a header (when there is one) and a legend above the box move the cursor, on a
    // fresh sheet or a used one: where the box will hang from below them.
    static std::int64_t headTwips(std::optional<std::string_view> header, bool legend, bool sheetFresh);

    // At the cursor (moved 400 twips down first on a used sheet); the cursor then moves 1000
    // twips down. An empty header prints nothing and moves nothing but the 400 twips.
    void printHeader(std::string_view text, const FontChoice& font);
    // Lead text, then each sample line (400 twips long, 130 twips below the text's top) with its
    // text; 9 points instead of 10 when wider than 1.2 box widths and `mayShrink`. The cursor
    // moves 450 twips.
    void printLegend(const LegendText& legend, bool mayShrink = true);
    // One line of text under the figure (a legend without samples): 350 twips below the cursor,
    // in 10 points, 9 or 8 while wider than the box; the cursor then moves 250 twips further.
    void printTextLegend(std::string_view text);
    // 600 twips below the box (or as `placing` says); the cursor moves there, and the limit's
    // advance (1000 twips) further after a printed caption that no values line follows.
    void printCaption(std::string_view text, bool captionChecked, bool valuesChecked,
                      CaptionLimit limit = {}, CaptionPlacing placing = {});
    // 350 twips below the cursor, in 8 points unless `font` says otherwise; the cursor then
    // moves 1000 twips further.
    void printValuesLine(std::string_view text, bool valuesChecked, ValuesFont font = {});
    // The rectangle around the box, its pen by `rule` from PrintLineWidth.
    void drawFrame(std::int32_t lineWidth, FrameWidth rule = FrameWidth::OneLess);

private:
    void setTextFont(double points);
    void printLine(std::int32_t x, std::int32_t y, std::string_view text);

    PageLayout& layout_;
    PrintFigureBox& figure_;
    Canvas& page_;
};

}  // namespace tessmoor

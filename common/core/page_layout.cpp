/*
 * Turns figure sizes and margins typed in a unit into printer-pixel boxes on a sheet, then prints
 * the text and frame around each figure. PageLayout keeps a vertical cursor in twips, copies it
 * into the shared PrintFigureBox's PrintFigTop in pixels, and converts between unit, twips and
 * pixels with the PrinterMetrics. Box texts are judged by checkBox, read by layoutFigure into the
 * figure box and the room left, and rewritten by setUnits, whose carried_ texts keep exact lengths
 * across unit switches. PageComposer works on the same PrintFigureBox through the layout and moves
 * the cursor as it prints header, legend, caption, values line and frame. load sets the first
 * unit; until then twipsPerUnit_ is 0.
 */
#include "common/core/page_layout.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tessmoor {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerCentimetre = 568;  // the programs' own value, not 567
constexpr double kTwipsPerPoint = 20;
// Taken off both page dimensions in fromDevice.
constexpr std::int64_t kPageBorderTwips = 160;
// Taken off the top margin's twips when the cursor is placed there, the result held at 0 or more
// by topMarginCursorTwips.
constexpr double kTopMarginAllowanceTwips = 280;

// Saturates a 64-bit pixel or twip count into the 32-bit PrintFigureBox fields instead of letting
// the cast wrap.
std::int32_t clampToInt32(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Nearest whole number, halves to even; a value beyond any page (or NaN) saturates.
std::int64_t roundWide(double x) {
    if (std::isnan(x)) return 0;
    // 4e18 lies inside the int64 range (about 9.2e18), so the cast below cannot overflow.
    constexpr double limit = 4.0e18;
    if (x > limit) return static_cast<std::int64_t>(limit);
    if (x < -limit) return -static_cast<std::int64_t>(limit);
    return roundHalfEven(x).value_or(0);
}

// Division with the remainder dropped (toward zero), as whole-number division does.
std::int64_t truncWide(double x) {
    if (std::isnan(x)) return 0;
    constexpr double limit = 4.0e18;
    if (x > limit) return static_cast<std::int64_t>(limit);
    if (x < -limit) return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(std::trunc(x));
}

// Only the two margin boxes may hold 0; checkBox uses this to let a zero margin through while
// refusing a zero size.
bool isMargin(SizeBox box) { return box == SizeBox::TopMargin || box == SizeBox::BottomMargin; }

}  // namespace

// At 600 dpi twips per pixel is 1440 / 600 = 2.4; a printable width of 4800 pixels gives 11520
// twips, less 160, so 11360.
PrinterMetrics PrinterMetrics::fromDevice(double pageWidthPixels, double pageHeightPixels,
                                          double dpiX, double dpiY) {
    PrinterMetrics m;
    m.twipsPerPixelX = kTwipsPerInch / dpiX;
    m.twipsPerPixelY = kTwipsPerInch / dpiY;
    m.pageWidthTwips = roundWide(pageWidthPixels * m.twipsPerPixelX) - kPageBorderTwips;
    m.pageHeightTwips = roundWide(pageHeightPixels * m.twipsPerPixelY) - kPageBorderTwips;
    return m;
}

// The figure box and run state are held by reference and must outlive the layout; the metrics are
// copied into metrics_.
PageLayout::PageLayout(PrintFigureBox& figure, const PrintRunState& run, const PrinterMetrics& metrics)
    : figure_(figure), run_(run), metrics_(metrics) {}

// The figure is laid out from the formatted texts rather than the raw arguments, so it takes the
// values as the boxes show them.
bool PageLayout::load(double width, double height, double topMargin, double bottomMargin) {
    const double values[4] = {width, height, topMargin, bottomMargin};
    for (int i = 0; i < 4; ++i) {
        shown_[i] = formatNumber(values[i], "#0.0#", run_.DecimalCommaFlag);
        accepted_[i] = shown_[i];
    }
    figWidthUnits_ = width;
    figHeightUnits_ = height;
    topMargin_ = topMargin;
    bottomMargin_ = bottomMargin;
    // A zero twipsPerUnit_ tells setUnits that no unit was set yet, so it neither rescales the
    // margins nor rewrites the boxes.
    twipsPerUnit_ = 0;
    carried_ = {};
    cursorTwips_ = 0;
    sheetFresh_ = true;
    setUnits(LengthUnit::Centimetre);
    return layoutFigure(shown_);
}

// Margins are rescaled by the ratio of old to new twips per unit: a 2 cm top margin switched to
// inches becomes 2 × 568 / 1440 ≈ 0.789. Sizes instead go through their pixels, nextWidth_ and
// nextHeight_.
void PageLayout::setUnits(LengthUnit unit) {
    unit_ = unit;
    const double oldTwipsPerUnit = twipsPerUnit_;
    switch (unit) {
    case LengthUnit::Centimetre: twipsPerUnit_ = kTwipsPerCentimetre; break;
    case LengthUnit::Inch: twipsPerUnit_ = kTwipsPerInch; break;
    case LengthUnit::Point: twipsPerUnit_ = kTwipsPerPoint; break;
    // In printer pixels the unit's twips are the X value, so margins in this unit are converted
    // with twipsPerPixelX.
    case LengthUnit::PrinterPixel: twipsPerUnit_ = metrics_.twipsPerPixelX; break;
    }
    if (unit == LengthUnit::PrinterPixel) {
        pixelsPerUnitX_ = 1;
        pixelsPerUnitY_ = 1;
    } else {
        pixelsPerUnitX_ = twipsPerUnit_ / metrics_.twipsPerPixelX;
        pixelsPerUnitY_ = twipsPerUnit_ / metrics_.twipsPerPixelY;
    }
    if (oldTwipsPerUnit != 0) {
        topMargin_ *= oldTwipsPerUnit / twipsPerUnit_;
        bottomMargin_ *= oldTwipsPerUnit / twipsPerUnit_;
    }
    // Room left below the cursor in the new unit, not truncated here; layoutFigure's
    // updateAvailableHeight truncates it.
    availableHeight_ =
        static_cast<double>(metrics_.pageHeightTwips - cursorTwips_) / twipsPerUnit_ - bottomMargin_;
    if (oldTwipsPerUnit != 0) {
        // At 600 dpi a centimetre is 568 / 2.4 ≈ 236.67 pixels; a 2000-pixel width shows as 8.45,
        // since 8.45 × 236.67 ≈ 1999.8 rounds back to 2000.
        textOf(shown_, SizeBox::Width) = sizeText(SizeBox::Width, nextWidth_);
        textOf(shown_, SizeBox::Height) = sizeText(SizeBox::Height, nextHeight_);
        textOf(shown_, SizeBox::TopMargin) = formatForUnit(topMargin_);
        textOf(shown_, SizeBox::BottomMargin) = formatForUnit(bottomMargin_);
        // All three arrays are made equal so the next layoutFigure sees every box as carried and
        // untouched and keeps the exact lengths.
        accepted_ = shown_;
        carried_ = shown_;
        figWidthUnits_ = nextWidth_ / pixelsPerUnitX_;
        figHeightUnits_ = nextHeight_ / pixelsPerUnitY_;
    }
}

// Only unreadable and non-positive texts are refused; OverLimit and BeyondAnyPage still yield a
// value. The parse cannot fail here because checkBox has just parsed the same text with the same
// flag.
bool PageLayout::readBox(SizeBox box, std::string_view text, double& value) const {
    const BoxVerdict verdict = checkBox(box, text, {}, {});
    if (verdict == BoxVerdict::NotANumber || verdict == BoxVerdict::NotPositive) return false;
    value = parseLocaleNumber(text, run_.DecimalCommaFlag).value_or(0);
    return true;
}

// A box is reread only when it carries nothing or its text differs from what the switch wrote; a
// text that reads is accepted and its carried text cleared. Either way shown_ falls back to
// accepted_, so an unusable entry is replaced by the last good one.
bool PageLayout::layoutFigure(const SizeTexts& shown) {
    // Pointer order matches the SizeBox values 0 to 3, so the loop index doubles as the box.
    double* const values[4] = {&figWidthUnits_, &figHeightUnits_, &topMargin_, &bottomMargin_};
    for (int i = 0; i < 4; ++i) {
        if (carried_[i].empty() || shown[i] != carried_[i]) {
            if (readBox(static_cast<SizeBox>(i), shown[i], *values[i])) {
                accepted_[i] = shown[i];
                carried_[i].clear();
            }
        }
        // Else the text a unit switch wrote, untouched since: it keeps the length it carried
        // rather than the rounded figures it shows, so switching back and forth neither creeps a
        // size or margin nor pushes a figure that was taken past the foot.
        shown_[i] = accepted_[i];
    }

    const std::int64_t width = roundWide(figWidthUnits_ * pixelsPerUnitX_);
    const std::int64_t height = roundWide(figHeightUnits_ * pixelsPerUnitY_);
    nextWidth_ = clampToInt32(width);
    nextHeight_ = clampToInt32(height);

    // While held, only the next sizes change; the box being drawn keeps its size, left edge and
    // top.
    if (!held_) {
        figure_.PrintFigWidth = nextWidth_;
        figure_.PrintFigHeight = nextHeight_;
        // Centred in twips, then truncated to pixels: page 11360 twips, width 2000 px at 2.4 gives
        // (11360 − 4800) / 2 = 3280 twips, 3280 / 2.4 ≈ 1366.7, so 1366.
        const std::int64_t leftTwips = roundWide(
            (static_cast<double>(metrics_.pageWidthTwips) - static_cast<double>(width) * metrics_.twipsPerPixelX) / 2);
        figure_.PrintFigLeft = clampToInt32(truncWide(static_cast<double>(leftTwips) / metrics_.twipsPerPixelX));
    }

    // On a used sheet the cursor stays where the previous figure left it.
    if (sheetFresh_ && !held_) placeCursorAtTopMargin();
    updateAvailableHeight();

    // A size box that carries nothing is rewritten from its pixels, so a typed value shows as the
    // value its pixels stand for.
    for (const SizeBox box : {SizeBox::Width, SizeBox::Height}) {
        if (!textOf(carried_, box).empty()) continue;  // already written for these pixels
        textOf(shown_, box) = sizeText(box, box == SizeBox::Width ? nextWidth_ : nextHeight_);
        textOf(accepted_, box) = textOf(shown_, box);
    }
    return availableHeight_ <= 0;
}

void PageLayout::placeCursorAtTopMargin() {
    cursorTwips_ = topMarginCursorTwips();
    // PrintFigTop drops the fraction of a pixel; the twips cursor keeps it.
    figure_.PrintFigTop = clampToInt32(truncWide(static_cast<double>(cursorTwips_) / metrics_.twipsPerPixelY));
}

// The room below the cursor in whole units, the bottom margin deducted.
void PageLayout::updateAvailableHeight() {
    // Page height 15000 twips, cursor 1000, centimetres: 14000 / 568 ≈ 24.65 truncates to 24, less
    // a 2 cm bottom margin leaves 22.
    availableHeight_ =
        static_cast<double>(truncWide(static_cast<double>(metrics_.pageHeightTwips - cursorTwips_) / twipsPerUnit_)) -
        bottomMargin_;
}

// The allowance lifts the cursor above the top margin, but never above the sheet's printable top:
// a header printed there is whole.
std::int64_t PageLayout::topMarginCursorTwips() const {
    // A 2 cm top margin gives 1136 − 280 = 856 twips; 0.3 cm gives 170.4 − 280, below 0, so 0.
    return std::max<std::int64_t>(0, roundWide(topMargin_ * twipsPerUnit_ - kTopMarginAllowanceTwips));
}

double PageLayout::footTwips() const {
    // Kept in fractional twips so that fit tests compare unrounded lengths.
    return static_cast<double>(metrics_.pageHeightTwips) - bottomMargin_ * twipsPerUnit_;
}

// A box centred on the page starts left of it when wider than the page.
bool PageLayout::widthFitsThePage(std::int64_t widthPixels) const {
    return static_cast<double>(widthPixels) * metrics_.twipsPerPixelX <= static_cast<double>(metrics_.pageWidthTwips);
}

// The reach above and below is added to the start and the pixel height turned back into twips;
// ending exactly at the foot counts as fitting.
bool PageLayout::endsAboveTheFoot(std::int64_t startTwips, std::int64_t heightPixels, FigureReach reach) const {
    const double end = static_cast<double>(startTwips + reach.aboveTwips + reach.belowTwips) +
                       static_cast<double>(heightPixels) * metrics_.twipsPerPixelY;
    return end <= footTwips();
}

// Rounds halves to even like layoutFigure's conversion, so a size judged here is the size laid
// out.
std::int64_t PageLayout::pixelsOf(SizeBox box, double value) const {
    return roundWide(value * (box == SizeBox::Width ? pixelsPerUnitX_ : pixelsPerUnitY_));
}

// An untouched carried text stands for the exact pixels the switch wrote, not its rounded figure;
// an accepted text that does not parse leaves the current next size.
std::int32_t PageLayout::nextSizePixels(SizeBox box) const {
    if (!textOf(carried_, box).empty() && textOf(carried_, box) == textOf(accepted_, box))
        return box == SizeBox::Width ? nextWidth_ : nextHeight_;
    const std::optional<double> value = parseLocaleNumber(textOf(accepted_, box), run_.DecimalCommaFlag);
    if (!value) return box == SizeBox::Width ? nextWidth_ : nextHeight_;
    return clampToInt32(pixelsOf(box, *value));
}

bool PageLayout::nextFigureFits(FigureReach reach) const {
    return endsAboveTheFoot(cursorTwips_, nextSizePixels(SizeBox::Height), reach);
}

// Width is tested first, so a figure too large both ways reports Width; the height is tested from
// the top margin, as on a fresh page.
std::optional<SizeBox> PageLayout::nextFigureBeyondAnyPage(FigureReach onAFreshPage) const {
    if (!widthFitsThePage(nextSizePixels(SizeBox::Width))) return SizeBox::Width;
    if (!endsAboveTheFoot(topMarginCursorTwips(), nextSizePixels(SizeBox::Height), onAFreshPage)) return SizeBox::Height;
    return std::nullopt;
}

std::int64_t PageLayout::nextStartTwips() const { return sheetFresh_ ? topMarginCursorTwips() : cursorTwips_; }

// Starts from room / twips per pixel, floored and held at 0 or more, then steps down while the
// box's own test fails and up while one more pixel still passes; 3000 twips of room at 2.4 starts
// at 1250.
std::int64_t PageLayout::largestPixels(SizeBox box, std::int64_t startTwips, FigureReach reach) const {
    const bool across = box == SizeBox::Width;
    const auto fits = [&](std::int64_t pixels) {
        return across ? widthFitsThePage(pixels) : endsAboveTheFoot(startTwips, pixels, reach);
    };
    const double roomTwips =
        across ? static_cast<double>(metrics_.pageWidthTwips)
               : footTwips() - static_cast<double>(startTwips + reach.aboveTwips + reach.belowTwips);
    std::int64_t pixels =
        std::max<std::int64_t>(0, truncWide(std::floor(roomTwips / (across ? metrics_.twipsPerPixelX : metrics_.twipsPerPixelY))));
    // The division's last bit decides nothing: the pixels are those the box's own test takes.
    while (pixels > 0 && !fits(pixels)) --pixels;
    while (fits(pixels + 1)) ++pixels;
    return pixels;
}

// From the finest steps to coarser ones, the count of steps is adjusted until it rounds to no more
// than `pixels` and one more step would exceed them. The first value whose text fits the box is
// returned; printer pixels use only whole steps.
std::optional<double> PageLayout::largestValue(SizeBox box, std::int64_t pixels) const {
    if (pixels < 1) return std::nullopt;
    const double perUnit = box == SizeBox::Width ? pixelsPerUnitX_ : pixelsPerUnitY_;
    // Hundredths of the unit as the boxes show them, fewer where six characters hold no more.
    constexpr double kStepsPerUnit[] = {100, 10, 1};
    for (std::size_t i = unit_ == LengthUnit::PrinterPixel ? 2 : 0; i < std::size(kStepsPerUnit); ++i) {
        const double steps = kStepsPerUnit[i];
        // A value is taken while it rounds to no more pixels than fit.
        auto count = truncWide(std::floor((static_cast<double>(pixels) + 0.5) / perUnit * steps));
        while (count > 0 && pixelsOf(box, static_cast<double>(count) / steps) > pixels) --count;
        while (pixelsOf(box, static_cast<double>(count + 1) / steps) <= pixels) ++count;
        // Below one step here, coarser steps give no larger count, so no value exists.
        if (count < 1) return std::nullopt;
        const double value = static_cast<double>(count) / steps;
        if (formatForUnit(value).size() <= static_cast<std::size_t>(kBoxCharacters)) return value;
    }
    return std::nullopt;
}

// The nearest text is kept only when it reads back, fits the box's characters and rounds to the
// same pixels.
std::string PageLayout::sizeText(SizeBox box, std::int64_t pixels) const {
    const std::string nearest =
        formatForUnit(static_cast<double>(pixels) / (box == SizeBox::Width ? pixelsPerUnitX_ : pixelsPerUnitY_));
    const std::optional<double> value = parseLocaleNumber(nearest, run_.DecimalCommaFlag);
    if (value && nearest.size() <= static_cast<std::size_t>(kBoxCharacters) && pixelsOf(box, *value) == pixels)
        return nearest;
    // The nearest value on the steps rounds to other pixels (a larger figure, perhaps one no page
    // holds): the largest value whose pixels stay within the figure's.
    if (const std::optional<double> largest = largestValue(box, pixels)) return formatForUnit(*largest);
    // When no value of one step or more fits, the nearest text is shown even though it may round
    // to other pixels.
    return nearest;
}

// Width takes no reach; height is measured from the top margin with the reach a fresh page brings.
std::optional<std::string> PageLayout::largestSizeText(SizeBox box, FigureReach onAFreshPage) const {
    const std::optional<double> value =
        largestValue(box, largestPixels(box, topMarginCursorTwips(), box == SizeBox::Width ? FigureReach{} : onAFreshPage));
    if (!value) return std::nullopt;
    return formatForUnit(*value);
}

std::optional<double> PageLayout::largestHeightWithoutQuestion(FigureReach onAFreshPage,
                                                               FigureReach atTheCursor) const {
    // The smaller of the fresh-page limit and the limit from where the next figure starts, so the
    // value passes both height tests of checkBox.
    const std::int64_t pixels = std::min(largestPixels(SizeBox::Height, topMarginCursorTwips(), onAFreshPage),
                                         largestPixels(SizeBox::Height, nextStartTwips(), atTheCursor));
    return largestValue(SizeBox::Height, pixels);
}

// Only the sheet state and cursor change; box texts, sizes and margins stay.
void PageLayout::beginNewPage() {
    sheetFresh_ = true;
    placeCursorAtTopMargin();
    updateAvailableHeight();
}

// Order of tests: unreadable or infinite, then negative or a zero size, then a zero margin
// accepted without a room check. A height no fresh page holds is BeyondAnyPage before any
// OverLimit.
BoxVerdict PageLayout::checkBox(SizeBox box, std::string_view text, FigureReach onAFreshPage,
                                FigureReach atTheCursor) const {
    const std::optional<double> value = parseLocaleNumber(text, run_.DecimalCommaFlag);
    if (!value || !std::isfinite(*value)) return BoxVerdict::NotANumber;
    if (*value < 0 || (*value == 0 && !isMargin(box))) return BoxVerdict::NotPositive;
    if (*value == 0) return BoxVerdict::Accept;
    switch (box) {
    case SizeBox::Width:
        return widthFitsThePage(pixelsOf(box, *value)) ? BoxVerdict::Accept : BoxVerdict::BeyondAnyPage;
    case SizeBox::Height: {
        const std::int64_t pixels = pixelsOf(box, *value);
        if (!endsAboveTheFoot(topMarginCursorTwips(), pixels, onAFreshPage)) return BoxVerdict::BeyondAnyPage;
        return endsAboveTheFoot(nextStartTwips(), pixels, atTheCursor) ? BoxVerdict::Accept : BoxVerdict::OverLimit;
    }
    case SizeBox::TopMargin:
    case SizeBox::BottomMargin: break;
    }
    // Both margins are compared with the same room left below the cursor, in the unit: with 22
    // left, 23 is OverLimit.
    return *value > availableHeight_ ? BoxVerdict::OverLimit : BoxVerdict::Accept;
}

// Printer pixels show whole numbers; other units show up to two decimals, the 0.01 steps
// largestValue works on.
std::string PageLayout::formatForUnit(double value) const {
    return formatNumber(value, unit_ == LengthUnit::PrinterPixel ? "####0" : "###0.0#",
                        run_.DecimalCommaFlag);
}

// When no width fits, the label shows the unit's 0.
std::string PageLayout::maxWidthLabel() const {
    return "max " + largestSizeText(SizeBox::Width, {}).value_or(formatForUnit(0));
}

std::string PageLayout::maxHeightLabel(FigureReach onAFreshPage, FigureReach atTheCursor) const {
    return "max " + formatForUnit(largestHeightWithoutQuestion(onAFreshPage, atTheCursor).value_or(0));
}

std::int32_t PageLayout::pageWidthPixels() const {
    return clampToInt32(truncWide(static_cast<double>(metrics_.pageWidthTwips) / metrics_.twipsPerPixelX));
}

// The twips-to-pixels conversion the composer uses across and down, truncated: 600 twips at 2.4 is
// 250 pixels.
std::int32_t PageLayout::pixelsAcross(double twips) const {
    return clampToInt32(truncWide(twips / metrics_.twipsPerPixelX));
}

std::int32_t PageLayout::pixelsDown(double twips) const {
    return clampToInt32(truncWide(twips / metrics_.twipsPerPixelY));
}

// Figure at 1366, 2000 wide, a 500-pixel text: 1366 + 750 = 2116. Division is integer, so an odd
// difference loses half a pixel.
std::int32_t PageLayout::centredX(double widthPixels) const {
    const std::int64_t w = roundWide(widthPixels);
    std::int64_t x = figure_.PrintFigLeft + (figure_.PrintFigWidth - w) / 2;
    if (x < 0) x = (pageWidthPixels() - w) / 2;
    if (x < 0) x = 0;
    return clampToInt32(x);
}

// Moves add to the twips cursor, so small moves add up exactly; only the pixel copy drops
// fractions.
void PageLayout::moveCursorTwips(std::int64_t twips) {
    cursorTwips_ += twips;
    figure_.PrintFigTop = clampToInt32(truncWide(static_cast<double>(cursorTwips_) / metrics_.twipsPerPixelY));
}

void PageLayout::setCursorPixels(std::int64_t y) {
    figure_.PrintFigTop = clampToInt32(y);
    cursorTwips_ = roundWide(static_cast<double>(figure_.PrintFigTop) * metrics_.twipsPerPixelY);
}

PageLayout::SheetPosition PageLayout::sheetPosition() const {
    return {cursorTwips_, figure_.PrintFigTop, sheetFresh_};
}

// Only the cursor, the pixel top and freshness come back; availableHeight_ keeps its value until
// the next layout.
void PageLayout::restoreSheetPosition(const SheetPosition& position) {
    cursorTwips_ = position.cursorTwips;
    figure_.PrintFigTop = position.figTop;
    sheetFresh_ = position.sheetFresh;
}

}  // namespace tessmoor

namespace tessmoor {

namespace {

constexpr const char* kTextFontName = "Times New Roman Cyr";
constexpr double kTextPoints = 10;
// How the header and the legend move the cursor: the gap above a header on a used sheet, the
// header's line, the legend's line.
constexpr std::int64_t kHeaderGapTwips = 400;
constexpr std::int64_t kHeaderLineTwips = 1000;
constexpr std::int64_t kLegendLineTwips = 450;

// A header typed on several lines of its box is printed as one line.
std::string oneLine(std::string_view text) {
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR LF pair is one line break, giving one space: "A\r\nB" becomes "A B".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

PageComposer::PageComposer(PageLayout& layout, Canvas& page)
    : layout_(layout), figure_(layout.figure()), page_(page) {
    // Set once, so every coordinate the composer passes is in printer pixels.
    page_.setScalePixels();
}

void PageComposer::setTextFont(double points) {
    page_.setFont(FontChoice{kTextFontName, points, false});
}

// sameLine leaves the canvas position after the text; printLegend reads currentX there to draw the
// next sample.
void PageComposer::printLine(std::int32_t x, std::int32_t y, std::string_view text) {
    page_.setCurrentPosition(x, y);
    page_.print(text, TextEnd::sameLine);
}

// Mirrors the moves of printHeader and printLegend: a used sheet with header and legend gives 450
// + 400 + 1000 = 1850 twips; a fresh sheet with an empty header and no legend gives 0.
std::int64_t PageComposer::headTwips(std::optional<std::string_view> header, bool legend, bool sheetFresh) {
    std::int64_t twips = legend ? kLegendLineTwips : 0;
    if (header) {
        if (!sheetFresh) twips += kHeaderGapTwips;
        if (!oneLine(*header).empty()) twips += kHeaderLineTwips;
    }
    return twips;
}

void PageComposer::printHeader(std::string_view text, const FontChoice& font) {
    const std::string line = oneLine(text);
    page_.setFont(FontChoice{font.name, font.size, false});
    // The width is measured in the header font, before the 10-point font is set back at the end.
    const std::int32_t x = layout_.centredX(page_.textWidth(line));
    if (!layout_.sheetFresh()) {
        // The gap is converted to whole pixels and the twips cursor snapped to that pixel line.
        layout_.setCursorPixels(std::int64_t{figure_.PrintFigTop} + layout_.pixelsDown(kHeaderGapTwips));
    }
    if (!line.empty()) {
        printLine(x, figure_.PrintFigTop, line);
        layout_.moveCursorTwips(kHeaderLineTwips);
    }
    setTextFont(kTextPoints);
}

void PageComposer::printLegend(const LegendText& legend, bool mayShrink) {
    constexpr double kSampleTwips = 400;
    constexpr double kSampleDropTwips = 130;
    const auto measure = [&] {
        double w = page_.textWidth(legend.lead);
        for (const LegendSample& s : legend.samples) w += page_.textWidth(s.text);
        // room for the samples: 1200 twips for the usual two
        w += layout_.pixelsAcross(600.0 * static_cast<double>(legend.samples.size()));
        return static_cast<double>(roundWide(w));
    };
    setTextFont(kTextPoints);
    double width = measure();
    // Shrunk once only: if 9 points is still too wide, it prints at 9 anyway.
    if (mayShrink && width > 1.2 * figure_.PrintFigWidth) {
        setTextFont(9);
        width = measure();
    }
    const std::int32_t x = layout_.centredX(width);
    const std::int32_t top = figure_.PrintFigTop;
    const std::int32_t drop = layout_.pixelsDown(kSampleDropTwips);
    const std::int32_t sampleLength = layout_.pixelsAcross(kSampleTwips);
    printLine(x, top, legend.lead);
    for (const LegendSample& s : legend.samples) {
        const double from = page_.currentX();
        // A pen width below 1 is drawn as 1; the pen is set back to 1 after the samples.
        page_.setPenWidth(std::max(1, s.penWidth));
        page_.line(from, top + drop, from + sampleLength, top + drop);
        page_.setCurrentPosition(from + sampleLength, top);
        page_.print(s.text, TextEnd::sameLine);
    }
    page_.setPenWidth(1);
    layout_.moveCursorTwips(kLegendLineTwips);
}

void PageComposer::printTextLegend(std::string_view text) {
    double points = kTextPoints;
    setTextFont(points);
    while (points > 8 && page_.textWidth(text) > figure_.PrintFigWidth) setTextFont(--points);
    const std::int32_t x = layout_.centredX(page_.textWidth(text));
    // 350 twips down, the line, then 250 more: 600 twips in all.
    layout_.moveCursorTwips(350);
    printLine(x, figure_.PrintFigTop, text);
    layout_.moveCursorTwips(250);
    setTextFont(kTextPoints);
}

void PageComposer::printCaption(std::string_view text, bool captionChecked, bool valuesChecked,
                                CaptionLimit limit, CaptionPlacing placing) {
    const PrinterMetrics& m = layout_.metrics();
    // Page 11360 twips, box 2000 px at 2.4 (4800 twips): (11360 + 4800) / 2 = 8080 twips, 3366
    // pixels.
    const double limitPixels =
        limit.boxWidthFactor > 0
            ? limit.boxWidthFactor * figure_.PrintFigWidth
            : layout_.pixelsAcross(
                  (static_cast<double>(m.pageWidthTwips) + figure_.PrintFigWidth * m.twipsPerPixelX) / 2);
    double points = 12;
    setTextFont(points);
    while (points > limit.smallestPoints && page_.textWidth(text) > limitPixels) setTextFont(--points);
    const std::int32_t x = layout_.centredX(page_.textWidth(text));
    if (placing.belowCursor) {
        layout_.moveCursorTwips(static_cast<std::int64_t>(placing.gapTwips));
    } else {
        // Measured from the box's bottom edge, PrintFigTop plus PrintFigHeight, not from the
        // cursor.
        layout_.setCursorPixels(std::int64_t{figure_.PrintFigTop} + figure_.PrintFigHeight +
                                layout_.pixelsDown(placing.gapTwips));
    }
    // The cursor has already moved to the caption's line even when nothing is printed here.
    if (captionChecked && !text.empty()) {
        printLine(x, figure_.PrintFigTop, text);
        if (!valuesChecked) layout_.moveCursorTwips(limit.advanceTwips);
    }
    setTextFont(kTextPoints);
}

void PageComposer::printValuesLine(std::string_view text, bool valuesChecked, ValuesFont font) {
    double points = font.startPoints;
    setTextFont(points);
    while (points > font.smallestPoints && page_.textWidth(text) > font.boxWidthFactor * figure_.PrintFigWidth)
        setTextFont(--points);
    const std::int32_t x = layout_.centredX(page_.textWidth(text));
    // Unchecked, nothing is printed and the cursor does not move.
    if (!valuesChecked) return;
    // The 350-twip gap goes through whole pixels, snapping the twips cursor to that line.
    layout_.setCursorPixels(std::int64_t{figure_.PrintFigTop} + layout_.pixelsDown(350));
    printLine(x, figure_.PrintFigTop, text);
    layout_.moveCursorTwips(1000);
}

void PageComposer::drawFrame(std::int32_t lineWidth, FrameWidth rule) {
    setTextFont(kTextPoints);
    page_.setFillStyle(FillStyle::transparent);
    // Line width 3 gives a pen of 2 by OneLess and 1 by TwoLessAboveTwo; width 5 gives 4 and 3.
    page_.setPenWidth(rule == FrameWidth::OneLess ? std::max(1, lineWidth - 1) : lineWidth > 2 ? lineWidth - 2 : 1);
    const double left = figure_.PrintFigLeft;
    const double top = figure_.PrintFigTop;
    page_.box(left, top, left + figure_.PrintFigWidth, top + figure_.PrintFigHeight, BoxFill::outline,
              colors::black);
    // Afterwards the pen is 1 and the fill solid white, the state later drawing starts from.
    page_.setPenWidth(1);
    page_.setFillStyle(FillStyle::solid);
    page_.setFillColor(colors::white);
}

}  // namespace tessmoor

#include "threebody/lindaro/draw/lindaro_view_figure.h"

#include <array>
#include <limits>

#include "common/core/numbers.h"
#include "threebody/model/extents.h"

namespace threebody {

namespace {

using tessmoor::Canvas;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr ConicLimits kHeliocentricConic{kNoLimit, 15, 0.9, 0.01};
constexpr ConicLimits kPaneConic{kNoLimit, 10, 0.9, 0.01};
constexpr double kFocusFactor = 0.65;

// The titles of a frame's panes: a single-frame window's before the mass ratio, a two-pane
// window's before the ratio of the scales.
struct FrameTitles {
    std::string_view Single, Pane;
};

FrameTitles TitlesOf(PaneFrame frame) {
    switch (frame) {
    case PaneFrame::Heavy:
        return {"Движение в гелиоцентрической системе отсчета (m/M = ", "Движение в гелиоцентрической системе ("};
    case PaneFrame::Light:
        return {"Движение в геоцентрической системе отсчета (m/M = ", "Движение в геоцентрической системе ("};
    case PaneFrame::Centre: break;
    }
    return {"Движение в системе отсчета центра масс (m/M = ", "Движение в системе центра масс ("};
}

// The first pane's title box: its width is round(text width + Margin), or round(text width) +
// Margin; the title is bold when that box, or the rounded text width, is narrower than the
// picture. A second pane's box is text width + SecondMargin, unrounded, in the first pane's
// weight.
struct TitleBoxRule {
    double Margin;
    bool MarginAfterRounding;
    bool BoldWhenTextFits;
    double SecondMargin;
};

constexpr std::array<TitleBoxRule, view::Count> kTitleBoxes{{
    {10, false, false, 0},  // Form_Helio
    {5, false, false, 0},   // Form_Planet
    {20, true, true, 0},    // Form_Cen
    {5, false, false, 3},   // Form_HelCen
    {5, false, false, 3},   // Form_HelGeo
    {10, true, true, 10},   // Form_GeoCen
}};

// The strip the ending's message covers, from Top to Bottom, and where the message starts, in
// lines of the text height TH plus pixels.
struct EndingPlace {
    double TopLines;
    double BottomLines, BottomPixels;
    double TextX;
    double TextLines, TextPixels;
};

constexpr std::array<EndingPlace, view::Count> kEndingPlaces{{
    {0, 1, 3, 0, 0, 0},  // Form_Helio: over the title line, from the left edge
    {0, 1, 3, 3, 0, 0},  // Form_Planet
    {1, 2, 0, 3, 1, 2},  // Form_Cen: on the second line, under the title
    {1, 2, 3, 3, 1, 2},  // Form_HelCen
    {0, 1, 3, 3, 0, 0},  // Form_HelGeo
    {0, 1, 3, 0, 0, 0},  // Form_GeoCen
}};

}  // namespace

LindaroViewFigure::LindaroViewFigure(int viewIndex, std::array<Canvas*, 2> panes, MagnifiedFigures& magnified,
                                     tessmoor::UniformRandom& random, const LindaroState& lindaro)
    : ViewFigure(viewIndex, panes, magnified, random), lindaro_(lindaro) {}

bool LindaroViewFigure::TimeMarksShown(const ThreeBodyState&) const { return IsSet(lindaro_.TimeMarksFlag); }

std::string LindaroViewFigure::PaneTitle(const ThreeBodyState& s, int pane) const {
    const bool comma = s.Print.DecimalCommaFlag;
    if (PaneCount() == 1) {
        return std::string(TitlesOf(FrameOf(0)).Single) + tessmoor::formatNumber(s.MassRatio, "0.00", comma) + ")";
    }
    const float own = PaneScale(Pixels(), Row().Panes[static_cast<std::size_t>(pane)].Scale);
    const float other = PaneScale(Pixels(), Row().Panes[static_cast<std::size_t>(1 - pane)].Scale);
    const char* pattern = Row().Index == view::GeoCen ? "0.00" : "0.0#";
    return std::string(TitlesOf(FrameOf(pane)).Pane) +
           tessmoor::formatNumber(Magnification(own, other), pattern, comma) + " : 1)";
}

void LindaroViewFigure::DrawLightStarBody(Canvas& c, const ThreeBodyState& s, PixelPoint at) const {
    DrawPaneLightStar(c, s, Pixels(), at, nullptr);
}

void LindaroViewFigure::DrawTitleBox(Canvas& c, const ThreeBodyState& s, int pane, const std::string& title,
                                     bool& firstBold) const {
    const TitleBoxRule& rule = kTitleBoxes[static_cast<std::size_t>(Row().Index)];
    double boxWidth = 0;
    if (pane == 0) {
        c.setFontBold(true);
        const double width = c.textWidth(title);
        const std::int32_t rounded = PixelValue(width);
        boxWidth = rule.MarginAfterRounding ? rounded + rule.Margin : PixelValue(width + rule.Margin);
        firstBold = (rule.BoldWhenTextFits ? rounded : boxWidth) < Geometry().Picture.Width;
        c.setFontBold(firstBold);
    } else {
        c.setFontBold(firstBold);
        boxWidth = c.textWidth(title) + rule.SecondMargin;
    }
    DrawTitleStrip(c, s, boxWidth, title);
}

std::optional<std::int32_t> LindaroViewFigure::AxisGapOf(const ThreeBodyState&, int pane) const {
    switch (FrameOf(pane)) {
    case PaneFrame::Heavy: return 2 * Pixels().HeavyDiscRadius;
    case PaneFrame::Light:
        if (Row().Index == view::GeoCen) break;
        return Pixels().LightRingRadius;
    case PaneFrame::Centre: break;
    }
    return std::nullopt;
}

ConicStyle LindaroViewFigure::ConicStyleOf(int pane) const {
    const ConicLimits& limits = Row().Index == view::Helio ? kHeliocentricConic : kPaneConic;
    return {limits, kFocusFactor, Row().Panes[static_cast<std::size_t>(pane)].ConicFocusFilled};
}

std::array<bool, 3> LindaroViewFigure::GrownExtents() const {
    std::array<bool, 3> grown{};
    for (int i = 0; i < PaneCount(); ++i) grown[static_cast<std::size_t>(ExtentsSlot(FrameOf(i)))] = true;
    return grown;
}

ViewFigure::TextStrip LindaroViewFigure::EndingStrip(Canvas& c, int) const {
    const EndingPlace& p = kEndingPlaces[static_cast<std::size_t>(Row().Index)];
    const double line = c.textHeight("R");
    return {p.TopLines * line, p.BottomLines * line + p.BottomPixels, p.TextX, p.TextLines * line + p.TextPixels};
}

tessmoor::Color LindaroViewFigure::EndingDiscOutline(const ThreeBodyState& s) const { return s.PenColor; }

const ViewFigure::EndingTexts& LindaroViewFigure::EndingMessages() const {
    static constexpr EndingTexts kTexts{"Спутник достиг поверхности планеты ...", "Спутник достиг поверхности звезды ...",
                                        "Спутник улетел очень далеко ... "};
    return kTexts;
}

bool LindaroViewFigure::OrbitsReachAuxWindows() const { return true; }

}  // namespace threebody

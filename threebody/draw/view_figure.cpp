/*
 * Implements ViewFigure's scaling entry points and its window-dependent texts and choices. The
 * scaling calls pass the first pane's pixel size, with the window's table row, to the shared
 * fitting functions. Those write into the magnified figures' pixel geometry and into geometry_,
 * and draw nothing. Titles, axis gaps, conic styles and ending strips are chosen from row_.
 * OsculatingArguments prepares the planet's phase point about a frame's star for the orbit
 * drawing.
 */
#include "threebody/draw/view_figure.h"

#include <cmath>
#include <cstdlib>

#include "common/core/numbers.h"
#include "threebody/model/run_clock.h"

namespace threebody {

namespace {

using tessmoor::Canvas;

// Two decimals, with a decimal comma when the print setting asks for one.
std::string MassRatioText(const ThreeBodyState& s) {
    return tessmoor::formatNumber(s.MassRatio, "0.00", s.Print.DecimalCommaFlag);
}

}  // namespace

// The position is kept and the velocity is divided by the square root of the star's share: for
// example, a share of 0.25 doubles vx and vy. The light case is written as !(share > 0.01), so a
// NaN share also gives none.
std::optional<PhasePoint> OsculatingArguments(const ThreeBodyState& s, PaneFrame frame) {
    switch (frame) {
    case PaneFrame::Heavy: {
        const double root = std::sqrt(s.HeavyShare);
        const PhasePoint& q = s.PlanetFromHeavy;
        return PhasePoint{q.x, q.y, q.vx / root, q.vy / root};
    }
    case PaneFrame::Light: {
        if (!(s.LightShare > 0.01)) return std::nullopt;
        const double root = std::sqrt(s.LightShare);
        const Vec2 w = PlanetVelocityFromLight(s);
        return PhasePoint{s.PlanetFromLight.x, s.PlanetFromLight.y, w.x / root, w.y / root};
    }
    case PaneFrame::Centre: break;
    }
    return std::nullopt;
}

ViewFigure::ViewFigure(int viewIndex, std::array<Canvas*, 2> panes, MagnifiedFigures& magnified,
                       tessmoor::UniformRandom& random)
    : row_(ViewRowOf(viewIndex)), panes_(panes), magnified_(magnified), random_(random) {}

// Only pane 0's pixel size is used; a second pane takes its scale through the row's pane entries.
void ViewFigure::DefaultScale(const ThreeBodyState& s) {
    FitDefaultScale(s, Pixels(), geometry_, row_, {Pane(0).pixelWidth(), Pane(0).pixelHeight()});
}

void ViewFigure::ScaleFromExtents(const ThreeBodyState& s) {
    FitScaleToExtents(s, Pixels(), geometry_, row_, {Pane(0).pixelWidth(), Pane(0).pixelHeight()});
}

// The extents fit is taken after a pre-run or after half a revolution (see ChoosesExtentsFit);
// otherwise the default fit.
void ViewFigure::ChooseScale(const ThreeBodyState& s) {
    if (ChoosesExtentsFit(s)) {
        ScaleFromExtents(s);
    } else {
        DefaultScale(s);
    }
}

// Changes only the scales and geometry; nothing is redrawn here.
void ViewFigure::Zoom(const ThreeBodyState& s, ZoomDirection direction) { ZoomScales(s, Pixels(), geometry_, row_, direction); }

// Unlike ChooseScale, only PreRunFlag decides here.
void ViewFigure::RestoreOriginalScale(const ThreeBodyState& s) {
    if (s.PreRunFlag != 0) {
        ScaleFromExtents(s);
    } else {
        DefaultScale(s);
    }
}

void ViewFigure::DrawStarSymbol(Canvas& c, const ThreeBodyState& s, PixelPoint at, const RayLengths& rays) const {
    DrawHeavyStarSymbol(c, s, at, rays, HeavySymbolOf(Pixels()));
}

// The flags are checked light star, heavy star, escape, and the first one set wins. The same flag
// value indexes both HitFlags and the three messages.
std::string ViewFigure::EndingMessage(const ThreeBodyState& s) const {
    for (const int flag : {hit::LightStar, hit::HeavyStar, hit::Escape}) {
        const auto i = static_cast<std::size_t>(flag);
        if (IsSet(s.HitFlags[i])) return std::string(EndingMessages()[i]);
    }
    return {};
}

// A static array, so the returned reference stays valid after the call.
const ViewFigure::EndingTexts& ViewFigure::EndingMessages() const {
    static constexpr EndingTexts kTexts{"Планета упала на поверхность легкой звезды ...",
                                        "Планета упала на поверхность тяжелой звезды ...",
                                        "Планета улетела очень далеко ... "};
    return kTexts;
}

// Cen, Helio and Planet titles carry the mass ratio. The other windows show the ratio of this
// pane's scale to the other pane's; 1 − pane picks the other pane, so only two-pane rows reach the
// second switch.
std::string ViewFigure::PaneTitle(const ThreeBodyState& s, int pane) const {
    switch (row_.Index) {
    case view::Cen: return "Движение в системе отсчета центра масс (m/M = " + MassRatioText(s) + ")";
    case view::Helio: return "Система отсчета тяжелой звезды (m/M = " + MassRatioText(s) + ")";
    case view::Planet: return "Система отсчета легкой звезды (m/M = " + MassRatioText(s) + ")";
    default: break;
    }
    const float own = PaneScale(Pixels(), row_.Panes[static_cast<std::size_t>(pane)].Scale);
    const float other = PaneScale(Pixels(), row_.Panes[static_cast<std::size_t>(1 - pane)].Scale);
    const std::string ratio = tessmoor::formatNumber(Magnification(own, other), "0.0#", s.Print.DecimalCommaFlag);
    switch (FrameOf(pane)) {
    case PaneFrame::Heavy: return "Система отсчета тяжелой звезды (" + ratio + " : 1)";
    case PaneFrame::Light: return "Система отсчета легкой звезды (" + ratio + " : 1)";
    case PaneFrame::Centre: break;
    }
    if (row_.Index == view::GeoCen) return "Движение в системе центра масс (" + ratio + " : 1)";
    return "Система отсчета центра масс (" + ratio + " : 1)";
}

void ViewFigure::DrawLightStarBody(Canvas& c, const ThreeBodyState& s, PixelPoint at) const {
    DrawPaneLightStar(c, s, Pixels(), at, &geometry_.Rays);
}

// Pane 0, and every GeoCen pane, decides bold by whether the bold title plus 5 pixels is narrower
// than the picture; pane 0 stores that decision in firstBold. Any other pane reuses it with 3
// pixels of padding, so it relies on pane 0 being drawn first.
void ViewFigure::DrawTitleBox(Canvas& c, const ThreeBodyState& s, int pane, const std::string& title,
                              bool& firstBold) const {
    const bool ownDecision = pane == 0 || row_.Index == view::GeoCen;
    double boxWidth = 0;
    if (ownDecision) {
        c.setFontBold(true);
        boxWidth = PixelValue(c.textWidth(title) + 5);
        const bool bold = boxWidth < geometry_.Picture.Width;
        if (pane == 0) firstBold = bold;
        c.setFontBold(bold);
    } else {
        c.setFontBold(firstBold);
        boxWidth = c.textWidth(title) + 3;
    }
    DrawTitleStrip(c, s, boxWidth, title);
}

void ViewFigure::DrawTitleStrip(Canvas& c, const ThreeBodyState& s, double boxWidth, const std::string& title) const {
    c.setDrawMode(tessmoor::DrawMode::copy);
    c.box(0, 0, boxWidth, c.textHeight(title) + 3, tessmoor::BoxFill::filled, s.SkyColor);
    c.setForeColor(s.PenColor);
    c.setCurrentPosition(3, 0);
    c.print(title);
}

// The gap is twice the heavy disc radius, or the stored axial ray length.
std::optional<std::int32_t> ViewFigure::AxisGapOf(const ThreeBodyState&, int pane) const {
    switch (row_.Panes[static_cast<std::size_t>(pane)].Gap) {
    case AxisGap::TwiceHeavyDisc: return 2 * Pixels().HeavyDiscRadius;
    case AxisGap::AxialRay: return geometry_.Rays.Axial;
    case AxisGap::None: break;
    }
    return std::nullopt;
}

ConicStyle ViewFigure::ConicStyleOf(int pane) const {
    const PaneLayout& p = row_.Panes[static_cast<std::size_t>(pane)];
    return {p.Conic, 0.5, p.ConicFocusFilled};
}

bool ViewFigure::TimeMarksShown(const ThreeBodyState& s) const { return s.MarksStyle != 0; }

std::array<bool, 3> ViewFigure::GrownExtents() const { return kEveryFrame; }

// The strip runs from the top to one text line, 3 pixels taller except in HelCen, and the message
// starts at (3, 0).
ViewFigure::TextStrip ViewFigure::EndingStrip(Canvas& c, int) const {
    const double lineHeight = c.textHeight("R");
    return {0, row_.Index == view::HelCen ? lineHeight : lineHeight + 3, 3, 0};
}

tessmoor::Color ViewFigure::EndingDiscOutline(const ThreeBodyState& s) const { return s.OutlineColor; }

// True only for one-pane windows.
bool ViewFigure::OrbitsReachAuxWindows() const { return PaneCount() == 1; }

}  // namespace threebody

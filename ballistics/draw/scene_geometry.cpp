/*
 * Computes the pixel geometry of the screen picture and of a page figure from the scene extent.
 * fitBox picks the scale at which the extent fills 90 per cent of the tighter side, and the origin
 * that puts the extent's midpoint at the area's centre. The screen version adds the dial and caps
 * the arrow and mark sizes by the picture's diagonal; the page version sizes them by the figure's
 * shorter side.
 */
#include "ballistics/draw/scene_geometry.h"

#include <algorithm>
#include <cmath>

namespace ballistics {

using tessmoor::nearestInteger;

namespace {

// Scale and origin of a box fitted into 90 per cent of a w x h area (left, top) in the frame
// `portrait`: the upright frame centres (xm, ym) directly, the turned one turns the box a
// quarter turn (model x = -upright y, model y = upright x).
struct Fit {
    float scale;
    float originX, originY;
};

Fit fitBox(double left, double top, double w, double h, const SceneExtent& e, bool portrait) {
    const double dx = e.SpanX, dy = e.SpanY;
    const double xm = (static_cast<double>(e.Right) + e.Left) / 2;
    const double ym = (static_cast<double>(e.Top) + e.Bottom) / 2;
    Fit f{};
    if (portrait) {
        // If the area is relatively wider than the box, the height limits the scale. For an 800 ×
        // 600 area and spans 4 × 2, 1.33 < 2, so the scale is 0.9 × 800 / 4 = 180.
        f.scale = static_cast<float>(w / h > dx / dy ? 0.9 * h / dy : 0.9 * w / dx);
        f.originX = static_cast<float>(left + 0.5 * w - xm * f.scale);
        f.originY = static_cast<float>(top + 0.5 * h + ym * f.scale);
    } else {
        // The turned frame swaps the spans, so the x span lies along the height.
        f.scale = static_cast<float>(w / h > dy / dx ? 0.9 * h / dx : 0.9 * w / dy);
        f.originX = static_cast<float>(left + 0.5 * w + ym * f.scale);
        f.originY = static_cast<float>(top + 0.5 * h + xm * f.scale);
    }
    return f;
}

}  // namespace

void PlaceDial(SceneGeometry& g) {
    // The radius is 5 per cent of the shorter side, and the centre sits 1.6 radii from the right
    // and top edges. For 800 × 600: R = 30, centre (752, 48).
    g.DialRadius = nearestInteger(0.05 * (g.Width >= g.Height ? g.Height : g.Width), kPixelLow, kPixelHigh);
    g.DialCentreX = nearestInteger(g.Width - 1.6 * g.DialRadius, kPixelLow, kPixelHigh);
    g.DialCentreY = nearestInteger(1.6 * g.DialRadius, kPixelLow, kPixelHigh);
}

SceneGeometry FitSceneGeometry(int width, int height, const SceneExtent& extent) {
    SceneGeometry g;
    // The sizes are kept at least 1, so the ratios and divisions below stay finite.
    g.Width = std::max(1, width);
    g.Height = std::max(1, height);
    const double W = g.Width, H = g.Height;
    g.Diagonal = static_cast<float>(std::sqrt(W * W + H * H));
    const double D = g.Diagonal;
    PlaceDial(g);

    const Fit f = fitBox(0, 0, W, H, extent, extent.PortraitLayout);
    g.OrbitScale = f.scale;
    g.OriginX = f.originX;
    g.OriginY = f.originY;
    g.ArrowScale = static_cast<float>((extent.PortraitLayout ? 0.4 * W : 0.3 * D) / extent.SpeedScale);

    // The head length is capped at 10 pixels, and the half-width is a third of it.
    g.ArrowHeadLength = std::min(nearestInteger(0.03 * D, kPixelLow, kPixelHigh), 10);
    g.ArrowHalfWidth = nearestInteger(g.ArrowHeadLength / 3.0, kPixelLow, kPixelHigh);

    // The mark is 0.15 of the scale, held between 0.8 and 1 per cent of the diagonal, then clamped
    // to 4..7. For a diagonal of 1000 and scale 180: 27, cut to 10, then to 7.
    int mark = nearestInteger(0.15 * static_cast<double>(g.OrbitScale), kPixelLow, kPixelHigh);
    if (0.01 * D < mark) mark = nearestInteger(0.01 * D, kPixelLow, kPixelHigh);
    if (0.008 * D > mark) mark = nearestInteger(0.008 * D, kPixelLow, kPixelHigh);
    g.MarkRadius = std::clamp(mark, 4, 7);
    return g;
}

PageGeometry FitPageGeometry(const FigureBox& figure, const SceneExtent& extent) {
    PageGeometry p;
    p.ClipRight = figure.Left + figure.Width;
    p.ClipLeft = figure.Left;
    p.ClipBottom = figure.Top + figure.Height;
    p.ClipTop = figure.Top;
    const double Wp = std::max(1, figure.Width), Hp = std::max(1, figure.Height);
    const Fit f = fitBox(figure.Left, figure.Top, Wp, Hp, extent, extent.PagePortraitLayout);
    p.OrbitScale = f.scale;
    p.OriginX = f.originX;
    p.OriginY = f.originY;
    p.ArrowScale = static_cast<float>((extent.PagePortraitLayout ? 0.4 * Wp : 0.4 * Hp) / extent.SpeedScale);
    // 0.07 × SpeedScale × ArrowScale comes to 0.028 of the figure's side, with no cap.
    p.ArrowHeadLength =
        nearestInteger(0.07 * extent.SpeedScale * static_cast<double>(p.ArrowScale), kPixelLow, kPixelHigh);
    p.ArrowHalfWidth = nearestInteger(p.ArrowHeadLength / 3.0, kPixelLow, kPixelHigh);
    const double m = std::min(Wp, Hp);
    // The page mark stays between 0.3 and 1.3 per cent of the shorter side, without the screen's
    // 4..7 clamp.
    int mark = nearestInteger(0.15 * static_cast<double>(p.OrbitScale), kPixelLow, kPixelHigh);
    if (0.013 * m < mark) mark = nearestInteger(0.013 * m, kPixelLow, kPixelHigh);
    if (0.003 * m > mark) mark = nearestInteger(0.003 * m, kPixelLow, kPixelHigh);
    p.MarkRadius = mark;
    return p;
}

}  // namespace ballistics

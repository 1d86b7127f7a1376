#include "threebody/draw/settings_preview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "threebody/draw/figure_elements.h"

namespace threebody {

using tessmoor::roundToInt16;

namespace {

using tessmoor::Canvas;
using tessmoor::Color;
using tessmoor::DrawMode;
using tessmoor::FillStyle;
using tessmoor::PenStyle;
using tessmoor::rgb;

constexpr Color kAxisColor = rgb(0, 128, 128);
constexpr Color kRadiusLineColor = rgb(192, 192, 192);
constexpr Color kAngleArcColor = rgb(0, 255, 0);
constexpr Color kPlanetArrowColor = rgb(0, 255, 255);
// DrawStarField scatters one pair more than it is given: 31 pairs.
constexpr std::int32_t kStarFieldLastPair = 30;

// The sizes of the symbols that follow from the heavy star's radius t.
struct SymbolSizes {
    std::int32_t t, v, w, B, C, D, F, G, P;
};

SymbolSizes SizesFor(const ThreeBodyState& s, int height) {
    SymbolSizes z{};
    z.t = std::max<std::int32_t>(7, roundToInt16(0.055 * height));
    z.v = roundToInt16(1.4 * z.t);
    z.w = roundToInt16(0.5 * z.v);
    z.B = roundToInt16(0.7 * z.t);  // arrow-head length
    z.C = roundToInt16(0.5 * z.B);  // arrow-head half width
    const std::int32_t d = s.MassRatio <= 1 ? roundToInt16(z.t * std::pow(s.MassRatio, 0.34)) : 0;
    z.D = std::clamp(d, 5, z.t);
    z.F = roundToInt16(1.4 * z.D);
    z.G = roundToInt16(0.7 * z.D);
    z.P = std::clamp<std::int32_t>(roundToInt16(0.5 * z.D), 4, 6);
    return z;
}

// The origin the start is entered about; the heavy star when neither of the others is set.
enum class Origin { Light, Centre, Heavy };

Origin OriginOf(const ThreeBodyState& s) {
    if (IsSet(s.OriginLightFlag)) return Origin::Light;
    if (IsSet(s.OriginCentreFlag)) return Origin::Centre;
    return Origin::Heavy;
}

// A horizontal star arrow from (x, y) to (tip, y); `back` is the side the head lines go to.
void StarArrow(Canvas& c, double x, double y, double tip, double back, const SymbolSizes& z, Color color) {
    c.line(x, y, tip, y, color);
    c.line(tip, y, tip + back, y - z.C, color);
    c.line(tip, y, tip + back, y + z.C, color);
}

// The angle theta (radians from straight up, towards +x) as an arc counter-clockwise on the
// screen between the planet's direction and straight up.
void AngleArc(Canvas& c, double x, double y, double radius, double theta) {
    constexpr double up = kPi / 2;
    if (theta == 0) return;
    c.setDrawMode(DrawMode::exclusiveOr);
    if (theta > 0) {
        double start = up - theta;
        if (theta >= up) start += 2 * kPi;
        c.arc(x, y, radius, start, up, kAngleArcColor);
    } else {
        c.arc(x, y, radius, up, up - theta, kAngleArcColor);
    }
    c.setDrawMode(DrawMode::copy);
}

// The four pieces of a cross from `inner` to `outer` pixels away from (x, y).
void CrossArms(Canvas& c, std::int32_t x, std::int32_t y, std::int32_t outer, std::int32_t inner, Color color) {
    c.line(x - outer, y, x - inner, y, color);
    c.line(x + outer, y, x + inner, y, color);
    c.line(x, y - outer, x, y - inner, color);
    c.line(x, y + outer, x, y + inner, color);
}

// Four diagonal rays from `outer` to `inner` pixels away from (x, y) along both diagonals.
void DiagonalRays(Canvas& c, std::int32_t x, std::int32_t y, std::int32_t outer, std::int32_t inner, Color color) {
    for (const int sx : {1, -1}) {
        for (const int sy : {1, -1}) c.line(x + sx * outer, y + sy * outer, x + sx * inner, y + sy * inner, color);
    }
}

void Disc(Canvas& c, std::int32_t x, std::int32_t y, std::int32_t radius, Color fill, Color outline) {
    c.setFillStyle(FillStyle::solid);
    c.setFillColor(fill);
    c.circle(x, y, radius, outline);
    c.setFillStyle(FillStyle::transparent);
}

// The planet's velocity as an arrow of length L x am in the direction alpha (radians from up,
// towards +x).
void PlanetArrow(Canvas& c, const SettingsPreviewLayout& at, double alpha, double length, double am,
                 const SymbolSizes& z) {
    const double sn = std::sin(alpha), cs = std::cos(alpha);
    const std::int32_t tipX = roundToInt16(at.PlanetX + length * sn * am);
    const std::int32_t tipY = roundToInt16(at.PlanetY - length * cs * am);
    const std::int32_t baseX = roundToInt16(tipX - z.B * sn);
    const std::int32_t baseY = roundToInt16(tipY + z.B * cs);
    const std::int32_t c1X = roundToInt16(baseX - z.C * cs);
    const std::int32_t c1Y = roundToInt16(baseY - z.C * sn);
    const std::int32_t c2X = 2 * baseX - c1X;
    const std::int32_t c2Y = 2 * baseY - c1Y;
    c.setDrawMode(DrawMode::exclusiveOr);
    c.line(at.PlanetX, at.PlanetY, tipX, tipY, kPlanetArrowColor);
    c.line(tipX, tipY, c1X, c1Y, kPlanetArrowColor);
    c.line(tipX, tipY, c2X, c2Y, kPlanetArrowColor);
    c.setDrawMode(DrawMode::copy);
}

}  // namespace

SettingsPreviewLayout LayOutSettingsPreview(const ThreeBodyState& s, int width, int height) {
    const double x = s.TestBodyStart.x, y = s.TestBodyStart.y;
    const double mh = s.HeavyShare, ml = s.LightShare;
    float scale;
    double c;
    if (y > mh) {
        scale = static_cast<float>(0.75 * height / (y + ml));
        c = 0.5 * (y - ml);
    } else if (y < -ml) {
        scale = static_cast<float>(0.75 * height / (mh - y));
        c = 0.5 * (mh + y);
    } else {
        scale = static_cast<float>(0.75 * height);
        c = 0.5 - ml;
    }
    if (std::abs(x) * scale > 0.75 * width) scale = static_cast<float>(0.75 * width / std::abs(x));

    SettingsPreviewLayout at;
    at.PreviewScale = scale;
    at.CentreX = roundToInt16(0.5 * width - 0.5 * x * scale);
    at.CentreY = roundToInt16(0.5 * height + c * scale);
    at.HeavyY = roundToInt16(at.CentreY + ml * scale);
    at.LightY = roundToInt16(at.CentreY - mh * scale);
    at.PlanetX = roundToInt16(at.CentreX + x * scale);
    at.PlanetY = roundToInt16(at.CentreY - y * scale);
    const SymbolSizes z = SizesFor(s, height);
    at.HeavySize = z.t;
    at.LightSize = z.D;
    at.PlanetSize = z.P;
    at.SphereRadius = roundToInt16(s.MassScale * scale);
    return at;
}

SettingsPreviewLayout DrawSettingsPreview(Canvas& c, const ThreeBodyState& s, bool lightBodyRays) {
    const int W = c.pixelWidth(), H = c.pixelHeight();
    const SettingsPreviewLayout at = LayOutSettingsPreview(s, W, H);
    const SymbolSizes z = SizesFor(s, H);
    const double scale = at.PreviewScale;
    const std::int32_t x0 = at.CentreX, y0 = at.CentreY, yh = at.HeavyY, yl = at.LightY;

    c.setScalePixels();
    c.setPenWidth(1);
    c.setPenStyle(PenStyle::solid);
    c.setDrawMode(DrawMode::copy);
    c.setFillStyle(FillStyle::transparent);
    c.line(x0, 0.03 * H, x0, 0.97 * H, kAxisColor);

    // Arrow lengths in pixels per unit speed; shorter when the planet is fast in the
    // centre-of-mass frame, so its arrow stays inside the picture.
    const double centreSpeed = std::hypot(s.TestBodyStart.vx, s.TestBodyStart.vy);
    double am = 0.3 * W;
    if (centreSpeed > 1) am /= centreSpeed;

    const double mh = s.HeavyShare, ml = s.LightShare;
    const FrameStart* start = &s.HeavyFrameStart;
    double arrowLength = centreSpeed;
    switch (OriginOf(s)) {
    case Origin::Light:
        start = &s.LightFrameStart;
        arrowLength = s.InputSpeed;
        c.line(0.03 * W, yl, 0.97 * W, yl, kAxisColor);
        c.line(x0, yl, at.PlanetX, at.PlanetY, kRadiusLineColor);
        StarArrow(c, x0, yh, x0 - s.StarSpeed * am, z.B, z, s.OutlineColor);
        AngleArc(c, x0, yl, 0.5 * start->Distance * scale, start->AngleRadians);
        break;
    case Origin::Centre:
        start = &s.CentreFrameStart;
        c.line(0.03 * W, y0, 0.97 * W, y0, kAxisColor);
        c.line(x0, y0, at.PlanetX, at.PlanetY, kRadiusLineColor);
        StarArrow(c, x0, yl, x0 + s.StarSpeed * mh * am, -z.B, z, s.OutlineColor);
        if (ml > 0.2) StarArrow(c, x0, yh, x0 - s.StarSpeed * ml * am, z.B, z, s.OutlineColor);
        if (start->Distance > 0.01) AngleArc(c, x0, y0, 0.5 * start->Distance * scale, start->AngleRadians);
        break;
    case Origin::Heavy:
        c.line(0.03 * W, yh, 0.97 * W, yh, kAxisColor);
        c.line(x0, yh, at.PlanetX, at.PlanetY, kRadiusLineColor);
        StarArrow(c, x0, yl, x0 + s.StarSpeed * am, -z.B, z, s.OutlineColor);
        AngleArc(c, x0, yh, 0.5 * start->Distance * scale, start->AngleRadians);
        break;
    }
    PlanetArrow(c, at, start->AngleRadians + start->DirectionRadians, arrowLength, am, z);

    // Gaps in the cross arms, so the exclusive-or arms below stand out on any background.
    CrossArms(c, x0, yh, 2 * z.t, z.t, s.SkyColor);
    if (lightBodyRays) CrossArms(c, x0, yl, 2 * z.D, z.t, s.SkyColor);

    c.setDrawMode(DrawMode::exclusiveOr);
    CrossArms(c, x0, yh, 2 * z.t, z.t, s.HeavyStarColor);
    DiagonalRays(c, x0, yh, z.v, z.w, s.HeavyStarColor);
    c.circle(x0, yh, z.t, s.HeavyStarColor);
    c.circle(x0, yh, z.t + 1, s.HeavyStarColor);
    c.circle(x0, yh, roundToInt16(0.75 * z.t), s.HeavyStarColor);
    Disc(c, x0, yh, roundToInt16(0.5 * z.t), s.PlanetColor, s.HeavyStarColor);

    if (lightBodyRays) {
        CrossArms(c, x0, yl, 2 * z.D, z.t, s.OutlineColor);
        DiagonalRays(c, x0, yl, z.F, z.G, s.OutlineColor);
    }
    Disc(c, x0, yl, z.D, s.LightStarColor, s.OutlineColor);
    c.circle(x0, yl, z.D - 1, s.OutlineColor);

    c.circle(at.PlanetX, at.PlanetY, z.P + 1, s.OutlineColor);
    Disc(c, at.PlanetX, at.PlanetY, z.P, s.PlanetColor, s.OutlineColor);
    c.setDrawMode(DrawMode::copy);

    Disc(c, x0, y0, 4, s.SkyColor, s.MarkOutlineColor);
    c.point(x0, y0, s.MarkOutlineColor);

    if (s.MassRatio < 0.25) {
        c.setPenStyle(PenStyle::dashed);
        c.circle(x0, yl, at.SphereRadius, kSphereColor);
        c.setPenStyle(PenStyle::solid);
    }
    return at;
}

void DrawSettingsStarField(Canvas& canvas, tessmoor::UniformRandom& random) {
    canvas.setScalePixels();
    canvas.setDrawMode(DrawMode::copy);
    std::array<Canvas*, 1> pictures{&canvas};
    DrawStarField(pictures, canvas.pixelWidth(), canvas.pixelHeight(), kStarFieldLastPair, random);
}

}  // namespace threebody

#include "planetsystem/draw/input_preview.h"

#include <cmath>
#include <vector>

#include "common/core/model_basics.h"
#include "common/core/numbers.h"

namespace planetsystem {

namespace {

using tessmoor::Canvas;
using tessmoor::Color;

constexpr Color kAxisColour = tessmoor::rgb(0, 128, 128);
constexpr float kTwoPiOver500 = 0.01256637061435916f;

int Round(double x) { return tessmoor::roundToInt16(x); }

void DrawStarField(Canvas& c, const PreviewLayout& l, tessmoor::UniformRandom& random) {
    c.clear();
    for (int n = 0; n < 31; ++n) {
        for (int width : {2, 1}) {
            const double x = random.next() * l.Width;
            const double y = random.next() * l.Height;
            const int r = Round(255 * random.next());
            const int g = Round(255 * random.next());
            const int b = Round(255 * random.next());
            c.setPenWidth(width);
            c.point(x, y, tessmoor::rgb(r, g, b));
        }
    }
    c.setPenWidth(1);
}

void DrawPreviewStarSymbol(Canvas& c, const PreviewLayout& l, const PlanetarySim& s) {
    const int d0 = l.Sizes.StarDisc;
    const double p = l.CentreX, q = l.CentreY;
    const Color white = tessmoor::colors::white;
    c.setFillStyle(tessmoor::FillStyle::transparent);
    c.circle(p, q, d0 + 1, white);
    c.line(p - d0, q, p - 2 * d0, q, white);
    c.line(p, q - d0, p, q - 2 * d0, white);
    c.line(p + d0, q, p + 2 * d0, q, white);
    c.line(p, q + d0, p, q + 2 * d0, white);
    const int outer = l.Sizes.RayOuter;
    const int inner = l.Sizes.RayInner;
    for (const int sx : {-1, 1}) {
        for (const int sy : {-1, 1}) c.line(p + sx * inner, q + sy * inner, p + sx * outer, q + sy * outer, white);
    }
    c.setFillStyle(tessmoor::FillStyle::solid);
    c.setFillColor(s.FillColour[0]);
    c.circle(p, q, d0, white);
    c.setFillStyle(tessmoor::FillStyle::transparent);
}

}  // namespace

PreviewLayout LayoutPreview(const PlanetarySim& s, int width, int height) {
    PreviewLayout l;
    l.Width = width;
    l.Height = height;
    l.CentreX = Round(0.5 * width);
    l.CentreY = Round(0.52 * height);
    std::vector<PreviewBody> planets;
    for (int i = 1; i <= s.PlanetCount; ++i) {
        planets.push_back({s.PlanetInitialConditions[i].Distance, s.BodyMass[i], s.BodyRadius[i]});
    }
    l.Sizes = ComputePreviewSizes(height, s.BodyRadius[0], s.PlanetInputs.StarRadius, planets, s.DiscSizeLimits);
    return l;
}

void DrawPreviewOrbit(Canvas& c, const PreviewLayout& l, const PlanetarySim& s, float x, float y, double vx, double vy) {
    const double cross = x * vy - y * vx;
    const float sigma = cross > 0 ? 1.0f : (cross < 0 ? -1.0f : 0.0f);
    float phi;
    if (y > 0) {
        phi = static_cast<float>(std::atan(x / y));
    } else if (y < 0) {
        phi = static_cast<float>(std::atan(x / y) + tessmoor::kPi);
    } else {
        phi = x > 0 ? 1.5707964f : -1.5707964f;
    }
    const float r = static_cast<float>(std::sqrt(double(x) * x + double(y) * y));
    const float v = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    if (v == 0 || r == 0) return;
    const float d = v * v * r;
    if (!(d < 2)) return;
    const float a = r / (2 - d);
    if (a > 40) return;
    const float f = d - 1;
    const float g = static_cast<float>(sigma * (x * vx + y * vy) / r / v);
    float e = std::sqrt(f * f + (1 - f * f) * g * g);
    if (e > 0.95f) return;
    const float h = std::sqrt(std::max(0.0f, 1 - g * g));
    if (g == 0 && v == static_cast<float>(1 / std::sqrt(double(r)))) e = 0;
    const float apo = a * (1 + e);
    const float peri = a * (1 - e);
    const float p = (1 + e) * peri;
    const float k = h * h - 1 / d;
    // k = 0 puts the planet at an end of the latus rectum: the arctangent's limit, +-pi/2.
    float omega = (g != 0 && h < 1) ? static_cast<float>(std::atan(-h * g / k)) : 0.0f;
    if (k < 0) omega = static_cast<float>(tessmoor::kPi + omega);

    const double scale = l.Sizes.Scale;
    const auto pointAt = [&](float tau) {
        const double rho = p / (1 + e * std::cos(double(tau) + omega));
        return tessmoor::CanvasPoint{l.CentreX + rho * scale * std::sin(phi + double(tau)),
                                     l.CentreY - rho * scale * std::cos(phi + double(tau))};
    };
    tessmoor::CanvasPoint last = pointAt(0);
    c.point(last.x, last.y, s.MarkerLineColour);
    float tau = 0;
    std::vector<tessmoor::CanvasPoint> chords{last};
    for (int j = 1; j <= 500; ++j) {
        tau -= kTwoPiOver500 * sigma;
        chords.push_back(pointAt(tau));
    }
    c.polyline(chords, s.OrbitColour);
    if (e > 0.01f) {
        const double apse = phi - omega;
        const double px = l.CentreX + peri * scale * std::sin(apse), py = l.CentreY - peri * scale * std::cos(apse);
        const double ax = l.CentreX - apo * scale * std::sin(apse), ay = l.CentreY + apo * scale * std::cos(apse);
        const double focus = 2.0 * a * e;
        const double fx = l.CentreX - focus * scale * std::sin(apse), fy = l.CentreY + focus * scale * std::cos(apse);
        // The ring shows the empty focus over the apse line, filled with the preview's black sky,
        // also where the focus falls on an axis.
        c.line(ax, ay, px, py, s.OrbitColour);
        c.setFillStyle(tessmoor::FillStyle::solid);
        c.setFillColor(tessmoor::colors::black);
        c.circle(fx, fy, 3, s.OrbitColour);
        c.setFillStyle(tessmoor::FillStyle::transparent);
    }
}

void RedrawPreview(Canvas& c, const PreviewLayout& l, const PlanetarySim& s, tessmoor::UniformRandom& random) {
    c.setScalePixels();
    c.setDrawMode(tessmoor::DrawMode::copy);
    c.setPenWidth(1);
    c.setBackColor(tessmoor::colors::black);
    if (IsSet(s.StarsFlag)) {
        DrawStarField(c, l, random);
    } else {
        c.clear();
    }
    c.line(0.02 * l.Width, l.CentreY, 0.98 * l.Width, l.CentreY, kAxisColour);
    c.line(l.CentreX, 0.02 * l.Height, l.CentreX, 0.98 * l.Height, kAxisColour);
    DrawPreviewStarSymbol(c, l, s);
    const BodyPhase& star = s.BodyState[0];
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const BodyPhase& b = s.BodyState[i];
        const double divisor = std::sqrt(1 + s.BodyMass[i]);
        const float x = static_cast<float>(b.x - star.x);
        const float y = static_cast<float>(b.y - star.y);
        DrawPreviewOrbit(c, l, s, x, y, (b.vx - star.vx) / divisor, (b.vy - star.vy) / divisor);
        const double px = l.CentreX + x * l.Sizes.Scale;
        const double py = l.CentreY - y * l.Sizes.Scale;
        const int disc = l.Sizes.PlanetDisc[static_cast<std::size_t>(i)];
        c.setFillStyle(tessmoor::FillStyle::solid);
        c.setFillColor(s.FillColour[i]);
        c.circle(px, py, disc, tessmoor::colors::white);
        c.setFillStyle(tessmoor::FillStyle::transparent);
        c.circle(px, py, disc + 1, tessmoor::colors::white);
    }
    const double tw = c.textWidth(kPreviewTitle);
    const double th = c.textHeight(kPreviewTitle);
    c.setFillStyle(tessmoor::FillStyle::solid);
    c.setFillColor(s.SkyColour);
    c.box(0, 0, tw + 3, th + 3, tessmoor::BoxFill::filled, s.SkyColour);
    c.setFillStyle(tessmoor::FillStyle::transparent);
    c.setForeColor(tessmoor::colors::white);
    c.setCurrentPosition(3, 0);
    c.print(kPreviewTitle);
}

}  // namespace planetsystem

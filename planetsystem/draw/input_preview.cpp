/*
 * Lays out and paints the configuration preview in pixels. LayoutPreview fixes the star's pixel
 * and the symbol and disc sizes from the record. RedrawPreview then repaints everything in copy
 * mode: a random star field or a plain black sky, teal axes, the star symbol, each planet's
 * osculating orbit followed by its disc, and the title box last. DrawPreviewOrbit only fills an
 * OrbitPicture with the layout and the fixed preview limits, then hands the drawing to
 * DrawOsculatingOrbit.
 */
#include "planetsystem/draw/input_preview.h"

#include <cmath>
#include <vector>

#include "common/core/model_basics.h"
#include "common/core/numbers.h"
#include "planetsystem/draw/osculating_orbit.h"

namespace planetsystem {

namespace {

using tessmoor::Canvas;
using tessmoor::Color;

constexpr Color kAxisColour = tessmoor::rgb(0, 128, 128);
// The preview's sky is black whatever the view windows' sky.
constexpr Color kPreviewSky = tessmoor::colors::black;

// Draws 62 points in 31 rounds of a 2-pixel point then a 1-pixel one. Each point takes five draws,
// in the order x, y, red, green, blue, so changing that order or the count changes every later
// field drawn from the same generator.
void DrawStarField(Canvas& c, const PreviewLayout& l, tessmoor::UniformRandom& random) {
    c.clear();
    for (int n = 0; n < 31; ++n) {
        for (int width : {2, 1}) {
            const double x = random.next() * l.Width;
            const double y = random.next() * l.Height;
            const int r = tessmoor::roundToInt16(255 * random.next());
            const int g = tessmoor::roundToInt16(255 * random.next());
            const int b = tessmoor::roundToInt16(255 * random.next());
            c.setPenWidth(width);
            c.point(x, y, tessmoor::rgb(r, g, b));
        }
    }
    c.setPenWidth(1);
}

// Draws a ring of radius d0 + 1, then four axial rays from d0 to 2 d0 (d0 = 4 gives rays from 4 to
// 8 pixels). Four diagonal rays follow, from (RayInner, RayInner) to (RayOuter, RayOuter), then
// the disc in the star's fill colour. The outline is always white because the preview sky is
// black.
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
    // Leaves the fill transparent, so the next circle is an outline unless the caller sets solid.
    c.setFillStyle(tessmoor::FillStyle::transparent);
}

}  // namespace

PreviewLayout LayoutPreview(const PlanetarySim& s, int width, int height) {
    PreviewLayout l;
    l.Width = width;
    l.Height = height;
    l.CentreX = tessmoor::roundToInt16(0.5 * width);
    // The star sits a little below the middle: a height of 400 pixels gives CentreY 208.
    l.CentreY = tessmoor::roundToInt16(0.52 * height);
    std::vector<PreviewBody> planets;
    for (int i = 1; i <= s.PlanetCount; ++i) {
        planets.push_back({s.PlanetInitialConditions[i].Distance, s.BodyMass[i], s.BodyRadius[i]});
    }
    // The disc limits follow the record's ScreenWidth, not the picture's width.
    l.Sizes = ComputePreviewSizes(height, s.BodyRadius[0], s.PlanetInputs.StarRadius, planets, DiscLimitsFor(s.ScreenWidth));
    return l;
}

void DrawPreviewOrbit(Canvas& c, const PreviewLayout& l, const PlanetarySim& s, float x, float y, double vx, double vy,
                      const PreviewPixel& pixel) {
    OrbitPicture picture;
    picture.originX = l.CentreX;
    picture.originY = l.CentreY;
    picture.scale = l.Sizes.Scale;
    picture.width = l.Width;
    picture.height = l.Height;
    // These limits are fixed whatever the record's view settings. A positive maxEccentricity makes
    // DrawOsculatingOrbit reject any e above 0.95, not only nearly parabolic orbits.
    picture.maxSemiMajor = 40;
    picture.maxEccentricity = 0.95f;
    picture.orbitColour = s.OrbitColour;
    picture.markerLineColour = s.MarkerLineColour;
    picture.skyColour = kPreviewSky;
    picture.pixel = pixel;
    DrawOsculatingOrbit(c, picture, x, y, vx, vy);
}

void RedrawPreview(Canvas& c, const PreviewLayout& l, const PlanetarySim& s, tessmoor::UniformRandom& random,
                   const PreviewPixel& pixel) {
    c.setScalePixels();
    c.setDrawMode(tessmoor::DrawMode::copy);
    c.setPenWidth(1);
    c.setBackColor(kPreviewSky);
    if (IsSet(s.StarsFlag)) {
        DrawStarField(c, l, random);
    } else {
        c.clear();
    }
    c.line(0.02 * l.Width, l.CentreY, 0.98 * l.Width, l.CentreY, kAxisColour);
    c.line(l.CentreX, 0.02 * l.Height, l.CentreX, 0.98 * l.Height, kAxisColour);
    DrawPreviewStarSymbol(c, l, s);
    const PhasePoint& star = s.BodyState[0];
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const PhasePoint& b = s.BodyState[i];
        // The star's mass counts as 1 here, whereas DrawPaneOrbits uses BodyMass[0]; m = 0.001
        // gives a divisor of about 1.0005.
        const double divisor = std::sqrt(1 + s.BodyMass[i]);
        const float x = static_cast<float>(b.x - star.x);
        const float y = static_cast<float>(b.y - star.y);
        // Resetting the fill to the sky before each orbit keeps the focus ring from taking the
        // previous planet's disc colour when the pixel reader is absent or the focus lies outside
        // the picture.
        c.setFillColor(kPreviewSky);
        DrawPreviewOrbit(c, l, s, x, y, (b.vx - star.vx) / divisor, (b.vy - star.vy) / divisor, pixel);
        const double px = l.CentreX + x * l.Sizes.Scale;
        // Pixel y grows downward, so a planet 1 AU along +y at scale 50 lands 50 pixels above the
        // centre.
        const double py = l.CentreY - y * l.Sizes.Scale;
        const int disc = l.Sizes.PlanetDisc[static_cast<std::size_t>(i)];
        c.setFillStyle(tessmoor::FillStyle::solid);
        c.setFillColor(s.FillColour[i]);
        c.circle(px, py, disc, tessmoor::colors::white);
        c.setFillStyle(tessmoor::FillStyle::transparent);
        c.circle(px, py, disc + 1, tessmoor::colors::white);
    }
    // The title box is the text's size plus 3 pixels, filled with the record's SkyColour rather
    // than the preview's black.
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

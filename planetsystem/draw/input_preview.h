#pragma once
// The configuration panel's preview: the star, every listed planet at its start with its
// osculating orbit about the star, the axes and the title, drawn on any canvas in pixels.

#include <functional>
#include <optional>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "planetsystem/model/input_panel_rules.h"
#include "planetsystem/model/planetary_sim.h"

namespace planetsystem {

struct PreviewLayout {
    int Width = 0, Height = 0;            // the picture, pixels
    int CentreX = 0, CentreY = 0;         // the star: round(0.5 W), round(0.52 H)
    PreviewSizes Sizes;
};

// The layout of a picture of `width` x `height` pixels for the listed planets.
PreviewLayout LayoutPreview(const PlanetarySim& s, int width, int height);

inline constexpr char kPreviewTitle[] = "Начальная конфигурация планет";

// The colour of a preview pixel; nothing outside the picture.
using PreviewPixel = std::function<std::optional<tessmoor::Color>(int, int)>;

// DrawPreviewOrbit: the osculating conic of a planet at (x, y) AU from the star, its velocity
// relative to the star over sqrt(1 + m), about the picture's centre; single precision as the
// view windows draw it. Nothing for a planet at rest, an unbound one (v^2 r >= 2), a semi-major
// axis above 40 AU or an eccentricity above 0.95; an apse line and a ring at the empty focus
// when e > 0.01. The ring takes the colour `pixel` reads under the focus (the sky's where an
// axis passes), or keeps the fill colour it finds when there is no reader or the focus lies
// outside the picture.
void DrawPreviewOrbit(tessmoor::Canvas& picture, const PreviewLayout& layout, const PlanetarySim& s, float x, float y,
                      double vx, double vy, const PreviewPixel& pixel = {});

// RedrawPreview: star field (or a clear sky), axes, the star symbol, per planet its conic and its
// disc, and the title. Each orbit's focus ring starts from the sky's colour, never from the
// disc drawn before it, and takes what `pixel` reads under the focus.
void RedrawPreview(tessmoor::Canvas& picture, const PreviewLayout& layout, const PlanetarySim& s,
                   tessmoor::UniformRandom& random, const PreviewPixel& pixel = {});

}  // namespace planetsystem

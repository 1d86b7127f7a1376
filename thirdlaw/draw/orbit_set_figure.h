#pragma once
// The picture of an orbit-set window: stars, the sun and its axes, the predicted orbits, the
// rings and velocity arrows at the starts, the moving markers with their traces, time marks,
// and the discs a sequential revolution leaves behind.
//
// Moving markers are drawn with the exclusive-or pen, so that drawing one again at the same
// place removes it; everything that stays is drawn with the copy pen. The scene remembers
// where each marker was drawn last, and whether the markers are on the picture at all, so that
// a redraw of the markers never leaves a ghost where none was.

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "thirdlaw/draw/orbit_set_geometry.h"
#include "thirdlaw/draw/orbit_set_palette.h"
#include "thirdlaw/model/orbit_set_run.h"

namespace thirdlaw {

struct PixelPos {
    std::int16_t x = 0, y = 0;
    friend bool operator==(PixelPos, PixelPos) = default;
};

struct OrbitSetScene {
    OrbitSetKind Kind = OrbitSetKind::CPsim;
    OrbitSetGeometry Geometry;
    OrbitSetPalette Palette = PaletteOf(OrbitSetKind::CPsim, true);
    MarkerStyle Style;
    tessmoor::Color BodyFill, ReferenceFill;
    tessmoor::Color RunTrace;  // the trace of a sequential run's orbit

    // The options the picture follows (the program's shared flags and the window's width).
    tessmoor::Flag TracesFlag = tessmoor::kTrue;
    tessmoor::Flag BrightPointFlag = tessmoor::kFalse;
    int LineWidth = 1;

    std::vector<PixelPos> Current, Previous;  // one per body of the run
    PixelPos ReferenceCurrent, ReferencePrevious;
    bool MarkersShown = false;
};

PixelPos ScreenPointOf(const OrbitSetGeometry& g, double x, double y);

// The palette for the sky.
void ApplySkyColors(OrbitSetScene& scene, bool darkSky);
// The marker radius and fills from the bright-point flag.
void ApplyMarkerStyle(OrbitSetScene& scene);

// The full redraw's picture: stars (or a clear), the scale fitted to the list, the sun and
// axes, and the predicted orbits when the run's option is on.
void DrawOrbitSetBackground(tessmoor::Canvas& c, OrbitSetScene& scene, const OrbitSetRun& run, bool stars,
                            std::int64_t starPairs, tessmoor::UniformRandom& random);
void DrawSunAndAxes(tessmoor::Canvas& c, const OrbitSetScene& scene);
void DrawPredictedOrbits(tessmoor::Canvas& c, const OrbitSetScene& scene, const OrbitSetRun& run);
// Clears the picture and scatters pairs + 1 pairs of stars (a dot of 2, then a dot of 1).
void DrawStarField(tessmoor::Canvas& c, std::int64_t pairs, tessmoor::UniformRandom& random);

// The picture part of a setup, after the model's: the markers of the run left taken off, their
// positions at the starts, the rings and the velocity arrows. A running window gets its markers at once, so the next frame finds
// them where it removes them.
void DrawSetupFigures(tessmoor::Canvas& c, OrbitSetScene& scene, const OrbitSetRun& run);

// The markers of every body of the run and of the reference body at their current positions,
// exclusive-or: Go draws them; a second call removes them.
void ToggleMarkers(tessmoor::Canvas& c, OrbitSetScene& scene);

// The bright-point option: the markers (where shown) in the old style removed, the style
// changed, the markers drawn in the new one.
void SwitchBrightPoint(tessmoor::Canvas& c, OrbitSetScene& scene, bool brightPoint);

// The picture a run's tick draws into: time marks where they fall, each frame once, and at the
// end of a sequential revolution the closed orbit's discs and the next orbit's setup figures.
class OrbitSetPicture final : public OrbitSetSink {
public:
    OrbitSetPicture(tessmoor::Canvas& canvas, OrbitSetScene& scene, const OrbitSetRun& run)
        : canvas_(canvas), scene_(scene), run_(run) {}

    void timeMarks() override;
    void frame() override;
    void revolutionClosed() override;
    void nextOrbitReady() override;

private:
    tessmoor::Canvas& canvas_;
    OrbitSetScene& scene_;
    const OrbitSetRun& run_;
};

// The text of the circular example: the radii of the orbits over their periods, the reference
// circle first.
void DrawRatioLabels(tessmoor::Canvas& c, const OrbitSetScene& scene, const OrbitList& list, bool decimalComma);

}  // namespace thirdlaw

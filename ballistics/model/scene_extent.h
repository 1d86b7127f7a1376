#pragma once
// How far the launches' drag-free trajectories reach, and what follows from it for the run:
// the scene box in the upright frame (planet radii), the escape radius, the longest and shortest
// period (which the step counts read), whether the launches form an envelope family, and which
// frame the screen and the page use. Pixels are the picture's (ballistics/draw/scene_geometry.h).

#include "ballistics/model/ballistic_state.h"

namespace ballistics {

struct SceneExtent {
    bool EnvelopeCase = false;
    double LongestPeriod = 0.01;
    double ShortestPeriod = 10;
    // Right, top, left and bottom edges of the scene box in the upright frame.
    float Right = 0.1f, Top = 0.1f, Left = -0.1f, Bottom = -0.1f;
    // The box's spans; a span of exactly 0 is taken as 0.1.
    float SpanX = 0.2f, SpanY = 0.2f;
    // Beyond this distance from the centre a body has escaped: 1.5 box diagonals, at least 3.
    float EscapeRadius = 3;
    // The fastest launch speed considered, for the velocity arrows; 1 when none was.
    double SpeedScale = 1;
    bool PortraitLayout = false;      // the screen uses the upright frame
    bool PagePortraitLayout = false;  // the printed figure does
};

// The scene of the launch list (or of the launch the scale is fitted to) for a picture of
// `pictureWidth` x `pictureHeight` pixels and a printed figure of `figureWidth` x `figureHeight`.
// An envelope family is boxed by its envelope and the planet's centre; otherwise each bound
// launch widens the box by its conic from the launch point on until it dips below r = 0.93,
// a vertical one by the top of its fall line, and escaping launches (a >= 64) not at all.
SceneExtent ComputeSceneExtent(const BallisticModel& model, double pictureWidth, double pictureHeight,
                               double figureWidth, double figureHeight);

// Writes what the run reads of the extent into the model: the envelope flag, the periods, the
// escape radius and the screen's frame.
void ApplySceneExtent(BallisticModel& model, const SceneExtent& extent);

// The frame of a picture of `width` x `height` for the box's spans: upright when the longer
// span lies along the picture's longer side; equal sides give the turned frame.
bool ChoosePortrait(float spanX, float spanY, double width, double height);

}  // namespace ballistics

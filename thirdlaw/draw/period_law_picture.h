#pragma once
// The main window's picture: star field, sun and axes, the reference circle and the predicted
// orbit, the start ring with the velocity arrow, the two moving bodies with their traces, and
// the time marks. Moving markers are drawn with the exclusive-or pen, so drawing one a second
// time at the same place removes it; everything that stays is drawn with the copy pen.
//
// The picture keeps track of whether the markers stand on it, so that a marker is only ever
// removed where it was drawn (a reset of a running window draws them anew; the bright-point
// option of a ready window has none to swap).

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "thirdlaw/draw/period_law_geometry.h"
#include "thirdlaw/model/period_law_run.h"

namespace thirdlaw {

class PeriodLawPicture final : public PeriodLawSink {
public:
    PeriodLawPicture(tessmoor::Canvas& canvas, const PeriodLawWindowState& state, const PeriodLawShared& shared);

    const PeriodLawGeometry& geometry() const { return geometry_; }
    const PeriodLawPalette& palette() const { return palette_; }
    ScreenPoint planetPosition() const { return planetNow_; }
    ScreenPoint referencePosition() const { return referenceNow_; }
    // The markers were drawn at the start and no frame has moved them yet.
    bool startMarkersDrawn() const { return startMarkersDrawn_; }

    // The palette of the shared dark-sky flag.
    void ApplySkyColors();
    // Scale and sizes for the canvas's current size and the last reset.
    void FitScale();

    // The picture of a reset: stars (`starPairs` + 1 pairs from `random`) or a clear picture,
    // sun and axes, predicted orbits, the start ring and the velocity arrow. No markers.
    void DrawStartState(tessmoor::UniformRandom& random, int starPairs);
    void DrawStarField(tessmoor::UniformRandom& random, int starPairs);
    void DrawPredictedOrbits();
    // Both markers at their current positions (Go, before the first step of a revolution).
    void DrawStartMarkers();
    // The bright-point option: the markers that stand are swapped to the new style.
    void SwapMarkerStyle(bool brightPoint);

    void bodiesStep() override;
    void timeMark() override;
    void endRevolutionMarker() override;

private:
    ScreenPoint planetScreenPoint() const;
    ScreenPoint referenceScreenPoint() const;
    void markerStyle(bool brightPoint);
    // A marker with the exclusive-or pen: drawing it twice at one point removes it.
    void xorMarker(ScreenPoint at, Color fill);
    void paintMarker(ScreenPoint at, Color fill);
    void marker(ScreenPoint at, Color fill);
    void disc(ScreenPoint at, int radius, Color fill, Color edge);
    void drawVelocityArrow(ScreenPoint start);

    tessmoor::Canvas& canvas_;
    const PeriodLawWindowState& state_;
    const PeriodLawShared& shared_;
    PeriodLawPalette palette_;
    PeriodLawGeometry geometry_;
    bool brightPoint_ = false;
    Color planetFill_{};
    Color referenceFill_{};
    ScreenPoint planetNow_, planetBefore_, referenceNow_, referenceBefore_;
    bool markersShown_ = false;
    bool startMarkersDrawn_ = false;
};

// Star pairs of a window of the given outer size on a screen of the given width, all in twips:
// CInt(50 (width + height) / screen width).
int StarPairsFor(double windowWidthTwips, double windowHeightTwips, double screenWidthTwips);

}  // namespace thirdlaw

#pragma once
// The picture of the relative-motion window: the ship as seen from the station, in a frame that
// turns with the station. The station stands still, the Earth's centre lies straight below it,
//   xi  = (x - sin phi) cos phi - (y - cos phi) sin phi   (ahead of the station),
//   eta = (x - sin phi) sin phi + (y - cos phi) cos phi   (away from the Earth),
// and the ship's marker moves by (xi, eta) from the station's.

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "maneuvers/draw/maneuver_geometry.h"
#include "maneuvers/draw/maneuver_palette.h"
#include "maneuvers/draw/picture_parts.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

class RelativePicture {
public:
    explicit RelativePicture(tessmoor::Canvas& canvas) : canvas_(canvas) {}

    // The scale and the sizes the picture draws with; the marker sizes and the arrow scale are
    // the main picture's.
    void setGeometry(const RelativeGeometry& g, const MarkerSizes& sizes) {
        g_ = g;
        sizes_ = sizes;
    }
    void setPalette(const ManeuverPalette& p) { palette_ = p; }
    const RelativeGeometry& geometry() const { return g_; }

    // Stars (`starPairs` pairs; none for a plain sky), the Earth with its turning arrow, the
    // atmosphere, the axes, the trace of the last period, the station and the ship.
    void redraw(const ManeuverShared& s, tessmoor::UniformRandom& random, int starPairs, int traceWidth);
    // The ship moved: its marker, and its trace when traces are on.
    void step(const ManeuverShared& s, int traceWidth);
    // The impulse arrow turned into the station's frame, then the impulse mark (none while the
    // ship sits on the station).
    void impulse(const ManeuverShared& s, const ImpulseEvent& e);
    void timeMark(const ManeuverShared& s);
    void landed(const ManeuverShared& s);

    tessmoor::CanvasPoint shipPoint() const { return ship_; }

private:
    MarkerLook shipLook(const ManeuverShared& s) const;
    void moveShip(const ManeuverShared& s);

    tessmoor::Canvas& canvas_;
    RelativeGeometry g_;
    MarkerSizes sizes_;
    ManeuverPalette palette_ = SkyPalette(true);
    tessmoor::CanvasPoint ship_{};
    tessmoor::CanvasPoint previous_{};
};

}  // namespace maneuvers

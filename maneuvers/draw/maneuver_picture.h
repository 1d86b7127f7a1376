#pragma once
// The orbit picture of pellizo's main window: the Earth, the atmosphere, the station's orbit,
// the station and the ship as markers with their traces, velocity and impulse arrows, the
// osculating orbit after an impulse, time marks, a small clock and the status line.
// It draws from the record and never writes it.

#include <string>

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "maneuvers/draw/maneuver_geometry.h"
#include "maneuvers/draw/maneuver_palette.h"
#include "maneuvers/draw/picture_parts.h"
#include "maneuvers/draw/ship_conic.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

class ManeuverPicture {
public:
    explicit ManeuverPicture(tessmoor::Canvas& canvas) : canvas_(canvas) {}

    void setGeometry(const MainGeometry& g) { g_ = g; }
    const MainGeometry& geometry() const { return g_; }
    void setPalette(const ManeuverPalette& p) { palette_ = p; }
    const ManeuverPalette& palette() const { return palette_; }
    tessmoor::Canvas& canvas() { return canvas_; }

    // The whole picture: stars (`starPairs` pairs; none for a plain sky), the background, the
    // last period's trace, the markers and the status line.
    void redraw(const ManeuverShared& s, tessmoor::UniformRandom& random, int starPairs, int traceWidth,
                const std::string& statusText);
    // The ship and the station moved: the markers, and the traces when they are on.
    void step(const ManeuverShared& s, int traceWidth);
    // The clock hand follows DialAngle.
    void clockHand(const ManeuverShared& s);
    // An impulse: the old velocity and the impulse as arrows (when larger than 0.06), the new
    // velocity, the osculating orbit (theory on, impulse below 1), the impulse mark. Returns the
    // conic drawn, if any.
    std::optional<ShipConic> impulse(const ManeuverShared& s, const ImpulseEvent& e);
    // The present osculating orbit; none when the ship's orbit gets none.
    std::optional<ShipConic> osculatingOrbit(const ManeuverShared& s);
    void timeMarks(const ManeuverShared& s);
    void landed(const ManeuverShared& s);
    // The status line at the top left, over the previous one.
    void statusLine(const std::string& text);

    const std::string& statusText() const { return statusText_; }
    tessmoor::CanvasPoint shipPoint() const { return ship_; }
    tessmoor::CanvasPoint stationPoint() const { return station_; }

private:
    void background(const ManeuverShared& s);
    void markers(const ManeuverShared& s);
    void placeBodies(const ManeuverShared& s);
    tessmoor::CanvasPoint handEnd(double dialAngle) const;

    tessmoor::Canvas& canvas_;
    MainGeometry g_;
    ManeuverPalette palette_ = SkyPalette(true);
    tessmoor::CanvasPoint ship_{}, shipBefore_{}, station_{}, stationBefore_{};
    tessmoor::CanvasPoint hand_{};
    double statusWidth_ = 0, statusHeight_ = 0;
    std::string statusText_;
};

inline const tessmoor::FontChoice kStatusFont{"MS Sans Serif", 8.25, false};

}  // namespace maneuvers

#pragma once
// The printed figure of a recorded stretch of a flight, in printer pixels: one or two pictures in
// the figure box (the inertial one about the Earth's centre and the one relative to the station),
// their background, and, as the sink of the printer's replay, the tracks from the marked start
// step on with the impulse arrows, osculating orbits and time marks of the whole replay.
//
//   inertial: (OriginX + x s, OriginY - y s);  relative: (RelOriginX + xi s', RelOriginY - (eta + 1) s')

#include <cstdint>

#include "common/core/canvas.h"
#include "common/draw/figure_elements.h"
#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

// What the page asks of the figure: the figure box, the pen and which pictures are printed.
struct PrintFigureBox {
    double Left = 0, Top = 0, Width = 1, Height = 1;  // printer pixels
    int LineWidth = 2;
    bool Inertial = true;
    bool Relative = false;
    bool Frame = false;
};

struct PrintLayoutValues {
    double InertialScale = 1, RelativeScale = 1;
    double OriginX = 0, OriginY = 0, RelOriginX = 0, RelOriginY = 0;
    double ArrowScale = 0;
    double EarthRadiusPx = 0, RelEarthRadiusPx = 0;
    double StationRadius = 0, ShipRadius = 0;
    int ArrowHead = 0, ArrowHalfWidth = 0;
};

// The scales, origins and sizes from the recorded print extents: each picture's framed box (the
// extents grown by a tenth on each side) fills 90 % of the figure, or of its half when both are
// printed side by side, the inertial picture left and the relative one right.
PrintLayoutValues LayoutPrintedFlight(const PrintFigureBox& box, const ManeuverShared& s);

class FlightPrint final : public ManeuverSink {
public:
    FlightPrint(tessmoor::Canvas& page, const ManeuverShared& s, const PrintFigureBox& box, std::int32_t startStep);

    const PrintLayoutValues& layout() const { return v_; }
    // The inertial picture's box: the recorded extents grown by a tenth on each side, inside the
    // figure's box, in printer pixels; its frame runs along it. Nothing of the inertial picture is
    // drawn outside it.
    const tessmoor::PixelBox& inertialBox() const { return inertialBox_; }
    // The relative picture's box, grown alike from the recorded relative extents and framed alike;
    // the impulse arrows of that picture stay inside it.
    const tessmoor::PixelBox& relativeBox() const { return relativeBox_; }

    // Axes, the station's orbit, the atmosphere, the Earth's rings, the station's start point and
    // the frames; the bodies' first points.
    void background();

    // The replay's sink.
    void impulse(const ImpulseEvent& e) override;
    void bodiesStep() override;
    void landed() override;
    void timeMarks() override;

private:
    tessmoor::CanvasPoint inertial(double x, double y) const;
    tessmoor::CanvasPoint relative(double xi, double eta) const;
    void placeBodies();
    void osculatingOrbit();
    void inertialBackground();
    void relativeBackground();
    bool recording() const { return s_.StepCount >= startStep_; }

    tessmoor::Canvas& page_;
    const ManeuverShared& s_;
    PrintFigureBox box_;
    std::int32_t startStep_;
    PrintLayoutValues v_;
    tessmoor::PixelBox inertialBox_;
    tessmoor::PixelBox relativeBox_;
    tessmoor::CanvasPoint station_{}, ship_{}, shipRel_{};
    tessmoor::CanvasPoint stationBefore_{}, shipBefore_{}, shipRelBefore_{};
};

}  // namespace maneuvers

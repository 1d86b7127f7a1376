#pragma once
// Where pellizo's pictures put things, in pixels: the scale and origin of the main picture (the
// Earth's centre at the origin, y up) and of the relative picture (the station fixed, the
// Earth's centre straight below it), the marker and arrow sizes, and the clock.
//
//   main:     pixel = (OriginX + x s, OriginY - y s)
//   relative: pixel = (OriginX + xi s, OriginY - (eta + 1) s), the station at (OriginX, OriginY - s)

#include "common/core/canvas.h"
#include "maneuvers/model/maneuver_state.h"

namespace maneuvers {

struct MarkerSizes {
    int StationMarkRadius = 5, ShipMarkRadius = 4;      // base radii; the time marks use them
    int StationMarkerRadius = 5, ShipMarkerRadius = 4;  // the moving markers (0.75 with the bright point)
    int StationRingRadius = 6, ShipRingRadius = 5;      // the rings round the markers
    float ArrowScale = 0;                               // pixels per unit of speed
    int ArrowHead = 0, ArrowHalfWidth = 0;
};

struct MainGeometry {
    int Width = 1, Height = 1;
    float Scale = 1;  // pixels per orbit unit
    float OriginX = 0, OriginY = 0;
    float EarthRadiusPx = 0;
    float ShownRadius = 1;  // (1 + MaxHeight)/(1 + h0), what the default scale shows
    bool FromExtents = false;  // fitted to the extents; else the default scale
    MarkerSizes Sizes;
    int DialRadius = 0, DialCenterX = 0, DialCenterY = 0;

    tessmoor::CanvasPoint ToPoint(double x, double y) const;
};

// 0.4 min(w, h)/ShownRadius about the picture's centre.
MainGeometry DefaultMainScale(int width, int height, const ManeuverShared& s);
// The extents filled to 0.9 of the picture.
MainGeometry MainScaleFromExtents(int width, int height, const ManeuverShared& s);
// The marker, ring and arrow sizes for a scale (station height in pixels from it), with the
// bright point's smaller markers.
MarkerSizes MarkerSizesFor(float scale, float earthRadiusPx, int width, bool brightPoint);

struct RelativeGeometry {
    int Width = 1, Height = 1;
    float Scale = 1;
    float OriginX = 0, OriginY = 0;
    float EarthRadiusPx = 0;
    bool FromExtents = false;  // fitted to the extents (global view); else a default scale

    tessmoor::CanvasPoint ToPoint(double xi, double eta) const;
    tessmoor::CanvasPoint Station() const { return ToPoint(0, 0); }
};

// RelShownRadius: (1 + MaxHeight)/(1 + h0) as at start-up, never recomputed.
// Local view: 0.5 height/h0 with the ship at the centre; global: 0.4 of the smaller side over
// RelShownRadius about the centre.
RelativeGeometry RelativeScaleDefault(int width, int height, const ManeuverShared& s, double relShownRadius);
// The global view's default scale, whichever view is chosen.
RelativeGeometry RelativeScaleGlobalDefault(int width, int height, const ManeuverShared& s, double relShownRadius);
// Global view: the relative extents filled to 0.9; local view: the default scale.
RelativeGeometry RelativeScaleFromExtents(int width, int height, const ManeuverShared& s, double relShownRadius);

// A picture at the scale and origin it has, with the Earth (and the main picture's markers) of
// the record: a restart may fly another station height or the bright point's smaller markers,
// and the picture keeps its scale through it.
MainGeometry KeepingScale(MainGeometry g, const ManeuverShared& s);
RelativeGeometry KeepingScale(RelativeGeometry g, const ManeuverShared& s);

// The extents whose fit shows a picture again as it stands, at any size of the picture: the square
// about the point at the picture's centre with the side 0.9 min(w, h)/scale. The default scale
// shows the square of half side 1.125 ShownRadius about the Earth's centre.
PlaneExtents ExtentsShowing(const MainGeometry& g);
PlaneExtents ExtentsShowing(const RelativeGeometry& g);

// Whether two placings of a picture put every point at the same pixel: the same scale and origin.
template <class Geometry>
bool SamePlacing(const Geometry& a, const Geometry& b) {
    return a.Scale == b.Scale && a.OriginX == b.OriginX && a.OriginY == b.OriginY;
}

// The pairs of stars of a picture: n + 1 with n = nearest(120 picture width/screen width).
int StarPairs(int pictureWidth, int screenWidth);

}  // namespace maneuvers

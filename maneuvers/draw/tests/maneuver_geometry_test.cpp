/*
 * Checks how the main and relative pictures get their scale, origin and marker sizes from the
 * window size and the flight state. Each geometry is built in one of two ways: from a default
 * share of the window's smaller side, or by fitting stored plane extents into nine tenths of the
 * window. Marker sizes are worked out from the scale and the Earth's pixel radius, and then
 * clamped to fixed limits. The last test checks that extents taken from one geometry with
 * ExtentsShowing give the same picture back, both at the size they were taken at and at another
 * size.
 */
#include "maneuvers/draw/maneuver_geometry.h"

#include <gtest/gtest.h>

#include "maneuvers/model/maneuver_list.h"

namespace maneuvers {
namespace {

// The default flight, with the maneuver list loaded; tests change a copy of it when they need
// other heights or flags.
ManeuverShared DefaultFlight() {
    ManeuverShared s;
    LoadDefaultManeuvers(s);
    return s;
}

// With the default station height, 76.4 is half of 152.8, so the Earth's radius is 0.5 in the
// scale's units; the origin sits at the window's centre.
TEST(MainScale, DefaultScaleOfA400PixelSquareShowsTheWorkedSizes) {
    const ManeuverShared s = DefaultFlight();
    const MainGeometry g = DefaultMainScale(400, 400, s);
    // ShownRadius 2.094/2 = 1.047; 0.4 x 400/1.047.
    EXPECT_NEAR(g.ShownRadius, 1.047, 1e-6);
    EXPECT_NEAR(g.Scale, 152.8, 0.05);
    EXPECT_NEAR(g.EarthRadiusPx, 76.4, 0.05);
    EXPECT_FLOAT_EQ(g.OriginX, 200);
    EXPECT_FLOAT_EQ(g.OriginY, 200);
    // 0.02 x 400 = 8 beats 0.07 x 76.4 = 5.3; 0.015 x 400 = 6 beats 3.8.
    EXPECT_EQ(g.Sizes.StationMarkRadius, 8);
    EXPECT_EQ(g.Sizes.ShipMarkRadius, 6);
    EXPECT_EQ(g.Sizes.StationRingRadius, 9);
    EXPECT_EQ(g.Sizes.ArrowHead, 12);
    EXPECT_EQ(g.Sizes.ArrowHalfWidth, 4);
    EXPECT_FLOAT_EQ(g.Sizes.ArrowScale, 120);
    // The clock: a = 20 at (400 - 32, 32).
    EXPECT_EQ(g.DialRadius, 20);
    EXPECT_EQ(g.DialCenterX, 368);
    EXPECT_EQ(g.DialCenterY, 32);
}

// Three quarters of the base sizes: the ship's 6 gives 4.5, which rounds to the even 4, and the
// station's 8 gives exactly 6.
TEST(MainScale, TheBrightPointShrinksTheMovingMarkersToThreeQuarters) {
    ManeuverShared s = DefaultFlight();
    s.BrightPointFlag = tessmoor::kTrue;
    const MarkerSizes m = DefaultMainScale(400, 400, s).Sizes;
    EXPECT_EQ(m.ShipMarkerRadius, 4);  // 4.5 to the even neighbour
    EXPECT_EQ(m.StationMarkerRadius, 6);
    EXPECT_EQ(m.ShipMarkRadius, 6);  // the time marks keep the base radius
}

// The station stands one unit from the Earth's centre, so its height above the ground in pixels is
// scale minus earthPx; in the second case that is 206 - 200 = 6.
TEST(MainScale, MarkersStayBetweenTheirLimitsAndBelowTheStationsHeight) {
    struct Case {
        const char* name;
        float scale, earthPx;
        int width;
        int station, ship;
    };
    const Case cases[] = {
        {"a huge Earth holds the station at 12, the ship at 8", 5000, 4000, 400, 12, 8},
        {"a low station: 0.9 and 0.7 of its 6 pixel height, then the limits", 206, 200, 100, 5, 4},
        {"a tiny picture takes the least sizes", 20, 10, 50, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MarkerSizes m = MarkerSizesFor(c.scale, c.earthPx, c.width, false);
        EXPECT_EQ(m.StationMarkRadius, c.station);
        EXPECT_EQ(m.ShipMarkRadius, c.ship);
    }
}

// The larger span, 3.17 in y, sets the scale, about 113.6 px per unit; the origin then moves so
// that the centre of the extents lands at the centre of the picture.
TEST(MainScale, TheDefaultFlightsExtentsFillNineTenthsOfThePicture) {
    const ManeuverShared s = DefaultFlight();
    const MainGeometry g = MainScaleFromExtents(400, 400, s);
    // x spans 2.70, y 3.17: min(360/2.70, 360/3.17).
    EXPECT_NEAR(g.Scale, 360 / 3.17, 0.01);
    // The x centre of the extents is (1.15 - 1.55)/2 = -0.2, so the origin moves right by 0.2 x
    // 113.6, to about 222.7.
    EXPECT_NEAR(g.OriginX, 200 - (1.15 - 1.55) / 2 * g.Scale, 1e-3);
    // Screen y grows downward, so the y centre, 0.035, moves the origin down: 200 + 0.035 x 113.6,
    // about 204.0.
    EXPECT_NEAR(g.OriginY, 200 + (1.62 - 1.55) / 2 * g.Scale, 1e-3);
}

// The global view scales 0.4 of the smaller side, 300, to the shown radius, giving about 114.6 px
// per unit; the local view puts the ship's relative offset at the picture's centre.
TEST(RelativeScale, GlobalViewShowsTheStartUpRadiusAndLocalViewCentresTheShip) {
    ManeuverShared s = DefaultFlight();
    s.RelativeViewGlobal = tessmoor::kTrue;
    const RelativeGeometry global = RelativeScaleDefault(300, 500, s, 1.047);
    EXPECT_NEAR(global.Scale, 0.4 * 300 / 1.047, 1e-3);
    EXPECT_FLOAT_EQ(global.OriginX, 150);
    EXPECT_FLOAT_EQ(global.OriginY, 250);

    s.RelativeViewGlobal = tessmoor::kFalse;
    s.InitialHeight = 0.5;  // a lower station is drawn larger
    s.RelXi = 0.01;
    s.RelEta = -0.02;
    const RelativeGeometry local = RelativeScaleDefault(300, 500, s, 1.047);
    // With a station height of 0.5 the local scale is 0.5 x 500 / 0.5 = 500 px per unit, where a
    // height of 1 would give 250.
    EXPECT_NEAR(local.Scale, 0.5 * 500 / 0.5, 1e-3);
    const tessmoor::CanvasPoint ship = local.ToPoint(s.RelXi, s.RelEta);
    EXPECT_NEAR(ship.x, 150, 1e-3);
    EXPECT_NEAR(ship.y, 250, 1e-3);
    // The station one unit above the Earth's centre.
    EXPECT_NEAR(local.Station().y, local.OriginY - local.Scale, 1e-3);
}

// The extents a picture shows bring it back: fitted again, at the size it was made in or at
// another, the Earth stands where it stood, at the same share of the picture's smaller side.
TEST(ExtentsShowing, FitBackToThePictureTheyWereTakenFrom) {
    ManeuverShared s = DefaultFlight();
    s.InitialHeight = 0.3;
    s.MaxHeight = 0.7;
    // A station 0.3 Earth radii high circles at 1.3 Earth radii, so the Earth's radius is 1/1.3,
    // about 0.769, in station radii.
    s.EarthRadius = 1 / 1.3;
    s.RelativeViewGlobal = tessmoor::kTrue;
    struct Size {
        int width, height;
    };
    // A square, a wide and a tall window. Each is shown again at its own size and at 500x450, so
    // both an unchanged fit and a changed one are checked.
    for (const Size made : {Size{400, 400}, Size{611, 377}, Size{300, 520}}) {
        ManeuverShared fitted = s;
        const MainGeometry main = DefaultMainScale(made.width, made.height, s);
        const RelativeGeometry global = RelativeScaleDefault(made.width, made.height, s, 1.047);
        fitted.InertialExtents = ExtentsShowing(main);
        fitted.RelativeExtents = ExtentsShowing(global);
        for (const Size shown : {made, Size{500, 450}}) {
            SCOPED_TRACE(::testing::Message() << made.width << "x" << made.height << " shown " << shown.width << "x"
                                              << shown.height);
            const MainGeometry back = MainScaleFromExtents(shown.width, shown.height, fitted);
            // Sizes are compared as shares of the smaller side, because fitting into a window of
            // another shape keeps the Earth at that share and not at its pixel size.
            EXPECT_NEAR(back.EarthRadiusPx / std::min(shown.width, shown.height),
                        main.EarthRadiusPx / std::min(made.width, made.height), 1e-5);
            EXPECT_NEAR(back.OriginX / shown.width, main.OriginX / made.width, 1e-5);
            EXPECT_NEAR(back.OriginY / shown.height, main.OriginY / made.height, 1e-5);
            const RelativeGeometry relBack = RelativeScaleFromExtents(shown.width, shown.height, fitted, 1.047);
            EXPECT_NEAR(relBack.EarthRadiusPx / std::min(shown.width, shown.height),
                        global.EarthRadiusPx / std::min(made.width, made.height), 1e-5);
            EXPECT_NEAR(relBack.OriginY / shown.height, global.OriginY / made.height, 1e-5);
        }
    }
    // A picture whose centre is not the Earth's (fitted to a flight, then zoomed) comes back too.
    MainGeometry zoomed = MainScaleFromExtents(400, 300, s);
    // Zooming by 1.25 after fitting moves the picture's edges, so the extents taken from it are no
    // longer centred as the flight's were.
    zoomed.Scale *= 1.25f;
    ManeuverShared fitted = s;
    fitted.InertialExtents = ExtentsShowing(zoomed);
    const MainGeometry back = MainScaleFromExtents(400, 300, fitted);
    EXPECT_NEAR(back.Scale, zoomed.Scale, 1e-3);
    EXPECT_NEAR(back.OriginX, zoomed.OriginX, 1e-2);
    EXPECT_NEAR(back.OriginY, zoomed.OriginY, 1e-2);
}

}  // namespace
}  // namespace maneuvers

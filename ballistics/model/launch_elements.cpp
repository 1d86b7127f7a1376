/*
 * Turns a launch's entered values into its drag-free orbit elements and its text row in the launch
 * list. ComputeEnteredElements fills the element fields in place on an EnteredLaunchRecord.
 * LaunchFromEntered copies the result into a list entry, and ComputeLaunchElements runs both steps
 * through the shared entered launch.
 */
#include "ballistics/model/launch_elements.h"

#include "common/core/numbers.h"

#include <cmath>

namespace ballistics {

EnteredLaunchRecord EnteredLaunchOf(double placeDegrees, double height, double speed, double directionDegrees,
                                    double dragCoefficient) {
    return {.PlaceDegrees = placeDegrees,
            .Height = height,
            .DirectionDegrees = directionDegrees,
            .Speed = speed,
            .DragCoefficient = dragCoefficient};
}

void ComputeEnteredElements(EnteredLaunchRecord& in) {
    const double alpha = in.DirectionDegrees;
    const double v = in.Speed;
    in.DirectionRadians = alpha * kPi / 180;
    in.PlaceRadians = in.PlaceDegrees * kPi / 180;
    const double r0 = 1 + in.Height;
    const double c = std::cos(in.DirectionRadians);
    const double s = std::sin(in.DirectionRadians);
    // Every escaping launch gets the same marks, whatever its direction. For example, v = 1.45
    // gives a = rp = ra = 64, T = 4 and omega = 0.
    if (v >= 1.36) {
        in.Eccentricity = 0;
        in.SemiMajorAxis = in.PerigeeRadius = in.ApogeeRadius = kEscapeMarkAxis;
        in.Period = 4;
        in.ApsisAngle = 0;
        return;
    }
    // A straight-up or straight-down launch, or one at rest, falls along a line. Energy gives ra =
    // r0 / (1 - v^2/2); v = 0 gives ra = r0 and a = r0/2.
    if (alpha == 0 || std::fabs(alpha) == 180 || v == 0) {
        in.PerigeeRadius = 0;
        in.ApogeeRadius = r0 / (1 - v * v / 2);
        in.SemiMajorAxis = in.ApogeeRadius / 2;
        in.Eccentricity = 1;
        in.ApsisAngle = 0;
    } else {
        const double w = std::fabs(v * v - 1);
        in.Eccentricity = std::sqrt(w * w + (1 - w * w) * c * c);
        // cos of 90 degrees in radians is not exactly 0 in floating point, so e would come out
        // tiny but nonzero; a horizontal launch at circular speed is forced onto a true circle.
        if (std::fabs(alpha) == 90 && v == 1) in.Eccentricity = 0;
        in.SemiMajorAxis = r0 / (2 - v * v);
        in.PerigeeRadius = (1 - in.Eccentricity) * in.SemiMajorAxis;
        in.ApogeeRadius = (1 + in.Eccentricity) * in.SemiMajorAxis;
        // The true anomaly of the launch point. Where v |sin alpha| = 1 the denominator is
        // zero and the division gives the limit, +-pi/2.
        in.ApsisAngle = std::fabs(alpha) != 90 ? std::atan(c * s / (s * s - 1 / (v * v))) : 0.0;
        if (std::fabs(v * s) < 1) in.ApsisAngle += kPi;
    }
    // T = a^1.5; a = 0.772 gives T = 0.678.
    in.Period = std::sqrt(in.SemiMajorAxis * in.SemiMajorAxis * in.SemiMajorAxis);
}

LaunchRecord LaunchFromEntered(const EnteredLaunchRecord& e) {
    LaunchRecord l;
    l.PlaceDegrees = e.PlaceDegrees;
    l.PlaceRadians = e.PlaceRadians;
    l.Height = e.Height;
    l.Speed = e.Speed;
    l.DirectionDegrees = e.DirectionDegrees;
    l.DirectionRadians = e.DirectionRadians;
    l.SemiMajorAxis = e.SemiMajorAxis;
    l.Eccentricity = e.Eccentricity;
    l.Period = e.Period;
    l.PerigeeRadius = e.PerigeeRadius;
    l.ApsisAngle = e.ApsisAngle;
    l.DragCoefficient = e.DragCoefficient;
    return l;
}

void ComputeLaunchElements(BallisticShared& shared, int i) {
    ComputeEnteredElements(shared.EnteredLaunch);
    // This also leaves the computed elements in shared.EnteredLaunch.
    shared.Launch(i) = LaunchFromEntered(shared.EnteredLaunch);
}

std::string LaunchListRow(const LaunchRecord& l, bool naturalUnits, bool comma) {
    using tessmoor::formatNumber;
    const std::string gap = "     ";
    std::string height, speed;
    if (naturalUnits) {
        height = formatNumber(l.Height, "0.000", comma);
        speed = formatNumber(l.Speed, "0.000", comma);
    } else {
        // Height 0.1 prints as "00637" km, and speed 1 from there as 7.905 / sqrt(1.1) = 7.537
        // km/s.
        height = formatNumber(l.Height * kPlanetRadiusKm, "00000", comma);
        speed = formatNumber(kSurfaceCircularSpeedKmS / std::sqrt(1 + l.Height) * l.Speed, "#0.000", comma);
    }
    return formatNumber(l.PlaceDegrees, "000.0", comma) + gap + height + gap + speed + gap +
           formatNumber(l.DirectionDegrees, "000.0", comma) + gap + formatNumber(l.DragCoefficient, "#0.00#", comma);
}

}  // namespace ballistics

#include "maneuvers/model/maneuver_run.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"
#include "maneuvers/model/maneuver_list.h"

namespace maneuvers {

namespace {

void Widen(PlaneExtents& e, double x, double y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    e.xmax = std::max(e.xmax, fx);
    e.xmin = std::min(e.xmin, fx);
    e.ymax = std::max(e.ymax, fy);
    e.ymin = std::min(e.ymin, fy);
}

// The station's sine and cosine for this drawing step, the ship's xi and eta, and the extents.
void UpdateDrawingState(ManeuverShared& s) {
    s.StationSin = std::sin(s.StationAngle);
    s.StationCos = std::cos(s.StationAngle);
    const tessmoor::Vec2 rel = RelativePosition(s.ShipX, s.ShipY, s.StationSin, s.StationCos);
    s.RelXi = rel.x;
    s.RelEta = rel.y;
    Widen(s.InertialExtents, s.ShipX, s.ShipY);
    Widen(s.RelativeExtents, s.RelXi, s.RelEta);
    if (tessmoor::IsSet(s.PrintActive)) {
        Widen(s.PrintInertialExtents, s.ShipX, s.ShipY);
        Widen(s.PrintInertialExtents, s.StationSin, s.StationCos);
        Widen(s.PrintRelativeExtents, s.RelXi, s.RelEta);
    }
}

void PutRingEntry(ManeuverShared& s, int index) {
    const auto i = static_cast<std::size_t>(index);
    s.TraceX[i] = static_cast<float>(s.ShipX);
    s.TraceY[i] = static_cast<float>(s.ShipY);
    s.TraceXi[i] = static_cast<float>(s.RelXi);
    s.TraceEta[i] = static_cast<float>(s.RelEta);
}

// Moves CurrentManeuver on by one entry; at the end of the list the list grows by a manual entry
// and pushes are recorded from then on.
void MoveToNextManeuver(ManeuverShared& s) {
    const int k = s.CurrentManeuver.Index;
    if (k >= s.ManeuverCount()) {
        ManeuverEntry manual;
        manual.DeltaV = s.ManeuverList[static_cast<std::size_t>(k)].DeltaV;
        manual.Orientation = s.ManeuverList[static_cast<std::size_t>(k)].Orientation;
        s.ManeuverList.push_back(manual);
        LoadCurrentManeuver(s, s.ManeuverCount());
        s.ExecuteMode = tessmoor::kFalse;
        return;
    }
    LoadCurrentManeuver(s, k + 1);
}

// Every maneuver due at this step, each applied in turn: two entries recorded at the same step
// (two pushes while paused) both act, and the list goes on after them.
void ApplyDueManeuvers(ManeuverShared& s, ManeuverSink& sink, ManeuverTickOutcome& result) {
    while (tessmoor::IsSet(s.ExecuteMode) && s.StepCount == s.CurrentManeuver.Time) {
        ComputeImpulse(s, s.CurrentManeuver.Direction);
        sink.impulse(ApplyImpulse(s));
        ++result.impulses;
        MoveToNextManeuver(s);
        while (tessmoor::IsSet(s.ExecuteMode) && s.CurrentManeuver.Time < s.StepCount) MoveToNextManeuver(s);
        sink.nextManeuver();
    }
}

// The ship on the station at the top of its orbit, moving with it: r = 1, |v| = 1, k = -1/r^3.
void PutShipOnStation(ManeuverShared& s) {
    s.ShipX = 0;
    s.ShipY = 1;
    s.ShipVX = 1;
    s.ShipVY = 0;
    s.ShipDistance = 1;
    s.ShipSpeed = 1;
    s.LastInverseCube = -1;
    s.RelXi = 0;
    s.RelEta = 0;
}

}  // namespace

std::int16_t SubstepsFor(double maxHeight) {
    const std::int64_t n = tessmoor::roundHalfEven(3 + maxHeight).value_or(5);
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(n, 1, 5));
}

void WidenByOrbitPoints(ManeuverShared& s, std::span<const tessmoor::Vec2> points) {
    const bool recording = tessmoor::IsSet(s.PrintActive);
    for (const tessmoor::Vec2& p : points) {
        Widen(s.InertialExtents, p.x, p.y);
        if (recording) Widen(s.PrintInertialExtents, p.x, p.y);
    }
}

float ComputeEscapeRadius(const ManeuverShared& s) {
    const double shown = (1 + s.MaxHeight) / (1 + s.InitialHeight);
    return static_cast<float>(std::max(3.0, 3 * std::sqrt(2.0) * shown));
}

bool DragActive(double atmosphereHeight, double dragCoefficient) {
    return atmosphereHeight > 0.0001 && dragCoefficient > 0;
}

void UpdateDerivedInputs(ManeuverShared& s) {
    s.EarthRadius = 1 / (1 + s.InitialHeight);
    s.DragZoneRadius = 1 + 20 * s.AtmosphereHeight;
    s.DragActiveFlag = tessmoor::AsFlag(DragActive(s.AtmosphereHeight, s.DragCoefficient));
}

void LoadCurrentManeuver(ManeuverShared& s, int index) {
    const ManeuverEntry& e = s.ManeuverList[static_cast<std::size_t>(index)];
    s.CurrentManeuver = {static_cast<std::int16_t>(index), e.Direction, e.Orientation, e.DeltaV, e.Time};
}

double HoursPerPeriod(double initialHeight) {
    return 2 * tessmoor::kPi * kEarthRadiusKm * std::pow(1 + initialHeight, 1.5) / kSurfaceCircularSpeedKmS / 3600;
}

void RestartSimulation(ManeuverShared& s) {
    // A restart flies every value derived from the inputs it starts from (the Earth's radius in
    // station orbit radii), whatever route changed them.
    UpdateDerivedInputs(s);
    s.RunEnded = tessmoor::kFalse;
    s.DragInForce = 0;
    if (s.ManeuverList.empty()) s.ManeuverList.push_back({});
    LoadCurrentManeuver(s, 0);
    if (tessmoor::IsSet(s.NaturalUnitsFlag)) {
        s.TimePerStep = 1.0f / kStepsPerPeriod;
        s.DialStep = s.Step.h;
    } else {
        const double hours = HoursPerPeriod(s.InitialHeight);
        s.TimePerStep = static_cast<float>(hours / 24 / kStepsPerPeriod);
        s.DialStep = 2 * tessmoor::kPi * hours / kStepsPerPeriod;
    }
    s.SubstepsPerTick = SubstepsFor(s.MaxHeight);
    s.TicksPerRevolution = static_cast<std::int16_t>(kStepsPerPeriod / s.SubstepsPerTick);
    s.ElapsedTime = 0;
    s.RevolutionTick = 0;
    s.StepCount = 0;
    s.DialAngle = 0;
    s.StationAngle = 0;
    PutShipOnStation(s);
    s.StationSin = 0;
    s.StationCos = 1;
    const auto entries = static_cast<std::size_t>(s.TicksPerRevolution) + 1;
    for (auto* ring : {&s.TraceX, &s.TraceY, &s.TraceXi, &s.TraceEta}) ring->assign(entries, 0.0f);
    PutRingEntry(s, 0);
}

void ResetStateForPrint(ManeuverShared& s) {
    LoadCurrentManeuver(s, 0);
    s.StepCount = 0;
    s.StationAngle = 0;
    PutShipOnStation(s);
}

void OrbitStep(ManeuverShared& s) {
    // The density's scale height divides: no drag step without an atmosphere, whatever the flag.
    if (tessmoor::IsSet(s.DragActiveFlag) && s.AtmosphereHeight > 0 && s.ShipDistance < s.DragZoneRadius) {
        DragStep(s);
        return;
    }
    tessmoor::KeplerBody b{.x = s.ShipX, .y = s.ShipY, .vx = s.ShipVX, .vy = s.ShipVY, .k = s.LastInverseCube};
    tessmoor::KeplerStep(b, s.Step);
    s.ShipX = b.x;
    s.ShipY = b.y;
    s.ShipVX = b.vx;
    s.ShipVY = b.vy;
    s.LastInverseCube = b.k;
    s.ShipDistance = std::sqrt(s.ShipX * s.ShipX + s.ShipY * s.ShipY);
    s.ShipSpeed = std::sqrt(s.ShipVX * s.ShipVX + s.ShipVY * s.ShipVY);
}

void DragStep(ManeuverShared& s) {
    const double h = s.Step.h;
    // m = x + v0 h/2,  rho = exp(-(|m| - Re)/H),  a = -m/|m|^3 - k rho |v0| v0
    const double mx = s.ShipX + s.ShipVX * s.Step.halfH;
    const double my = s.ShipY + s.ShipVY * s.Step.halfH;
    const double rm = std::sqrt(mx * mx + my * my);
    const double rho = std::exp(-(rm - s.EarthRadius) / s.AtmosphereHeight);
    const double drag = s.DragInForce * rho * s.ShipSpeed;
    const double ax = -mx / (rm * rm * rm) - drag * s.ShipVX;
    const double ay = -my / (rm * rm * rm) - drag * s.ShipVY;
    s.ShipVX += ax * h;
    s.ShipVY += ay * h;
    s.ShipX += s.ShipVX * h - ax * s.Step.hSquaredHalf;
    s.ShipY += s.ShipVY * h - ay * s.Step.hSquaredHalf;
    s.ShipDistance = std::sqrt(s.ShipX * s.ShipX + s.ShipY * s.ShipY);
    s.ShipSpeed = std::sqrt(s.ShipVX * s.ShipVX + s.ShipVY * s.ShipVY);
    // The next ordinary step takes its first stage from this factor: it must belong to where the
    // ship is now, not to where it entered the drag zone.
    s.LastInverseCube = -1 / (s.ShipDistance * s.ShipDistance * s.ShipDistance);
}

tessmoor::Vec2 RelativePosition(double x, double y, double stationSin, double stationCos) {
    const double dx = x - stationSin;
    const double dy = y - stationCos;
    return {dx * stationCos - dy * stationSin, dx * stationSin + dy * stationCos};
}

ManeuverTickOutcome ManeuverTick(ManeuverShared& s, ManeuverSink& sink) {
    ManeuverTickOutcome result;
    for (int i = 0; i < s.SubstepsPerTick; ++i) {
        ApplyDueManeuvers(s, sink, result);
        ++s.StepCount;
        OrbitStep(s);
        s.ElapsedTime += s.TimePerStep;
        s.DialAngle += s.DialStep;
        s.StationAngle += s.Step.h;
        sink.stepTaken();
        if (s.ShipDistance < s.EarthRadius) {
            s.RunningFlag = tessmoor::kFalse;
            s.RunEnded = tessmoor::kTrue;
            UpdateDrawingState(s);
            sink.bodiesStep();
            sink.landed();
            result.end = TickEnd::Landed;
            return result;
        }
        if (static_cast<float>(s.ShipDistance) > s.EscapeRadius) {
            s.RunningFlag = tessmoor::kFalse;
            s.RunEnded = tessmoor::kTrue;
            sink.escaped();
            result.end = TickEnd::Escaped;
            return result;
        }
        sink.betweenSteps();
        if (!tessmoor::IsSet(s.RunningFlag)) {
            result.end = TickEnd::Stopped;
            return result;
        }
    }
    UpdateDrawingState(s);
    sink.bodiesStep();
    if (++s.RevolutionTick >= s.TicksPerRevolution) {
        s.RevolutionTick = 0;
        s.ExtentsRecordedFlag = tessmoor::kTrue;
        result.revolutionClosed = true;
        if (tessmoor::IsSet(s.TimeMarksFlag)) sink.timeMarks();
    }
    PutRingEntry(s, s.RevolutionTick);
    sink.tickDone();
    return result;
}

double ShipEnergy(const ManeuverShared& s) {
    return 0.5 * (s.ShipVX * s.ShipVX + s.ShipVY * s.ShipVY) - 1 / std::sqrt(s.ShipX * s.ShipX + s.ShipY * s.ShipY);
}

}  // namespace maneuvers

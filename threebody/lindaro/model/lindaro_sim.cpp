/*
 * Fits lindaro's star, planet and satellite into the shared three-body record: the start options
 * and defaults, the satellite's start from the panel inputs about the chosen origin, the speed's
 * conversion when the origin changes, and the one-year pre-run that sizes the views.
 * ApplyParameters chains these: shares and orbit, start, reset, pre-run, time step. Lindaro's own
 * fields follow the record into drafts and back through CopyRecordFrom and TakePanelInputs.
 */
#include "threebody/lindaro/model/lindaro_sim.h"

#include <algorithm>
#include <cmath>

namespace threebody {

namespace {

double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }
double ToRadians(double degrees) { return degrees * kPi / 180; }

bool IsFinite(const PhasePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy);
}

// The satellite's speed about the planet in the units the entered speed is given in.
double SatelliteSpeedUnit(const ThreeBodyState& s, bool satelliteUnits, double d) {
    // With LightShare 0.25 and d 0.3 the satellite's unit is sqrt(0.833), about 0.913; the
    // planet's unit is HeavyShare.
    return satelliteUnits ? std::sqrt(s.LightShare / d) : s.HeavyShare;
}

}  // namespace

LindaroSim::LindaroSim() = default;

bool LindaroSim::SatelliteUnitsInUse() const {
    return IsSet(lindaro_.SatelliteUnitsFlag) && state().LightShare >= lindaro::kSmallestSatelliteUnitsShare;
}

std::unique_ptr<ThreeBodySim> LindaroSim::NewDraft() const {
    auto draft = std::make_unique<LindaroSim>();
    draft->CopyRecordFrom(*this);
    return draft;
}

void LindaroSim::CopyRecordFrom(const ThreeBodySim& other) {
    ThreeBodySim::CopyRecordFrom(other);
    // The cast requires `other` to be a LindaroSim.
    lindaro_ = static_cast<const LindaroSim&>(other).lindaro_;
}

void LindaroSim::TakePanelInputs(const ThreeBodySim& draft) {
    ThreeBodySim::TakePanelInputs(draft);
    const LindaroState& entered = static_cast<const LindaroSim&>(draft).lindaro_;
    // Only the two units flags come from the draft; the time marks flag and the help topic stay as
    // they were.
    lindaro_.SatelliteUnitsFlag = entered.SatelliteUnitsFlag;
    lindaro_.UnitsChoiceFlag = entered.UnitsChoiceFlag;
}

void LindaroSim::SetStartOptions() {
    ThreeBodyState& s = state();
    SetSharedStartOptions(s, {.ticksPerMark = lindaro::kTicksPerMonth,
                              .marksPerPeriod = lindaro::kMonthsPerYear,
                              .substepsPerTick = lindaro::kStartSubstepsPerTick});
    lindaro_.TimeMarksFlag = kTrue;
    s.OriginLightFlag = kTrue;
    lindaro_.CurrentHelpContext = lindaro::kPhysicsHelpTopic;
}

void LindaroSim::SetDefaultInputs() {
    ThreeBodyState& s = state();
    lindaro_.SatelliteUnitsFlag = kTrue;
    SetPanelDefaults(s, {.massRatio = 1.0 / 3, .starSpeed = 1.08, .distance = 0.3, .angle = 0, .speed = 1,
                         .direction = 90, .heavyRadius = 0.025, .lightRadius = 0.015});
    // The shares of mass ratio 1/3: 1/(1 + 1/3) = 0.75 for the star and the rest for the planet.
    s.HeavyShare = 0.75;
    s.LightShare = 0.25;
    // UnitsChoiceFlag reads it before any box of the mass ratio has been written.
    s.MassScale = std::pow(s.MassRatio, 0.4);
    ComputeBinaryElements(s);
}

bool LindaroSim::InitialStateFromInputs() {
    ThreeBodyState& s = state();
    // Every input is checked before anything is written, so a rejected start leaves the state as
    // it was.
    for (double input : {s.InputDistance, s.InputAngle, s.InputDirection, s.InputSpeed, s.StarSpeed, s.HeavyShare,
                         s.LightShare}) {
        if (!std::isfinite(input)) return false;
    }
    const double angle = WrapDegrees(s.InputAngle), direction = WrapDegrees(s.InputDirection);
    const double theta = ToRadians(angle), phi = ToRadians(direction);
    const double d = s.InputDistance, speed = s.InputSpeed, v = s.StarSpeed;
    const double muH = s.HeavyShare, muL = s.LightShare;
    // The centre of mass is the origin: 0.25 * 0.75 above it balances 0.75 * 0.25 below it.
    const Vec2 planet{0, muH}, star{0, -muL};
    // Angles run from the +y axis, the star-planet line, towards +x, hence sin for x and cos for
    // y.
    const double towardsX = std::sin(theta + phi), towardsY = std::cos(theta + phi);

    // Working copies, stored only after the finite check below.
    Flag unitsChoice = lindaro_.UnitsChoiceFlag;
    FrameStart light = s.LightFrameStart, centre = s.CentreFrameStart, heavy = s.HeavyFrameStart;
    PhasePoint p;
    if (IsSet(s.OriginLightFlag)) {
        light.AngleRadians = theta;
        light.DirectionRadians = phi;
        light.Distance = d;
        p.x = d * std::sin(theta);
        p.y = planet.y + d * std::cos(theta);
        centre.Distance = Length(p.x, p.y);
        unitsChoice = AsFlag(d < 1 && s.MassScale < 1);
        light.Speed = speed * SatelliteSpeedUnit(s, SatelliteUnitsInUse(), d);
        // The planet starts moving along +x at v muH; with the defaults the satellite starts at
        // (0, 1.05) with vx = 0.913 + 0.81 = 1.723 and vy = 0.
        p.vx = light.Speed * towardsX + v * muH;
        p.vy = light.Speed * towardsY;
        centre.Speed = Length(p.vx, p.vy);
    } else if (IsSet(s.OriginCentreFlag)) {
        centre.AngleRadians = theta;
        centre.DirectionRadians = phi;
        centre.Distance = d;
        centre.Speed = speed;
        p = {d * std::sin(theta), d * std::cos(theta), speed * towardsX, speed * towardsY};
        light.Distance = Length(p.x - planet.x, p.y - planet.y);
    } else {
        heavy.AngleRadians = theta;
        heavy.DirectionRadians = phi;
        heavy.Speed = speed;
        // The star starts moving along -x at v muL, opposite the planet, so the momenta cancel.
        p = {d * std::sin(theta), star.y + d * std::cos(theta), speed * towardsX - v * muL, speed * towardsY};
        centre.Distance = Length(p.x, p.y);
        centre.Speed = Length(p.vx, p.vy);
        light.Distance = Length(p.x - planet.x, p.y - planet.y);
    }
    // The distance from the star is recomputed for every origin from the final position.
    heavy.Distance = Length(p.x - star.x, p.y - star.y);
    if (!IsFinite(p)) return false;

    s.InputAngle = angle;
    s.InputDirection = direction;
    s.InputAngleRad = theta;
    s.InputDirectionRad = phi;
    s.LightFrameStart = light;
    s.CentreFrameStart = centre;
    s.HeavyFrameStart = heavy;
    s.TestBodyStart = p;
    lindaro_.UnitsChoiceFlag = unitsChoice;
    return true;
}

void LindaroSim::ConvertInputOrigin() {
    ThreeBodyState& s = state();
    const bool aboutPlanet = IsSet(s.OriginLightFlag);
    // The returned speed is about the newly set origin; about the planet it is divided by the unit
    // SatelliteUnitsInUse gives now.
    const double speed = ReexpressStartAboutOrigin(s);
    const double entered =
        aboutPlanet ? speed / SatelliteSpeedUnit(s, SatelliteUnitsInUse(), s.InputDistance) : speed;
    // A non-finite result leaves InputSpeed as it was.
    if (std::isfinite(entered)) s.InputSpeed = entered;
}

void InitYearExtents(ThreeBodyState& s) {
    const auto single = [](double value) { return static_cast<float>(value); };
    // The apses of the planet's orbit add up to 2a, and it starts at separation 1.
    const double far = 2 * s.BinarySemiMajor - 1;
    const float b = single(s.BinarySemiMinor), k = single(far);
    const float muH = single(s.HeavyShare), muL = single(s.LightShare);
    const float bMuH = single(s.BinarySemiMinor * s.HeavyShare);
    const float kMuH = single(far * s.HeavyShare), kMuL = single(far * s.LightShare);

    FrameExtents& centre = s.Extents[frame::Centre];
    centre = {bMuH, std::max(muH, kMuL), -bMuH, -std::max(kMuH, muL)};
    GrowExtents(centre, s.TestBodyState.x, s.TestBodyState.y);
    s.Extents[frame::Light] = {b, std::max(k, muL), -b, -1};
    s.Extents[frame::Heavy] = {b, 1, -b, std::min(-k, -muL)};
}

void LindaroSim::PrecomputeExtents() {
    ThreeBodyState& s = state();
    // Wide: the step items can raise TicksPerMark to 1024, and a product in 16 bits would pass
    // its range from 2731 ticks a month.
    const std::int64_t ticks = std::int64_t{s.TicksPerMark} * s.MarksPerPeriod;
    // The reset puts the satellite at its start, which InitYearExtents reads to grow the
    // centre-of-mass frame.
    ResetSimulationState(s);
    InitYearExtents(s);
    RunPreRunTicks(s, ticks);
}

void LindaroSim::ComputeStepCountsForExample() {
    ThreeBodyState& s = state();
    // The example's own counts are overwritten; an example carries none.
    s.TicksPerMark = lindaro::kTicksPerMonth;
    s.MarksPerPeriod = lindaro::kMonthsPerYear;
    ComputeMassShares(s);
    ComputeBinaryElements(s);
}

bool LindaroSim::ApplyParameters() {
    ThreeBodyState& s = state();
    if (!InputsAreUsable(s)) return false;
    // From the stored values, not from what the boxes' rounded texts left in them.
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    if (!InitialStateFromInputs()) return false;
    ResetSimulationState(s);
    s.NewParamsFlag = kTrue;
    // Marks the run as pre-running for PrecomputeExtents, which resets again before its ticks.
    s.PreRunFlag = 1;
    PrecomputeExtents();
    // Cleared after the pre-run, whose ticks moved the state away from the start.
    s.SavedMoment = {};
    ComputeTimeStep(s);
    return true;
}

}  // namespace threebody

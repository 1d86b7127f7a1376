#pragma once
// lindaro's simulation: a star (the HeavyBody, mass M), a planet (the LightBody, mass m) on a
// Kepler orbit about it, starting at separation 1, and a massless satellite (the TestBody) in
// the field of both. The record and the integrator are those of ThreeBodySim; lindaro replaces
// the operations below under their names and keeps its own fields beside the record.
//
// Time: a time mark is a month and a period a year of the planet, 12 months of TicksPerMark
// timer ticks. Speeds about the planet are entered in units of the satellite's circular speed
// about it, sqrt(LightShare/d), or of the planet's own circular speed in the centre-of-mass
// frame, HeavyShare; about the centre of mass and the star they are absolute (units: G(M+m) = 1,
// the planet's circular speed at separation 1 is 1).

#include <array>
#include <cstdint>

#include "threebody/model/step_counts.h"
#include "threebody/model/three_body_sim.h"

namespace threebody {

namespace lindaro {

inline constexpr std::int32_t kTicksPerMonth = 100;
inline constexpr std::int32_t kMonthsPerYear = 12;
inline constexpr std::int32_t kStartSubstepsPerTick = 100;
// The physics help topic at start and of every example the manager creates.
inline constexpr std::int16_t kPhysicsHelpTopic = 8;
// Below this share of the mass the planet's own circular speed units are used about it
// whatever was chosen: the satellite's units sqrt(LightShare/d) vanish with its mass.
inline constexpr double kSmallestSatelliteUnitsShare = 0.001;

// The step items of the six main windows, by ViewIndex. An Increase or Decrease that would take
// the substeps below 1 or above kMaxSubstepsPerTick is held there (Form_Cen's Decrease halves
// them, and repeated clicks at a tick limit keep multiplying them).
inline constexpr std::array<StepLimits, view::Count> kViewStepLimits{{
    {1.5, 50, 1.5, 1000, 50},  // Form_Helio
    {1.5, 50, 1.5, 1000, 50},  // Form_Planet
    {1.5, 32, 2, 1024, 0},     // Form_Cen: Decrease always re-enables Increase
    {1.5, 50, 1.5, 1000, 50},  // Form_HelCen
    {1.5, 50, 1.5, 1000, 50},  // Form_HelGeo
    {1.5, 50, 1.5, 1000, 0},   // Form_GeoCen: Decrease always re-enables Increase
}};

}  // namespace lindaro

// What lindaro keeps besides ThreeBodyState.
struct LindaroState {
    // Every month is marked while set; lindaro reads it in place of MarksStyle.
    Flag TimeMarksFlag = kTrue;
    // The topic of the physics help; an example may carry another.
    std::int16_t CurrentHelpContext = lindaro::kPhysicsHelpTopic;
    // With the planet as origin: the entered speed is in units of the satellite's circular
    // speed about the planet (set), or of the planet's circular speed HeavyShare (clear); the
    // teacher's choice, which a planet too light for the satellite's units overrides
    // (LindaroSim::SatelliteUnitsInUse).
    Flag SatelliteUnitsFlag = kTrue;
    // The panel may offer the choice of those units: the satellite starts nearer than 1 to a
    // planet lighter than the star.
    Flag UnitsChoiceFlag = kFalse;
    friend bool operator==(const LindaroState&, const LindaroState&) = default;
};

class LindaroSim final : public ThreeBodySim {
public:
    LindaroSim();

    LindaroState& lindaro() { return lindaro_; }
    const LindaroState& lindaro() const { return lindaro_; }

    // Whether a speed entered about the planet counts in the satellite's units: they are chosen
    // (SatelliteUnitsFlag) and the planet has them, its share of the mass at least
    // kSmallestSatelliteUnitsShare. Read from the mass each time the start is computed, never
    // stored: a mass on its way to another (the 0 of a typed 0.5) leaves the choice as it was.
    bool SatelliteUnitsInUse() const;

    std::unique_ptr<ThreeBodySim> NewDraft() const override;
    // The record and lindaro's fields.
    void CopyRecordFrom(const ThreeBodySim& other) override;
    // The shared inputs, and the units the satellite's speed is entered in with the offer of
    // their choice.
    void TakePanelInputs(const ThreeBodySim& draft) override;

    // Stars, dark sky, traces, osculating orbits, time marks and sounds on; no side window
    // wanted yet; the planet as origin; trace width 1; help topic 8; 100 ticks a month, 12
    // months a year, 100 substeps a tick.
    void SetStartOptions() override;

    // Mass ratio 1/3 (shares 0.75 and 0.25), planet speed 1.08 with a, b and T from it, the
    // satellite 0.3 from the origin at angle 0 with speed 1 in the satellite's units and
    // direction 90, star radius 0.025, planet radius 0.015.
    void SetDefaultInputs() override;

    // Wraps InputAngle and InputDirection into -180..180 (stored back) and sets TestBodyStart
    // and the three FrameStart records from the inputs about the origin whose flag is set, with
    // muH = HeavyShare, muL = LightShare, v = StarSpeed, d = InputDistance, theta and phi the
    // angle and direction, s = InputSpeed:
    //   planet: position (d sin theta, muH + d cos theta); UnitsChoiceFlag := d < 1 and
    //           MassScale < 1; relative speed V = s*sqrt(muL/d) in the satellite's units
    //           (SatelliteUnitsInUse), else s*muH; velocity (V sin(theta+phi) + v muH,
    //           V cos(theta+phi));
    //   centre of mass: position (d sin theta, d cos theta), velocity s(sin(theta+phi),
    //           cos(theta+phi)): an absolute speed;
    //   star:   position (d sin theta, d cos theta - muL), velocity (s sin(theta+phi) - v muL,
    //           s cos(theta+phi)): the absolute speed relative to the star.
    // No smallest distance is enforced. Inputs that give no finite start (not finite, or d = 0
    // about the planet in the satellite's units) change nothing and give false.
    bool InitialStateFromInputs() override;

    // Re-expresses the start about the origin whose flag is now set, in this program's units:
    // about the planet V/sqrt(muL/d) or V/muH (as SatelliteUnitsInUse says, so a planet without
    // satellite units never gets a speed in them), about the centre of mass and the star the
    // relative speed V itself. A speed that cannot be expressed (d = 0 about the planet) stays.
    void ConvertInputOrigin() override;

    // The pre-run over one year, TicksPerMark x MarksPerPeriod ticks stepped as the run steps
    // them: the reset (with the run's time step), the initial extents (InitYearExtents), then
    // the ticks with every frame grown by the satellite, up to a contact or an escape. The
    // state stays where the pre-run ended, for the view's own reset.
    void PrecomputeExtents() override;

    // 100 ticks a month and 12 months a year whatever the example holds; the mass shares and
    // the planet's orbit (a, b, T); SubstepsPerTick stays.
    void ComputeStepCountsForExample() override;

    // The model's part of accepting the panel: the mass shares, MassScale, a, b and T from the
    // stored values, InitialStateFromInputs, the reset, NewParamsFlag, PreRunFlag := 1 and the
    // pre-run, SavedMoment cleared, ComputeTimeStep. The step counts stay as the view's step
    // items left them. Inputs that cannot start a run change nothing and give false.
    bool ApplyParameters() override;

private:
    LindaroState lindaro_;
};

// The extents before the pre-run's ticks, from the planet's orbit (a = BinarySemiMajor,
// b = BinarySemiMinor, far apse k = 2a - 1, muH = HeavyShare, muL = LightShare):
//   centre of mass: x from -b muH to b muH; y up to the larger of muH and k muL, down to the
//                   lower of -k muH and -muL; then grown by the satellite's start;
//   planet frame:   x from -b to b; y from -1 up to the larger of k and muL;
//   star frame:     x from -b to b; y from the lower of -k and -muL up to 1.
// Each value in single precision, compared as such.
void InitYearExtents(ThreeBodyState& s);

}  // namespace threebody

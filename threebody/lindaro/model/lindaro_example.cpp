/*
 * Checks, applies and creates lindaro's example records, and gives the set-file format for them.
 * ApplyExampleRecord runs ExampleRecordFault before touching the simulation, so a faulty record
 * changes nothing. CreateExampleRecord goes the other way and rescales a speed about the planet so
 * the record starts alike when applied.
 */
#include "threebody/lindaro/model/lindaro_example.h"

#include <cmath>

#include "threebody/model/example_values.h"

namespace threebody::lindaro {

namespace {

using R = ExampleRecord;
// The three options with the help topic, the time marks with the three codes.
using ExampleCodec = LinesExampleCodec<
    R, IntegerLine<R, &R::BrightPointFlag, &R::TracesFlag, &R::OsculOrbitsFlag, &R::CurrentHelpContext>,
    IntegerLine<R, &R::TimeMarksFlag, &R::ViewIndex, &R::AuxWindowCode, &R::OriginIndex>>;

}  // namespace

const tessmoor::ExampleSetFormat& ExampleFormat() { return ExampleSetFormatOf<ExampleCodec>(kExampleMagic); }

std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    static constexpr ExampleFaultTexts kTexts{"The planet's speed must be below 1.414 (the square root of 2).",
                                              "The distance of the satellite cannot be negative.",
                                              "The speed of the satellite cannot be negative.",
                                              "The radii of the star and the planet must be above zero."};
    if (auto fault = CommonExampleFault(r, kTexts)) return fault;
    if (!IsFlagCode(r.TimeMarksFlag)) return "An option flag must be -1 (on) or 0 (off).";
    // Only the planet and the star as origin get a distance check; a start about the centre of
    // mass passes with any distance CommonExampleFault allows.
    if (r.OriginIndex == origin::Light && r.InputDistance < r.LightRadius) {
        return "The satellite cannot start nearer the planet than the planet's radius.";
    }
    if (r.OriginIndex == origin::Heavy && r.InputDistance < r.HeavyRadius) {
        return "The satellite cannot start nearer the star than the star's radius.";
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExampleRecord(LindaroSim& sim, const ExampleRecord& r) {
    if (auto fault = ExampleRecordFault(r)) return fault;
    ThreeBodyState& s = sim.state();
    LindaroState& own = sim.lindaro();
    // The selection codes go in before DecodeViewSelection, which turns them into the state's view
    // and origin flags.
    CopyExampleSelection(r, s);
    own.CurrentHelpContext = r.CurrentHelpContext;
    own.TimeMarksFlag = r.TimeMarksFlag;
    CopyExampleInputs(r, s);
    DecodeViewSelection(s);
    // Set before InitialStateFromInputs so a record's speed about the planet is read in the
    // satellite's units, the units CreateExampleRecord stores it in.
    own.SatelliteUnitsFlag = kTrue;
    // The shares of the new mass ratio come first: the start about the planet and the star
    // depends on them.
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    sim.InitialStateFromInputs();
    sim.ComputeStepCountsForExample();
    ResetSimulationState(s);
    return std::nullopt;
}

ExampleRecord CreateExampleRecord(LindaroSim& sim) {
    ThreeBodyState& s = sim.state();
    LindaroState& own = sim.lindaro();
    // The current view must be encoded into the state's codes before CopyExampleSelection reads
    // them.
    EncodeViewSelection(s);
    own.CurrentHelpContext = kPhysicsHelpTopic;
    ExampleRecord r;
    CopyExampleSelection(s, r);
    r.CurrentHelpContext = own.CurrentHelpContext;
    r.TimeMarksFlag = own.TimeMarksFlag;
    CopyExampleInputs(s, r);
    // Each condition is needed for the rescale: with the satellite's units already chosen and
    // usable the speed is stored as it is, and a light planet or zero distance has no satellite
    // unit to divide by.
    const bool planetUnitsByChoice = IsSet(s.OriginLightFlag) && !IsSet(own.SatelliteUnitsFlag) &&
                                     s.LightShare >= kSmallestSatelliteUnitsShare && s.InputDistance > 0;
    // The speed times HeavyShare is the absolute relative speed, which is then divided by
    // sqrt(LightShare/d): speed 2, HeavyShare 0.75, LightShare 0.25 and d 0.25 store 1.5.
    if (planetUnitsByChoice) r.InputSpeed = s.InputSpeed * s.HeavyShare / std::sqrt(s.LightShare / s.InputDistance);
    return r;
}

}  // namespace threebody::lindaro

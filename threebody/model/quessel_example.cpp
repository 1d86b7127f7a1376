/*
 * Reads and writes an example's record of eight 16-bit codes followed by eight reals, in the same
 * order both ways. It checks the record's values, copies a valid record into the simulation's
 * state, and builds a record back from that state. ApplyExampleRecord refuses a faulty record
 * before it touches the state. CreateExampleRecord writes the view selection and the pre-run code
 * into the state before it copies the fields out.
 */
#include "threebody/model/quessel_example.h"

#include <cmath>

namespace threebody::quessel {

namespace {

using tessmoor::RecordReader;
using tessmoor::Result;

// Reads the next 16-bit integer into `field`; false (with `fault` set) when the file has none.
bool ReadInt16(RecordReader& reader, std::int16_t& field, std::optional<tessmoor::FileError>& fault) {
    // The fault is sticky: once a read fails, every later read is skipped, so the error that is
    // kept is the first one.
    if (fault) return false;
    const auto item = reader.readInt16();
    if (!item) {
        fault = item.error();
        return false;
    }
    field = item.value();
    return true;
}

bool ReadReal(RecordReader& reader, double& field, std::optional<tessmoor::FileError>& fault) {
    if (fault) return false;
    const auto item = reader.readReal();
    if (!item) {
        fault = item.error();
        return false;
    }
    field = item.value();
    return true;
}

bool IsFlag(std::int16_t value) { return value == kTrue || value == kFalse; }

// These are the same five choices that the time-marks menu accepts.
bool IsMarksStyle(std::int16_t value) {
    return value == 0 || value == 1 || value == 2 || value == 6 || value == 12;
}

// The planet starts farther than 2 from the centre of mass: no pre-run, which would cover a
// wide orbit at the coarse step of the close binary.
std::int16_t PreRunCode(const ThreeBodyState& s) { return s.CentreFrameStart.Distance > 2 ? 0 : 1; }

}  // namespace

Result<ExampleRecord> ExampleCodec::read(RecordReader& reader, std::int16_t) const {
    ExampleRecord r;
    std::optional<tessmoor::FileError> fault;
    // The sixteen reads always run, each one a no-op after a fault, so one check at the end covers
    // all of them. The list order is the file order, and it must match write below.
    for (std::int16_t* field : {&r.PreRunFlag, &r.BrightPointFlag, &r.TracesFlag, &r.OsculOrbitsFlag,
                                &r.MarksStyle, &r.ViewIndex, &r.AuxWindowCode, &r.OriginIndex}) {
        ReadInt16(reader, *field, fault);
    }
    for (double* field : {&r.MassRatio, &r.StarSpeed, &r.InputDistance, &r.InputAngle, &r.InputSpeed,
                          &r.InputDirection, &r.LightRadius, &r.HeavyRadius}) {
        ReadReal(reader, *field, fault);
    }
    // On a fault no partial record is returned, only the first read's error.
    if (fault) return *fault;
    return r;
}

// The grouping into calls does not matter to the layout: every field goes out as one value, in the
// order read expects.
void ExampleCodec::write(tessmoor::RecordWriter& writer, const ExampleRecord& r) const {
    writer.integer(r.PreRunFlag);
    writer.integers({r.BrightPointFlag, r.TracesFlag, r.OsculOrbitsFlag});
    writer.integers({r.MarksStyle, r.ViewIndex, r.AuxWindowCode, r.OriginIndex});
    for (double value : {r.MassRatio, r.StarSpeed, r.InputDistance, r.InputAngle, r.InputSpeed, r.InputDirection,
                         r.LightRadius, r.HeavyRadius}) {
        writer.real(value);
    }
}

// Function-local statics build the codec and the format once, on first use, and keep them for the
// rest of the program, so the format's pointer to the codec stays valid.
const tessmoor::ExampleSetFormat& ExampleFormat() {
    static const ExampleCodec codec;
    static const tessmoor::ExampleSetFormat format{kExampleMagic, &codec};
    return format;
}

// Checks run in a fixed order and only the first failing one is reported; for example, a record
// with a bad flag and a negative mass ratio gets only the flag message.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    if (r.PreRunFlag != 0 && r.PreRunFlag != 1) return "The pre-run code must be 0 or 1.";
    if (!IsFlag(r.BrightPointFlag) || !IsFlag(r.TracesFlag) || !IsFlag(r.OsculOrbitsFlag)) {
        return "An option flag must be -1 (on) or 0 (off).";
    }
    if (!IsMarksStyle(r.MarksStyle)) return "The time marks must be 0, 1, 2, 6 or 12 per revolution.";
    if (r.ViewIndex < 0 || r.ViewIndex >= view::Count) return "The view code must lie between 0 and 5.";
    if (r.AuxWindowCode < 0 || r.AuxWindowCode > 3) return "The auxiliary windows code must lie between 0 and 3.";
    if (r.OriginIndex < origin::Light || r.OriginIndex > origin::Centre) {
        return "The origin code must lie between 0 and 2.";
    }
    // Finiteness comes before the sign checks, because a NaN compares false with everything and
    // would pass "< 0". The radii test is written as !(x > 0) so that it rejects NaN as well.
    for (double value : {r.MassRatio, r.StarSpeed, r.InputDistance, r.InputAngle, r.InputSpeed, r.InputDirection,
                         r.LightRadius, r.HeavyRadius}) {
        if (!std::isfinite(value)) return "A parameter is not a finite number.";
    }
    if (r.MassRatio < 0) return "The ratio of the masses cannot be negative.";
    // a = 1/(2 - v^2): at sqrt(2) times the circular speed and beyond the stars part for ever.
    if (r.StarSpeed * r.StarSpeed >= 2) return "The stars' speed must be below 1.414 (the square root of 2).";
    if (r.InputDistance < 0) return "The distance of the planet cannot be negative.";
    if (r.InputSpeed < 0) return "The speed of the planet cannot be negative.";
    if (!(r.LightRadius > 0) || !(r.HeavyRadius > 0)) return "The radii of the stars must be above zero.";
    return std::nullopt;
}

// Validation comes first, so a faulty record leaves the state as it was.
std::optional<std::string> ApplyExampleRecord(ThreeBodySim& sim, const ExampleRecord& r) {
    if (auto fault = ExampleRecordFault(r)) return fault;
    ThreeBodyState& s = sim.state();
    s.PreRunFlag = r.PreRunFlag;
    s.BrightPointFlag = r.BrightPointFlag;
    s.TracesFlag = r.TracesFlag;
    s.OsculOrbitsFlag = r.OsculOrbitsFlag;
    s.MarksStyle = r.MarksStyle;
    s.ViewIndex = r.ViewIndex;
    s.AuxWindowCode = r.AuxWindowCode;
    s.OriginIndex = r.OriginIndex;
    s.MassRatio = r.MassRatio;
    s.StarSpeed = r.StarSpeed;
    s.InputDistance = r.InputDistance;
    s.InputAngle = r.InputAngle;
    s.InputSpeed = r.InputSpeed;
    s.InputDirection = r.InputDirection;
    s.LightRadius = r.LightRadius;
    s.HeavyRadius = r.HeavyRadius;
    // Decoding the view comes before the physics, and the binary's elements must exist before the
    // start state and the step counts are derived from the inputs.
    DecodeViewSelection(s);
    // The shares of the new mass ratio come first: the start about a star depends on them.
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    sim.InitialStateFromInputs();
    sim.ComputeStepCountsForExample();
    return std::nullopt;
}

// This changes the state it reads: the view selection is encoded and PreRunFlag is recomputed, so
// both are stored in the state as well as in the record.
ExampleRecord CreateExampleRecord(ThreeBodyState& s) {
    EncodeViewSelection(s);
    s.PreRunFlag = PreRunCode(s);
    ExampleRecord r;
    r.PreRunFlag = s.PreRunFlag;
    r.BrightPointFlag = s.BrightPointFlag;
    r.TracesFlag = s.TracesFlag;
    r.OsculOrbitsFlag = s.OsculOrbitsFlag;
    r.MarksStyle = s.MarksStyle;
    r.ViewIndex = s.ViewIndex;
    r.AuxWindowCode = s.AuxWindowCode;
    r.OriginIndex = s.OriginIndex;
    r.MassRatio = s.MassRatio;
    r.StarSpeed = s.StarSpeed;
    r.InputDistance = s.InputDistance;
    r.InputAngle = s.InputAngle;
    r.InputSpeed = s.InputSpeed;
    r.InputDirection = s.InputDirection;
    r.LightRadius = s.LightRadius;
    r.HeavyRadius = s.HeavyRadius;
    return r;
}

}  // namespace threebody::quessel

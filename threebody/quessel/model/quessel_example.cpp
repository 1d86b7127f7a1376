#include "threebody/quessel/model/quessel_example.h"

#include "threebody/model/example_values.h"

namespace threebody::quessel {

namespace {

bool IsMarksStyle(std::int16_t value) {
    return value == 0 || value == 1 || value == 2 || value == 6 || value == 12;
}

// The planet starts farther than 2 from the centre of mass: no pre-run, which would cover a
// wide orbit at the coarse step of the close binary.
std::int16_t PreRunCode(const ThreeBodyState& s) { return s.CentreFrameStart.Distance > 2 ? 0 : 1; }

using R = ExampleRecord;
// The pre-run code alone on its line, the three options, the four codes.
using ExampleCodec =
    LinesExampleCodec<R, IntegerLine<R, &R::PreRunFlag>,
                      IntegerLine<R, &R::BrightPointFlag, &R::TracesFlag, &R::OsculOrbitsFlag>,
                      IntegerLine<R, &R::MarksStyle, &R::ViewIndex, &R::AuxWindowCode, &R::OriginIndex>>;

}  // namespace

const tessmoor::ExampleSetFormat& ExampleFormat() { return ExampleSetFormatOf<ExampleCodec>(kExampleMagic); }

std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    static constexpr ExampleFaultTexts kTexts{"The stars' speed must be below 1.414 (the square root of 2).",
                                              "The distance of the planet cannot be negative.",
                                              "The speed of the planet cannot be negative.",
                                              "The radii of the stars must be above zero."};
    if (r.PreRunFlag != 0 && r.PreRunFlag != 1) return "The pre-run code must be 0 or 1.";
    if (auto fault = CommonExampleFault(r, kTexts)) return fault;
    if (!IsMarksStyle(r.MarksStyle)) return "The time marks must be 0, 1, 2, 6 or 12 per revolution.";
    return std::nullopt;
}

std::optional<std::string> ApplyExampleRecord(ThreeBodySim& sim, const ExampleRecord& r) {
    if (auto fault = ExampleRecordFault(r)) return fault;
    ThreeBodyState& s = sim.state();
    s.PreRunFlag = r.PreRunFlag;
    s.MarksStyle = r.MarksStyle;
    CopyExampleSelection(r, s);
    CopyExampleInputs(r, s);
    DecodeViewSelection(s);
    // The shares of the new mass ratio come first: the start about a star depends on them.
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    sim.InitialStateFromInputs();
    sim.ComputeStepCountsForExample();
    return std::nullopt;
}

ExampleRecord CreateExampleRecord(ThreeBodyState& s) {
    EncodeViewSelection(s);
    s.PreRunFlag = PreRunCode(s);
    ExampleRecord r;
    r.PreRunFlag = s.PreRunFlag;
    r.MarksStyle = s.MarksStyle;
    CopyExampleSelection(s, r);
    CopyExampleInputs(s, r);
    return r;
}

}  // namespace threebody::quessel

#pragma once
// What the example records of the three-body programs share: the eight entered values (named
// as the ThreeBodyState fields they come from and go to, one real per line at the end of a
// record), the codes of the selection and the options, and the reading of a record's items.
// Each program's record is its own struct; these work on any record with those field names.

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/example_set.h"
#include "common/core/record_file.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// The eight entered values of `record` (an example record or ThreeBodyState) in their order in
// a file.
template <class Record>
auto ExampleInputs(Record& record) {
    return std::array{&record.MassRatio,  &record.StarSpeed,      &record.InputDistance, &record.InputAngle,
                      &record.InputSpeed, &record.InputDirection, &record.LightRadius,   &record.HeavyRadius};
}

// Copies the eight entered values from one record to another.
template <class From, class To>
void CopyExampleInputs(const From& from, To& to) {
    const auto source = ExampleInputs(from);
    const auto target = ExampleInputs(to);
    for (std::size_t i = 0; i < source.size(); ++i) *target[i] = *source[i];
}

// Copies the option flags every record holds (bright point, traces, osculating orbits) and the
// view, side-window and origin codes from one record to another.
template <class From, class To>
void CopyExampleSelection(const From& from, To& to) {
    to.BrightPointFlag = from.BrightPointFlag;
    to.TracesFlag = from.TracesFlag;
    to.OsculOrbitsFlag = from.OsculOrbitsFlag;
    to.ViewIndex = from.ViewIndex;
    to.AuxWindowCode = from.AuxWindowCode;
    to.OriginIndex = from.OriginIndex;
}

// Reads 16-bit integers, then reals, into the fields in the order given. The first item the
// file cannot give is the fault; the fields read before it are left as read.
std::optional<tessmoor::FileError> ReadExampleItems(tessmoor::RecordReader& reader,
                                                    std::span<std::int16_t* const> integers,
                                                    std::span<double* const> reals);

// One line of a record: the 16-bit fields `Fields` of `Record` in print zones.
template <class Record, std::int16_t Record::*... Fields>
struct IntegerLine {
    static void Write(tessmoor::RecordWriter& writer, const Record& r) {
        writer.integers({static_cast<std::int64_t>(r.*Fields)...});
    }
    static void Collect(Record& r, std::vector<std::int16_t*>& fields) { (fields.push_back(&(r.*Fields)), ...); }
};

// A record after its name and comment: the IntegerLine `Lines`, then the eight entered values
// one per line. Reading takes any grouping of the values into lines and refuses only what the
// file frame refuses (text where a number is due, an integer beyond 16 bits); whether the values
// make sense is the program's question, asked when the example is applied.
template <class Record, class... Lines>
class LinesExampleCodec final : public tessmoor::TypedExampleCodec<Record> {
protected:
    tessmoor::Result<Record> read(tessmoor::RecordReader& reader, std::int16_t) const override {
        Record r;
        std::vector<std::int16_t*> integers;
        (Lines::Collect(r, integers), ...);
        if (auto fault = ReadExampleItems(reader, integers, ExampleInputs(r))) return *fault;
        return r;
    }
    void write(tessmoor::RecordWriter& writer, const Record& r) const override {
        (Lines::Write(writer, r), ...);
        for (const double* value : ExampleInputs(r)) writer.real(*value);
    }
};

// The format of a program's set files: its magic and its codec, made once for the program's
// life.
template <class Codec>
const tessmoor::ExampleSetFormat& ExampleSetFormatOf(const char* magic) {
    static const Codec codec;
    static const tessmoor::ExampleSetFormat format{magic, &codec};
    return format;
}

inline bool IsFlagCode(std::int16_t value) { return value == kTrue || value == kFalse; }

// How a program names its bodies in the faults of its records.
struct ExampleFaultTexts {
    const char* primarySpeed;     // the light body's orbital speed is too high for a bound orbit
    const char* negativeDistance;
    const char* negativeSpeed;
    const char* radii;            // a radius is not above zero
};

// Why a program on this framework cannot take `record`, for what every record holds: the
// option flags (-1 or 0), the view, side-window and origin codes, the eight entered values
// (finite, a mass ratio, distance and speed not negative, radii above zero, a light body's
// speed below sqrt(2) so that its orbit is bound). Texts in words for "This example data is
// corrupted!  <description>". None when those are usable.
template <class Record>
std::optional<std::string> CommonExampleFault(const Record& r, const ExampleFaultTexts& texts) {
    if (!IsFlagCode(r.BrightPointFlag) || !IsFlagCode(r.TracesFlag) || !IsFlagCode(r.OsculOrbitsFlag)) {
        return "An option flag must be -1 (on) or 0 (off).";
    }
    if (r.ViewIndex < 0 || r.ViewIndex >= view::Count) return "The view code must lie between 0 and 5.";
    if (r.AuxWindowCode < 0 || r.AuxWindowCode > 3) return "The auxiliary windows code must lie between 0 and 3.";
    if (r.OriginIndex < origin::Light || r.OriginIndex > origin::Centre) {
        return "The origin code must lie between 0 and 2.";
    }
    for (const double* value : ExampleInputs(r)) {
        if (!std::isfinite(*value)) return "A parameter is not a finite number.";
    }
    if (r.MassRatio < 0) return "The ratio of the masses cannot be negative.";
    // a = 1/(2 - v^2): at sqrt(2) times the circular speed and beyond the bodies part for ever.
    if (r.StarSpeed * r.StarSpeed >= 2) return texts.primarySpeed;
    if (r.InputDistance < 0) return texts.negativeDistance;
    if (r.InputSpeed < 0) return texts.negativeSpeed;
    if (!(r.LightRadius > 0) || !(r.HeavyRadius > 0)) return texts.radii;
    return std::nullopt;
}

}  // namespace threebody

/*
 * Moves example records between the set file, the checks and the running model. The codec reads
 * and writes the body of a record after its count item: the six flags, the help topic, the
 * atmosphere height and five reals per launch, in the same order both ways. ExampleRecordFault
 * vets a record. ApplyExampleRecord copies a vetted record into the shared state and replaces the
 * launch list, and CreateExampleRecord builds a record from the present settings. LaunchesOf turns
 * entered values into list entries, both for the checks and for the apply.
 */
#include "ballistics/model/ballistic_example.h"

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ballistics {

namespace {

using tessmoor::RecordReader;
using tessmoor::RecordWriter;
using tessmoor::Result;

// Flags hold -1 for on and 0 for off; any other code is refused when a file is read or a record is
// checked.
bool IsFlagCode(std::int16_t f) { return f == kTrue || f == kFalse; }

// The order must match the order write uses at 237-238, because read fills the flags one after
// another through these pointers.
std::array<Flag*, 6> FlagsOf(ExampleRecord& r) {
    return {&r.AutoscaleFlag, &r.BrightPointFlag, &r.TheoreticalFlag,
            &r.NaturalUnitsFlag, &r.SequentialFlag, &r.TimeMarksFlag};
}

// Same order as the five reals write emits per launch and as ExampleLaunch's fields.
std::array<double*, 5> ValuesOf(ExampleLaunch& l) {
    return {&l.PlaceDegrees, &l.DirectionDegrees, &l.Height, &l.Speed, &l.DragCoefficient};
}

// The six option flags and the atmosphere, between a record and the model (their fields bear the
// same names).
template <class From, class To>
void CopyOptions(const From& from, To& to) {
    to.AutoscaleFlag = from.AutoscaleFlag;
    to.BrightPointFlag = from.BrightPointFlag;
    to.TheoreticalFlag = from.TheoreticalFlag;
    to.NaturalUnitsFlag = from.NaturalUnitsFlag;
    to.SequentialFlag = from.SequentialFlag;
    to.TimeMarksFlag = from.TimeMarksFlag;
    to.AtmosphereHeight = from.AtmosphereHeight;
}

class VarnokExampleCodec final : public tessmoor::TypedExampleCodec<ExampleRecord> {
public:
    // The framework writes count() before the body and hands the value back to read as countItem.
    bool recordsBeginWithCount() const override { return true; }

protected:
    std::int64_t count(const ExampleRecord& r) const override { return static_cast<std::int64_t>(r.Launches.size()); }

    // Each failing item returns its error at once, so the partly filled r is dropped and the
    // caller gets nothing half-read.
    Result<ExampleRecord> read(RecordReader& reader, std::int16_t countItem) const override {
        // A record of no launches would leave the program with an empty list.
        if (countItem < 1 || countItem > kMostLaunches) return tessmoor::classicError(tessmoor::errors::overflow);
        ExampleRecord r;
        for (Flag* flag : FlagsOf(r)) {
            auto item = reader.readInt16();
            if (!item) return item.error();
            if (!IsFlagCode(item.value())) return tessmoor::classicError(tessmoor::errors::invalidArgument);
            *flag = item.value();
        }
        auto topic = reader.readInt16();
        if (!topic) return topic.error();
        r.CurrentHelpContext = topic.value();
        auto height = reader.readReal();
        if (!height) return height.error();
        r.AtmosphereHeight = height.value();
        // The list is sized from the count first, so exactly countItem groups of five reals are
        // read.
        r.Launches.resize(static_cast<std::size_t>(countItem));
        for (ExampleLaunch& l : r.Launches) {
            for (double* value : ValuesOf(l)) {
                auto item = reader.readReal();
                if (!item) return item.error();
                *value = item.value();
            }
        }
        return r;
    }

    void write(RecordWriter& writer, const ExampleRecord& r) const override {
        writer.integers({r.AutoscaleFlag, r.BrightPointFlag, r.TheoreticalFlag});
        writer.integers({r.NaturalUnitsFlag, r.SequentialFlag, r.TimeMarksFlag});
        writer.integer(r.CurrentHelpContext);
        writer.real(r.AtmosphereHeight);
        for (const ExampleLaunch& l : r.Launches) {
            for (double value : {l.PlaceDegrees, l.DirectionDegrees, l.Height, l.Speed, l.DragCoefficient}) {
                writer.real(value);
            }
        }
    }
};

}  // namespace

// Function-local statics are built once, on the first call, so every caller gets a reference to
// the same format and codec.
const tessmoor::ExampleSetFormat& ExampleFormat() {
    static const VarnokExampleCodec codec;
    static const tessmoor::ExampleSetFormat format{kExampleMagic, &codec};
    return format;
}

std::vector<LaunchRecord> LaunchesOf(const ExampleRecord& record) {
    std::vector<LaunchRecord> launches;
    launches.reserve(record.Launches.size());
    for (const ExampleLaunch& l : record.Launches) {
        launches.push_back(
            LaunchFromEntered(EnteredLaunchOf(l.PlaceDegrees, l.Height, l.Speed, l.DirectionDegrees, l.DragCoefficient)));
    }
    return launches;
}

// The checks run in order, and the first one that fails gives the message.
std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    if (r.Launches.empty()) return "The example holds no launch.";
    if (r.Launches.size() > static_cast<std::size_t>(kMostLaunches)) return "The example holds more than 20 launches.";
    for (Flag flag : {r.AutoscaleFlag, r.BrightPointFlag, r.TheoreticalFlag, r.NaturalUnitsFlag, r.SequentialFlag,
                      r.TimeMarksFlag}) {
        if (!IsFlagCode(flag)) return "An option flag must be -1 (on) or 0 (off).";
    }
    if (r.CurrentHelpContext < 0) return "The help topic cannot be negative.";
    // Written so that a NaN fails.
    if (!(r.AtmosphereHeight >= 0 && r.AtmosphereHeight <= 1)) {
        return "The atmosphere height must lie between 0 and 1 planet radius.";
    }
    // The converted launches carry only the entered values, which is all this range check needs.
    for (const LaunchRecord& l : LaunchesOf(r)) {
        if (!LaunchValuesInRange(l)) {
            return "A launch lies outside the ranges of the input: place and direction -180..180 degrees, height "
                   "0..20, speed 0..2, drag 0..10.";
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExampleRecord(BallisticModel& model, const ExampleRecord& r) {
    // Validating before any assignment keeps the model untouched when the record is refused.
    if (auto fault = ExampleRecordFault(r)) return fault;
    BallisticShared& s = model.shared;
    CopyOptions(r, s);
    // The help topic is set apart from CopyOptions because a created record stores the fixed topic
    // 5 instead of copying it back.
    s.CurrentHelpContext = r.CurrentHelpContext;
    ReplaceLaunches(model, LaunchesOf(r));
    // A count of 0 makes the next start begin a new launch on the new list instead of continuing
    // the old run.
    s.StepCount = 0;
    return std::nullopt;
}

ExampleRecord CreateExampleRecord(const BallisticShared& s) {
    ExampleRecord r;
    CopyOptions(s, r);
    r.CurrentHelpContext = kCreatedHelpTopic;
    // For a list of 14 launches, kept is 10 and the record holds launches 1..10; Launch(i) is
    // 1-based.
    const int kept = std::min(s.LaunchCount(), kMostCreatedLaunches);
    for (int i = 1; i <= kept; ++i) {
        const LaunchRecord& l = s.Launch(i);
        r.Launches.push_back({l.PlaceDegrees, l.DirectionDegrees, l.Height, l.Speed, l.DragCoefficient});
    }
    return r;
}

}  // namespace ballistics

/*
 * Converts pellizo's example records between the set-file layout, the checks a record must pass
 * before it runs, and the shared flight state. Reading goes through PellizoExampleCodec, which
 * fills a whole ExampleRecord or returns the reader's first error. ExampleRecordFault then judges
 * the values, and ApplyExampleRecord copies a record into ManeuverShared only after that check
 * passes. CreateExampleRecord goes the other way, and RelativeViewCodeOf folds the two
 * relative-view flags into the single code a record stores, the inverse of the mapping
 * ApplyExampleRecord uses.
 */
#include "maneuvers/model/maneuver_example.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "maneuvers/model/maneuver_run.h"

namespace maneuvers {

namespace {

using tessmoor::RecordReader;
using tessmoor::RecordWriter;
using tessmoor::Result;

// The twelve float fields in the order the file holds them. Reading fills them through these
// pointers and writing takes the const overload's values, so both directions keep one order as
// long as the two lists match.
std::array<float*, 12> Singles(ExampleRecord& r) {
    return {&r.InitialHeight, &r.MaxHeight, &r.DragCoefficient, &r.AtmosphereHeight,
            &r.InertialExtents.xmax, &r.InertialExtents.xmin, &r.InertialExtents.ymax, &r.InertialExtents.ymin,
            &r.RelativeExtents.xmax, &r.RelativeExtents.xmin, &r.RelativeExtents.ymax, &r.RelativeExtents.ymin};
}
std::array<float, 12> Singles(const ExampleRecord& r) {
    return {r.InitialHeight, r.MaxHeight, r.DragCoefficient, r.AtmosphereHeight,
            r.InertialExtents.xmax, r.InertialExtents.xmin, r.InertialExtents.ymax, r.InertialExtents.ymin,
            r.RelativeExtents.xmax, r.RelativeExtents.xmin, r.RelativeExtents.ymax, r.RelativeExtents.ymin};
}

// Direction codes form one contiguous range from kUp to kBack; an orientation has exactly two
// codes and a flag exactly two.
bool IsDirection(std::int16_t d) { return d >= kUp && d <= kBack; }
bool IsOrientation(std::int16_t o) { return o == kOrientVertical || o == kOrientVelocity; }
bool IsFlagCode(std::int16_t f) { return f == tessmoor::kTrue || f == tessmoor::kFalse; }

class PellizoExampleCodec final : public tessmoor::TypedExampleCodec<ExampleRecord> {
public:
    // Each record is preceded by its count item, which is the last maneuver index, not the number
    // of maneuvers.
    bool recordsBeginWithCount() const override { return true; }

protected:
    // A record with three maneuvers writes 2; read adds the one back when it sizes the list.
    std::int64_t count(const ExampleRecord& r) const override {
        return static_cast<std::int64_t>(r.Maneuvers.size()) - 1;
    }

    Result<ExampleRecord> read(RecordReader& reader, std::int16_t countItem) const override {
        // The count item must be 0..19: a count of 20 would mean 21 maneuvers and is refused as
        // overflow before any field is read.
        if (countItem < 0 || countItem >= kMaxExampleManeuvers) return tessmoor::classicError(tessmoor::errors::overflow);
        ExampleRecord r;
        // Same order as the two integer lines write emits; any read failure returns at once and
        // the partly filled record is dropped.
        for (std::int16_t* field : {&r.BrightPointFlag, &r.TheoryCurveFlag, &r.NaturalUnitsFlag, &r.TimeMarksFlag,
                                    &r.RelativeViewCode, &r.CurrentHelpContext}) {
            auto item = reader.readInt16();
            if (!item) return item.error();
            *field = item.value();
        }
        for (float* value : Singles(r)) {
            auto item = reader.readSingle();
            if (!item) return item.error();
            *value = item.value();
        }
        // countItem + 1 entries, e.g. a count item of 3 reads four maneuvers.
        r.Maneuvers.resize(static_cast<std::size_t>(countItem) + 1);
        for (ManeuverEntry& m : r.Maneuvers) {
            auto time = reader.readInt32();
            if (!time) return time.error();
            auto direction = reader.readInt16();
            if (!direction) return direction.error();
            auto orientation = reader.readInt16();
            if (!orientation) return orientation.error();
            auto deltaV = reader.readReal();
            if (!deltaV) return deltaV.error();
            // A code the program does not know would steer the ship nowhere or anywhere.
            if (!IsDirection(direction.value()) || !IsOrientation(orientation.value())) {
                return tessmoor::classicError(tessmoor::errors::invalidArgument);
            }
            m = {time.value(), direction.value(), orientation.value(), deltaV.value()};
        }
        return r;
    }

    void write(RecordWriter& writer, const ExampleRecord& r) const override {
        // Two lines of three integers, matching the header layout; write emits whatever the record
        // holds, and the ranges are judged only by ExampleRecordFault.
        writer.integers({r.BrightPointFlag, r.TheoryCurveFlag, r.NaturalUnitsFlag});
        writer.integers({r.TimeMarksFlag, r.RelativeViewCode, r.CurrentHelpContext});
        for (float value : Singles(r)) writer.single(value);
        for (const ManeuverEntry& m : r.Maneuvers) {
            writer.longInteger(m.Time);
            writer.integer(m.Direction);
            writer.integer(m.Orientation);
            writer.real(m.DeltaV);
        }
    }
};

// Inclusive bounds; a NaN or infinite value is never within them.
bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

// Strict comparisons: a box of zero width or height is refused.
bool Ordered(const PlaneExtents& e) {
    return std::isfinite(e.xmax) && std::isfinite(e.xmin) && std::isfinite(e.ymax) && std::isfinite(e.ymin) &&
           e.xmax > e.xmin && e.ymax > e.ymin;
}

}  // namespace

const tessmoor::ExampleSetFormat& ExampleFormat() {
    // Both are function-local statics built once on the first call; format keeps the codec's
    // address, which lives as long as the program.
    static const PellizoExampleCodec codec;
    static const tessmoor::ExampleSetFormat format{kExampleMagic, &codec};
    return format;
}

std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    // The checks run in this order and the first failure is the one reported.
    if (r.Maneuvers.empty()) return "The example holds no maneuver.";
    if (r.Maneuvers.size() > static_cast<std::size_t>(kMaxExampleManeuvers)) {
        return "The example holds more than 20 maneuvers.";
    }
    for (std::int16_t flag : {r.BrightPointFlag, r.TheoryCurveFlag, r.NaturalUnitsFlag, r.TimeMarksFlag}) {
        if (!IsFlagCode(flag)) return "An option flag must be -1 (on) or 0 (off).";
    }
    if (r.RelativeViewCode < -1 || r.RelativeViewCode > 1) return "The relative view code must be -1, 0 or 1.";
    if (r.CurrentHelpContext < 0) return "The help topic cannot be negative.";
    if (!Within(r.InitialHeight, 0.01, 5)) return "The station height must lie between 0.01 and 5 Earth radii.";
    // The lower bound is the record's own InitialHeight, so a MaxHeight below the station height
    // is refused even inside 0.01..10.
    if (!Within(r.MaxHeight, r.InitialHeight, 10)) {
        return "The largest height shown must lie between the station height and 10 Earth radii.";
    }
    if (!Within(r.DragCoefficient, 0, 10)) return "The drag coefficient must lie between 0 and 10.";
    if (!Within(r.AtmosphereHeight, 0, 0.1)) return "The atmosphere height must lie between 0 and 0.1.";
    if (!Ordered(r.InertialExtents) || !Ordered(r.RelativeExtents)) return "The extents of a picture are not a box.";
    for (const ManeuverEntry& m : r.Maneuvers) {
        if (!IsDirection(m.Direction) || !IsOrientation(m.Orientation)) return "A maneuver has an unknown direction.";
        // kManualTime is the smallest step accepted, so manual entries pass while any lower step
        // is refused.
        if (m.Time < kManualTime) return "A maneuver's step cannot be negative.";
        // The bound is 1.0001, a little above the 1 the message names.
        if (!Within(m.DeltaV, 0, 1.0001)) return "A maneuver's delta-v must lie between 0 and 1.";
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExampleRecord(ManeuverShared& s, const ExampleRecord& r) {
    // The check comes first, so a faulty record leaves s untouched.
    if (auto fault = ExampleRecordFault(r)) return fault;
    s.BrightPointFlag = r.BrightPointFlag;
    s.TheoryCurveFlag = r.TheoryCurveFlag;
    s.NaturalUnitsFlag = r.NaturalUnitsFlag;
    s.TimeMarksFlag = r.TimeMarksFlag;
    s.RelativeViewCode = r.RelativeViewCode;
    s.CurrentHelpContext = r.CurrentHelpContext;
    s.InitialHeight = r.InitialHeight;
    s.MaxHeight = r.MaxHeight;
    s.DragCoefficient = r.DragCoefficient;
    s.AtmosphereHeight = r.AtmosphereHeight;
    s.InertialExtents = r.InertialExtents;
    s.RelativeExtents = r.RelativeExtents;
    s.ManeuverList = r.Maneuvers;
    // Code 1 turns the relative view off; -1 keeps it on with the global view off; 0 sets both on.
    s.RelativeViewOn = tessmoor::AsFlag(r.RelativeViewCode != 1);
    s.RelativeViewGlobal = tessmoor::AsFlag(r.RelativeViewCode != -1);
    // Called after the heights and drag inputs are copied, since it reads them.
    UpdateDerivedInputs(s);
    // The flight ends where the example's own heights put the escape radius, whatever ran before.
    s.EscapeRadius = ComputeEscapeRadius(s);
    s.ExtentsRecordedFlag = tessmoor::kTrue;
    s.ScaleFromExtentsFlag = tessmoor::kTrue;
    // With ExecuteMode on, the loaded list fires at its due steps instead of recording hand
    // pushes.
    s.ExecuteMode = tessmoor::kTrue;
    return std::nullopt;
}

std::int16_t RelativeViewCodeOf(const ManeuverShared& s) {
    // Off gives 1 whatever RelativeViewGlobal holds.
    if (!tessmoor::IsSet(s.RelativeViewOn)) return 1;
    return tessmoor::IsSet(s.RelativeViewGlobal) ? 0 : -1;
}

CreatedRecord CreateExampleRecord(const ManeuverShared& s) {
    CreatedRecord c;
    ExampleRecord& r = c.record;
    r.BrightPointFlag = s.BrightPointFlag;
    r.TheoryCurveFlag = s.TheoryCurveFlag;
    r.NaturalUnitsFlag = s.NaturalUnitsFlag;
    r.TimeMarksFlag = s.TimeMarksFlag;
    r.RelativeViewCode = RelativeViewCodeOf(s);
    // The help context is written as 10 whatever the state holds.
    r.CurrentHelpContext = 10;
    // Heights and drag are narrowed from double to float, so a record read back may differ from
    // the state in the last digits.
    r.InitialHeight = static_cast<float>(s.InitialHeight);
    r.MaxHeight = static_cast<float>(s.MaxHeight);
    r.DragCoefficient = static_cast<float>(s.DragCoefficient);
    r.AtmosphereHeight = static_cast<float>(s.AtmosphereHeight);
    r.InertialExtents = s.InertialExtents;
    r.RelativeExtents = s.RelativeExtents;
    // E.g. 23 entries keep the first 20 and set truncated; s.ManeuverList itself is not changed.
    const std::size_t kept = std::min<std::size_t>(s.ManeuverList.size(), kMaxExampleManeuvers);
    r.Maneuvers.assign(s.ManeuverList.begin(), s.ManeuverList.begin() + static_cast<std::ptrdiff_t>(kept));
    c.truncated = kept < s.ManeuverList.size();
    return c;
}

}  // namespace maneuvers

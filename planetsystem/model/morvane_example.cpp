/*
 * Reads, writes, checks and applies the example records of the set files. The codec moves a record
 * field by field in one fixed order: six integer codes, the star radius, then six reals per
 * planet, with the planet count carried ahead of the record. ExampleFormat pairs that codec with
 * the magic. ApplyExampleRecord runs ExampleRecordFault before touching the simulation, so a bad
 * record leaves it unchanged. CreateExampleRecord goes the other way, building a record from the
 * configuration of the last reset.
 */
#include "planetsystem/model/morvane_example.h"

#include <array>
#include <algorithm>
#include <cmath>

#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

using tessmoor::FileError;
using tessmoor::RecordReader;
using tessmoor::RecordWriter;
using tessmoor::Result;

// The pointer order is the order of a planet's six reals in the file; read and write both rely on
// it, so the two overloads must list them identically.
std::array<double*, 6> PlanetValues(ExamplePlanet& p) {
    return {&p.Mass, &p.Distance, &p.Position, &p.Speed, &p.Direction, &p.Radius};
}
std::array<const double*, 6> PlanetValues(const ExamplePlanet& p) {
    return {&p.Mass, &p.Distance, &p.Position, &p.Speed, &p.Direction, &p.Radius};
}

class MorvaneExampleCodec final : public tessmoor::TypedExampleCodec<ExampleRecord> {
public:
    // Each record starts with the count item, here the number of planets, which count gives and
    // read receives as countItem.
    bool recordsBeginWithCount() const override { return true; }

protected:
    std::int64_t count(const ExampleRecord& r) const override { return static_cast<std::int64_t>(r.Planets.size()); }

    Result<ExampleRecord> read(RecordReader& reader, std::int16_t countItem) const override {
        // Checked before the resize below, so a damaged count cannot ask for a negative or
        // oversized vector.
        if (countItem < 0 || countItem > kMaxExamplePlanets) return tessmoor::classicError(tessmoor::errors::overflow);
        ExampleRecord r;
        // Same order as the integers in write; any read failure returns at once and the partly
        // filled record is dropped.
        for (std::int16_t* field : {&r.FrameMode, &r.OsculOrbitsFlag, &r.MarksStyle, &r.TracesFlag,
                                    &r.CurrentHelpContext, &r.ZoomExponent}) {
            auto item = reader.readInt16();
            if (!item) return item.error();
            *field = item.value();
        }
        auto star = reader.readReal();
        if (!star) return star.error();
        r.StarRadius = star.value();
        r.Planets.resize(static_cast<std::size_t>(countItem));
        for (ExamplePlanet& planet : r.Planets) {
            for (double* value : PlanetValues(planet)) {
                auto item = reader.readReal();
                if (!item) return item.error();
                *value = item.value();
            }
        }
        return r;
    }

    void write(RecordWriter& writer, const ExampleRecord& r) const override {
        // Writes the record as it stands; ExampleRecordFault is not consulted here.
        writer.integers({r.FrameMode, r.OsculOrbitsFlag, r.MarksStyle, r.TracesFlag, r.CurrentHelpContext,
                         r.ZoomExponent});
        writer.real(r.StarRadius);
        for (const ExamplePlanet& planet : r.Planets) {
            for (const double* value : PlanetValues(planet)) writer.real(*value);
        }
    }
};

// NaN and infinities fail whatever the bounds; both bounds are inclusive.
bool Within(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }

bool IsFlagCode(std::int16_t flag) { return flag == tessmoor::kTrue || flag == tessmoor::kFalse; }

}  // namespace

const tessmoor::ExampleSetFormat& ExampleFormat() {
    static const MorvaneExampleCodec codec;
    // Function-local statics are built once on first call; the format keeps a pointer to the
    // codec, so the codec is static as well.
    static const tessmoor::ExampleSetFormat format{kExampleMagic, &codec};
    return format;
}

std::optional<std::string> ExampleRecordFault(const ExampleRecord& r) {
    // Checks run in this order and only the first failure's text is returned.
    if (r.Planets.empty()) return "The example holds no planet.";
    if (r.Planets.size() > static_cast<std::size_t>(kMaxExamplePlanets)) return "The example holds more than 19 planets.";
    switch (r.FrameMode) {
    case 1: case 3: case 4: case 5: case 6: case 8: break;
    default: return "The frame code must be 1, 3, 4, 5, 6 or 8.";
    }
    if (!IsFlagCode(r.OsculOrbitsFlag) || !IsFlagCode(r.TracesFlag)) {
        return "An option flag must be -1 (on) or 0 (off).";
    }
    switch (r.MarksStyle) {
    case 0: case 1: case 2: case 6: case 12: break;
    default: return "The time marks must be 0, 1, 2, 6 or 12 a year.";
    }
    if (r.CurrentHelpContext < 0) return "The help topic cannot be negative.";
    // 1.25^40 is about 7500: beyond it a planet at 0.2 AU lies thousands of pixels off the view.
    if (r.ZoomExponent < -40 || r.ZoomExponent > 40) return "The zoom must lie between -40 and 40.";
    // This also keeps the star radius away from zero, which ApplyExampleRecord divides by.
    if (!Within(r.StarRadius, 0.01, 0.05)) return "The star radius must lie between 0.01 and 0.05 AU.";
    for (const ExamplePlanet& p : r.Planets) {
        if (!Within(p.Mass, 0, 1)) return "A planet's mass must lie between 0 and 1 star mass.";
        if (!Within(p.Distance, 0.2, 40)) return "A planet's distance must lie between 0.2 and 40 AU.";
        if (!Within(p.Speed, 0, 3)) return "A planet's speed must lie between 0 and 3 circular speeds.";
        // Angles only have to be finite; any size is accepted.
        if (!std::isfinite(p.Position) || !std::isfinite(p.Direction)) return "A planet's angles must be numbers.";
        // The negated test also catches NaN.
        if (!(p.Radius > 0) || !std::isfinite(p.Radius)) return "A planet's radius must be above zero.";
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExampleRecord(PlanetarySim& s, const ExampleRecord& r) {
    // Validation comes first, so a faulty record returns before any field of s is written.
    if (auto fault = ExampleRecordFault(r)) return fault;
    // PlanetCount is set first because the loop below runs up to it.
    s.PlanetCount = static_cast<std::int16_t>(r.Planets.size());
    s.FrameMode = r.FrameMode;
    s.OsculOrbitsFlag = r.OsculOrbitsFlag;
    s.MarksStyle = r.MarksStyle;
    s.TracesFlag = r.TracesFlag;
    s.CurrentHelpContext = r.CurrentHelpContext;
    s.ZoomExponent = r.ZoomExponent;
    s.PlanetInputs.StarRadius = r.StarRadius;
    s.PlanetInitialConditions = {};
    // Each planet passes through the entry values, so after the loop they hold the last planet.
    for (int i = 1; i <= s.PlanetCount; ++i) {
        const ExamplePlanet& p = r.Planets[static_cast<std::size_t>(i - 1)];
        PlanetEntry& in = s.PlanetInputs;
        in.Mass = p.Mass;
        in.Distance = p.Distance;
        in.Position = p.Position;
        in.Speed = p.Speed;
        in.Direction = p.Direction;
        in.RadiusRatio = p.Radius / r.StarRadius;
        StorePlanetInputs(s, i);
        // Set after StorePlanetInputs so the planet keeps the record's absolute radius.
        s.BodyRadius[i] = p.Radius;
    }
    s.BodyRadius[0] = r.StarRadius;
    // A MarksStyle of 0 (no marks) leaves MarksPerYear as it was.
    if (r.MarksStyle > 0) s.MarksPerYear = r.MarksStyle;
    return std::nullopt;
}

ExampleRecord CreateExampleRecord(const PlanetarySim& s) {
    ExampleRecord r;
    r.FrameMode = s.FrameMode;
    r.OsculOrbitsFlag = s.OsculOrbitsFlag;
    r.MarksStyle = s.MarksStyle;
    r.TracesFlag = s.TracesFlag;
    r.CurrentHelpContext = s.CurrentHelpContext;
    r.ZoomExponent = s.ZoomExponent;
    // Taken from the entry values, the same field ApplyExampleRecord writes.
    r.StarRadius = s.PlanetInputs.StarRadius;
    // Merges lower PlanetCount below the reset count; then the reset count and backed-up masses
    // and radii are used. Example: four planets at reset, two merged, PlanetCount 3: the record
    // gets all four with their starting masses.
    const bool merged = s.PlanetCount < s.StartPlanetCount;
    const int count = std::min<int>(merged ? s.StartPlanetCount : s.PlanetCount, kMaxExamplePlanets);
    for (int i = 1; i <= count; ++i) {
        // Distance, position, speed and direction always come from the stored start conditions,
        // merged or not.
        const PlanetStart& start = s.PlanetInitialConditions[i];
        r.Planets.push_back({merged ? s.BodyMassBackup[i] : s.BodyMass[i], start.Distance, start.PositionDegrees,
                             start.Speed, start.DirectionDegrees, merged ? s.BodyRadiusBackup[i] : s.BodyRadius[i]});
    }
    return r;
}

}  // namespace planetsystem

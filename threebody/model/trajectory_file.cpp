#include "threebody/model/trajectory_file.h"

#include "common/core/numbers.h"
#include "common/core/record_file.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"

namespace threebody {

namespace {

// A parameter value as the values lines write it: single precision, general form, a point.
std::string ParameterValue(double value) {
    return tessmoor::writeGeneral(static_cast<float>(value), 7, false);
}

std::string_view OriginPiece(const ThreeBodyState& s, const TrajectoryTexts& texts) {
    if (IsSet(s.OriginLightFlag)) return texts.FromLight;
    if (IsSet(s.OriginCentreFlag)) return texts.FromCentre;
    if (IsSet(s.OriginHeavyFlag)) return texts.FromHeavy;
    return {};
}

constexpr std::array<std::string_view, 6> kColumns{"X_sat", "Y_sat", "X_star", "Y_star", "X_pln", "Y_pln"};

}  // namespace

std::string TrajectoryHeaderLine() { return tessmoor::DataHeaderLine(kColumns); }

std::string TrajectoryValue(double value, bool decimalComma) {
    return tessmoor::formatNumber(value, "#0.0####", decimalComma);
}

std::string TrajectoryRow(const ThreeBodyState& s, bool decimalComma) {
    const Vec2 r = s.StarSeparation;
    std::string line;
    for (const double v : {s.TestBodyState.x, s.TestBodyState.y, -s.LightShare * r.x, -s.LightShare * r.y,
                           s.HeavyShare * r.x, s.HeavyShare * r.y}) {
        tessmoor::appendPrintZoneItem(line, TrajectoryValue(v, decimalComma));
    }
    return line;
}

std::array<std::string, 6> TrajectoryValuesLines(const ThreeBodyState& s, const TrajectoryTexts& texts) {
    return {
        "Ratio of the masses m/M = " + ParameterValue(s.MassRatio),
        std::string(texts.StarSpeedLead) + ParameterValue(s.StarSpeed),
        std::string(texts.DistanceLead) + std::string(OriginPiece(s, texts)) + ParameterValue(s.InputDistance),
        std::string(texts.AngleLead) + ParameterValue(s.InputAngle) + std::string(texts.AngleTail),
        std::string(texts.SpeedLead) + ParameterValue(s.InputSpeed),
        std::string(texts.DirectionLead) + ParameterValue(s.InputDirection) + " degrees from the radius",
    };
}

tessmoor::Result<TrajectoryExport> TrajectoryExport::Begin(ThreeBodyState& s, const std::filesystem::path& target,
                                                           const TrajectoryTexts& texts) {
    TrajectoryExport e(s, texts);
    // The header and its empty line in one start: a disk that cannot take them leaves no file.
    if (std::optional<tessmoor::FileError> error = e.file_.open(target, kColumns, s.Print.DecimalCommaFlag, 1)) {
        return *error;
    }
    ResetSimulationState(s);
    return e;
}

TrajectoryExport::TrajectoryExport(ThreeBodyState& s, const TrajectoryTexts& texts) : s_(&s), texts_(&texts) {}

bool TrajectoryExport::Going() const { return s_->Print.PrintWriteData && file_.isOpen() && !failure_; }

ExportStepResult TrajectoryExport::Step() {
    ThreeBodyState& s = *s_;
    if (!file_.isOpen() || failure_) return ExportStepResult::TargetEnd;
    const tessmoor::RunTime& target = s.Print.PrintTargetTime;
    if (ticksInMark_ < s.TicksPerMark) {
        ++ticksInMark_;
        // An escape does not end the file; the export counts the marks itself, by its rows.
        ClockRules rules;
        rules.EscapeEnds = false;
        const AdvanceOutcome tick = AdvanceTick(s, rules);
        AddLine(TrajectoryRow(s, s.Print.DecimalCommaFlag));
        if (tick == AdvanceOutcome::Ended) {
            const bool lightHit = IsSet(s.HitFlags[hit::LightStar]);
            s.Print.PrintWriteData = false;
            AddLine(lightHit ? texts_->LightHit : texts_->HeavyHit);
            return ExportStepResult::Collision;
        }
        // The ticks within the mark meet the target's ticks since time zero only in the first mark.
        if (s.PeriodCount == target.periods && s.MarkCount == target.marks && ticksInMark_ == target.ticks) {
            s.Print.PrintWriteData = false;
        }
        return ExportStepResult::Row;
    }
    ticksInMark_ = 0;
    if (s.MarkCount < s.MarksPerPeriod - 1) {
        ++s.MarkCount;
        if (s.PeriodCount >= target.periods && s.MarkCount > target.marks) {
            s.Print.PrintWriteData = false;
            return ExportStepResult::TargetEnd;
        }
        return ExportStepResult::MarkEnd;
    }
    // The end of a revolution: the last one wanted, or one separator line and the next.
    if (s.PeriodCount >= target.periods) {
        s.Print.PrintWriteData = false;
        return ExportStepResult::TargetEnd;
    }
    ++s.PeriodCount;
    AddLine(" ");
    s.MarkCount = 0;
    return ExportStepResult::MarkEnd;
}

std::optional<tessmoor::FileError> TrajectoryExport::Finish(bool withValues) {
    if (failure_) return failure_;
    if (!file_.isOpen()) return tessmoor::classicError(tessmoor::errors::pathFileAccess);
    AddLine(" ");
    if (withValues) {
        for (const std::string& line : TrajectoryValuesLines(*s_, *texts_)) AddLine(line);
    }
    if (failure_) return failure_;
    return file_.close();
}

// The file is deleted before it is closed, so that its lock keeps another program off the name
// until the name is gone.
void TrajectoryExport::Abandon() { file_.discard(); }

void TrajectoryExport::AddLine(std::string_view line) {
    if (failure_) return;
    failure_ = file_.writeLine(line);
}

}  // namespace threebody

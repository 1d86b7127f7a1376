#include "threebody/model/trajectory_file.h"

#include "common/core/numbers.h"
#include "common/core/record_file.h"
#include "threebody/model/run_clock.h"
#include "threebody/model/run_reset.h"

namespace threebody {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kFlushBytes = 1 << 16;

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

}  // namespace

std::string TrajectoryHeaderLine() {
    std::string line;
    for (const std::string_view name : {"X_sat", "Y_sat", "X_star", "Y_star", "X_pln", "Y_pln"}) {
        tessmoor::appendPrintZoneItem(line, name);
    }
    return line;
}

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
    tessmoor::Result<tessmoor::AtomicSave> file = tessmoor::AtomicSave::begin(target);
    if (!file) return file.error();
    TrajectoryExport e(s, std::move(file).value(), texts);
    e.AddLine(TrajectoryHeaderLine());
    e.AddLine({});
    ResetSimulationState(s);
    return e;
}

TrajectoryExport::TrajectoryExport(ThreeBodyState& s, tessmoor::AtomicSave file, const TrajectoryTexts& texts)
    : s_(&s), file_(std::move(file)), texts_(&texts) {}

bool TrajectoryExport::Going() const { return s_->Print.PrintWriteData && file_ && !failure_; }

ExportStepResult TrajectoryExport::Step() {
    ThreeBodyState& s = *s_;
    if (!file_ || failure_) return ExportStepResult::TargetEnd;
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
    if (!file_) return tessmoor::classicError(tessmoor::errors::pathFileAccess);
    AddLine(" ");
    if (withValues) {
        for (const std::string& line : TrajectoryValuesLines(*s_, *texts_)) AddLine(line);
    }
    Flush();
    std::optional<tessmoor::FileError> error = failure_;
    if (!error) error = file_->commit();
    file_.reset();
    return error;
}

void TrajectoryExport::Abandon() {
    file_.reset();
    pending_.clear();
}

void TrajectoryExport::AddLine(std::string_view line) {
    pending_ += line;
    pending_ += kLineEnd;
    if (pending_.size() >= kFlushBytes) Flush();
}

void TrajectoryExport::Flush() {
    if (!file_ || failure_ || pending_.empty()) return;
    failure_ = file_->write(pending_);
    pending_.clear();
}

}  // namespace threebody

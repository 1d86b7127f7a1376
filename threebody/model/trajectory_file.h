#pragma once
// The ASCII data file of a trajectory (TrajectoryDataFile): the run re-computed from time zero to
// the moment the user accepted for printing, one line per timer tick, for use in other software.
//
// Frame: lines end with CR LF; the items of a line stand in print zones 14 characters wide
// (columns 1, 15, 29, ...). Line 1 names the columns, line 2 is empty, then one row per tick.
// After the last row of each complete revolution of the binary a line holding one blank; after
// the row of a tick on which the planet reaches a star, the line telling which; after the last
// row a line holding one blank, and, when asked for, six lines of parameter values.
//
// Columns, all in the centre-of-mass frame: the planet (X_sat, Y_sat), the heavy star
// -LightShare r (X_star, Y_star) and the light star +HeavyShare r (X_pln, Y_pln), each written
// "#0.0####" with the locale's decimal separator.
//
// The file is written as the live programs write theirs (common/core/trajectory_data_file.h):
// created under its own name (an earlier file of that name emptied, the user having agreed),
// the header and the empty line first, then each line as it is made, so that a kill or a crash
// leaves the lines written so far and no other file. A full disk ends the file at its last whole
// line, and a disk that cannot take the header leaves no file. An export abandoned by the
// dialog's Close is deleted.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/core/result.h"
#include "common/core/trajectory_data_file.h"
#include "threebody/model/three_body_state.h"

namespace threebody {

// The texts a program writes into its data file, in which the programs on the three-body model
// name their bodies; each program gives its own.
struct TrajectoryTexts {
    std::string_view LightHit;          // the planet reached the light star
    std::string_view HeavyHit;          // the planet reached the heavy star
    std::string_view StarSpeedLead;     // values line 2
    std::string_view DistanceLead;      // values line 3, then the origin's piece
    std::string_view FromLight;
    std::string_view FromCentre;
    std::string_view FromHeavy;
    std::string_view AngleLead;         // values line 4
    std::string_view AngleTail;
    std::string_view SpeedLead;         // values line 5
    std::string_view DirectionLead;     // values line 6
};

// The name the file prompt proposes.
inline constexpr std::string_view kDefaultDataFileName = "planet.dat";

// Line 1: "X_sat", "Y_sat", "X_star", "Y_star", "X_pln", "Y_pln" in columns 1, 15, ..., 71.
std::string TrajectoryHeaderLine();

// A value of a row: "#0.0####" (at least one digit on either side of the separator, at most
// five after it, halves away from zero), a comma as separator when `decimalComma` is set.
std::string TrajectoryValue(double value, bool decimalComma);

// The row of the state's present moment.
std::string TrajectoryRow(const ThreeBodyState& s, bool decimalComma);

// The six lines of parameter values. Each value is taken in single precision and written in the
// locale-free general form (" .5", " 90"), whatever the locale.
std::array<std::string, 6> TrajectoryValuesLines(const ThreeBodyState& s, const TrajectoryTexts& texts);

// What one step of the export did.
enum class ExportStepResult {
    Row,        // one tick run and its row written
    Collision,  // the tick's row and the line of the planet's fall written: the export ends
    MarkEnd,    // a mark has ended and the export goes on: pending events may run now
    TargetEnd,  // a mark has ended at the target: the export ends
};

// The export loop as an object the caller drives step by step, so that it can let events run
// between two steps and stop or abandon the export there.
//
// The export re-runs the simulation from time zero in the state it is given. It counts the
// ticks within the current mark itself; the state's TickCount keeps counting the ticks since
// time zero, so the run's counters read as the views read them when the export ends.
//
// It ends (PrintWriteData cleared) when the planet reaches a star; at the target tick when the
// target lies in the first mark of the run; otherwise at the end of the target mark, and at the
// latest at the end of the target revolution.
class TrajectoryExport {
public:
    // Creates the file (emptying one of that name), writes the header and the empty line, and
    // returns the run to time zero. An error when the file cannot be created or begun, or another
    // program is writing it; the state is then untouched, and so is the other program's file.
    static tessmoor::Result<TrajectoryExport> Begin(ThreeBodyState& s, const std::filesystem::path& target,
                                                    const TrajectoryTexts& texts);

    TrajectoryExport(TrajectoryExport&&) noexcept = default;
    TrajectoryExport& operator=(TrajectoryExport&&) noexcept = default;
    TrajectoryExport(const TrajectoryExport&) = delete;
    TrajectoryExport& operator=(const TrajectoryExport&) = delete;

    // One timer tick with its row, or the end of a mark. Does nothing once the file has failed
    // or the export was finished or abandoned.
    ExportStepResult Step();

    // Steps while PrintWriteData is set and the file is sound.
    bool Going() const;

    // The closing blank line and the six values lines when `withValues`, then the file is
    // closed. On failure the file keeps the whole lines written before it.
    std::optional<tessmoor::FileError> Finish(bool withValues);

    // Closes the file and deletes it: the export was stopped before its end.
    void Abandon();

private:
    TrajectoryExport(ThreeBodyState& s, const TrajectoryTexts& texts);
    void AddLine(std::string_view line);

    ThreeBodyState* s_;
    tessmoor::TrajectoryDataFile file_;
    const TrajectoryTexts* texts_;
    // The first write failure, if any; the export then ends and Finish reports it.
    std::optional<tessmoor::FileError> failure_;
    std::int32_t ticksInMark_ = 0;
};

}  // namespace threebody

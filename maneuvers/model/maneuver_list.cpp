/*
 * Edits and flies the maneuver list kept in ManeuverShared: it loads the default flight, turns a
 * maneuver into a velocity impulse, records hand pushes, inserts and removes entries, chooses the
 * execute mode and formats rows for display. CurrentManeuver is a copy of one entry plus its
 * Index, set through LoadCurrentManeuver. Each editing command either keeps that Index pointing at
 * the same entry or reloads it, so a running flight can go on without a restart. ComputeImpulse
 * must run before ApplyImpulse, which adds whatever ImpulseX and ImpulseY hold.
 */
#include "maneuvers/model/maneuver_list.h"

#include <algorithm>
#include <cmath>

#include "common/core/numbers.h"

namespace maneuvers {

namespace {

using tessmoor::IsSet;

// Only delta-v and orientation carry over; the due step and direction take ManeuverEntry's
// defaults.
ManeuverEntry ManualEntryLike(const ManeuverEntry& e) {
    ManeuverEntry manual;
    manual.DeltaV = e.DeltaV;
    manual.Orientation = e.Orientation;
    return manual;
}

// Below this speed the velocity gives no direction; the vertical one is taken instead.
constexpr double kSmallestSteeringSpeed = 1e-9;

}  // namespace

void LoadDefaultManeuvers(ManeuverShared& s) {
    s.CurrentHelpContext = 10;
    s.BrightPointFlag = tessmoor::kFalse;
    s.TheoryCurveFlag = tessmoor::kTrue;
    s.NaturalUnitsFlag = tessmoor::kTrue;
    s.TimeMarksFlag = tessmoor::kFalse;
    s.RelativeViewOn = tessmoor::kTrue;
    s.RelativeViewGlobal = tessmoor::kTrue;
    s.InitialHeight = 1;
    s.MaxHeight = 1.094;
    s.DragCoefficient = 0;
    s.AtmosphereHeight = 0;
    // The default flight pairs a forward push with a back push twice, at steps 180, 2880, 5400 and
    // 8100, each pair with the same delta-v.
    s.ManeuverList = {{180, kForward, kOrientVertical, 0.11214},
                      {2880, kBack, kOrientVertical, 0.11214},
                      {5400, kForward, kOrientVertical, 0.11198},
                      {8100, kBack, kOrientVertical, 0.11198}};
    s.InertialExtents = {1.15f, -1.55f, 1.62f, -1.55f};
    s.RelativeExtents = {1.62f, -1.63f, 0.31f, -2.4f};
    // These replace the two assignments above from the RelativeViewCode left by the last applied
    // example: 1 turns the view off, -1 makes it local, 0 leaves both on.
    s.RelativeViewOn = tessmoor::AsFlag(s.RelativeViewCode != 1);
    s.RelativeViewGlobal = tessmoor::AsFlag(s.RelativeViewCode != -1);
    UpdateDerivedInputs(s);
    s.ExtentsRecordedFlag = tessmoor::kTrue;
    s.ScaleFromExtentsFlag = tessmoor::kTrue;
    LoadCurrentManeuver(s, 0);
    s.ExecuteMode = tessmoor::kTrue;
    s.InputsChanged = tessmoor::kFalse;
    RestartSimulation(s);
}

void ComputeImpulse(ManeuverShared& s, int direction) {
    const double d = s.CurrentManeuver.DeltaV;
    const double x = s.ShipX, y = s.ShipY, vx = s.ShipVX, vy = s.ShipVY;
    const double speed = std::sqrt(vx * vx + vy * vy);
    double ix = 0, iy = 0;
    // Vertical orientation measures directions from the radius vector; a speed under
    // kSmallestSteeringSpeed also lands here, since v/|v| gives no direction.
    if (s.CurrentManeuver.Orientation == kOrientVertical || speed < kSmallestSteeringSpeed) {
        const double r = std::sqrt(x * x + y * y);
        switch (direction) {
        // With the ship at (0, 1), where a restart puts it, up is (0, d) and forward is (d, 0),
        // the direction of its starting velocity (1, 0).
        case kUp: ix = d * x / r; iy = d * y / r; break;
        case kDown: ix = -d * x / r; iy = -d * y / r; break;
        case kForward: ix = d * y / r; iy = -d * x / r; break;
        case kBack: ix = -d * y / r; iy = d * x / r; break;
        default: break;
        }
    } else {
        // Forward is along v/|v| and up is v turned a quarter turn counterclockwise; at the
        // restart position, velocity (1, 0) gives up = (0, d), as in the vertical case. An unknown
        // direction leaves the impulse zero.
        switch (direction) {
        case kUp: ix = -d * vy / speed; iy = d * vx / speed; break;
        case kDown: ix = d * vy / speed; iy = -d * vx / speed; break;
        case kForward: ix = d * vx / speed; iy = d * vy / speed; break;
        case kBack: ix = -d * vx / speed; iy = -d * vy / speed; break;
        default: break;
        }
    }
    s.ImpulseX = ix;
    s.ImpulseY = iy;
    // Air drag acts on the ship only from its first impulse on.
    s.DragInForce = s.DragCoefficient;
}

ImpulseEvent ApplyImpulse(ManeuverShared& s) {
    // The event keeps the velocity from before the impulse together with the impulse and its
    // delta-v.
    ImpulseEvent e{s.ShipVX, s.ShipVY, s.ImpulseX, s.ImpulseY, s.CurrentManeuver.DeltaV};
    s.ShipVX += s.ImpulseX;
    s.ShipVY += s.ImpulseY;
    s.ShipSpeed = std::sqrt(s.ShipVX * s.ShipVX + s.ShipVY * s.ShipVY);
    return e;
}

int FindLastManeuver(const ManeuverShared& s) {
    // Starts from the first entry's step and uses >=, so among equal steps the later index wins:
    // steps {180, 2880, 2880} give 2. front() is read, so the list must not be empty.
    int latest = 0;
    std::int32_t most = s.ManeuverList.front().Time;
    for (int i = 0; i <= s.ManeuverCount(); ++i) {
        if (s.ManeuverList[static_cast<std::size_t>(i)].Time >= most) {
            most = s.ManeuverList[static_cast<std::size_t>(i)].Time;
            latest = i;
        }
    }
    return latest;
}

ImpulseEvent PushShip(ManeuverShared& s, int direction) {
    // Recording mode is set first, so ApplyDueManeuvers no longer fires entries once pushes are
    // recorded.
    s.ExecuteMode = tessmoor::kFalse;
    ComputeImpulse(s, direction);
    const ImpulseEvent event = ApplyImpulse(s);
    // Index may run past the last entry; the push then goes into the last one.
    const int k = std::min<int>(s.CurrentManeuver.Index, s.ManeuverCount());
    auto& list = s.ManeuverList;
    // When the push fills the last entry, a manual copy is appended so that entry k + 1 exists for
    // the delta-v read below.
    if (k == s.ManeuverCount()) list.push_back(ManualEntryLike(list[static_cast<std::size_t>(k)]));
    // Every later entry becomes manual, so none of them fires as a due step after this push.
    for (std::size_t j = static_cast<std::size_t>(k) + 1; j < list.size(); ++j) list[j].Time = kManualTime;
    // Example: with four entries and Index 1, entries 2 and 3 turn manual, entry 1 records this
    // push at StepCount, and the next maneuver becomes entry 2 with its delta-v.
    list[static_cast<std::size_t>(k)] = {s.StepCount, static_cast<std::int16_t>(direction),
                                         s.CurrentManeuver.Orientation, s.CurrentManeuver.DeltaV};
    s.CurrentManeuver.Index = static_cast<std::int16_t>(k + 1);
    s.CurrentManeuver.DeltaV = list[static_cast<std::size_t>(k) + 1].DeltaV;
    // The next entry is manual now; a due step left from the old entry would fire the push again
    // when the list is executed without a restart.
    s.CurrentManeuver.Time = kManualTime;
    return event;
}

std::int32_t TimeToStep(double t, bool naturalUnits, double initialHeight) {
    // Natural units: t periods times kStepsPerPeriod. SI: t seconds over the period in seconds
    // (HoursPerPeriod times 3600) gives periods, then steps; the result is rounded to the nearest
    // step.
    const double step = naturalUnits ? t * kStepsPerPeriod : t * kStepsPerPeriod / HoursPerPeriod(initialHeight) / 3600;
    return static_cast<std::int32_t>(tessmoor::nearestInteger(step));
}

std::optional<int> AddManeuver(ManeuverShared& s, std::optional<std::int32_t> step, double deltaV, int selectedRow) {
    auto& list = s.ManeuverList;
    const int latest = FindLastManeuver(s);
    int at = s.ManeuverCount() + 1;
    if (step) {
        // A due step equal to an existing one is refused and nothing changes.
        for (const ManeuverEntry& e : list) {
            if (e.Time == *step) return std::nullopt;
        }
        // With the default steps 180, 2880, 5400, 8100, a step of 3000 goes before the first later
        // entry, index 2, and a step of 9000 goes after the latest, index 4.
        if (*step < list[static_cast<std::size_t>(latest)].Time) {
            for (int i = 0; i <= s.ManeuverCount(); ++i) {
                if (list[static_cast<std::size_t>(i)].Time > *step) {
                    at = i;
                    break;
                }
            }
        } else {
            at = latest + 1;
        }
    } else if (selectedRow > latest && selectedRow <= s.ManeuverCount()) {
        at = selectedRow;
    }
    // The new entry takes direction and orientation from the current maneuver and the given
    // delta-v.
    const ManeuverEntry entry{step.value_or(kManualTime), s.CurrentManeuver.Direction, s.CurrentManeuver.Orientation,
                              deltaV};
    list.insert(list.begin() + at, entry);
    // Once the flight has begun it may go on without a restart: a new entry due between now and
    // the next maneuver becomes the next one; otherwise the next maneuver keeps to its own entry.
    if (at <= s.CurrentManeuver.Index && s.StepCount > 0) {
        if (IsSet(s.ExecuteMode) && entry.Time >= s.StepCount) {
            LoadCurrentManeuver(s, at);
        } else {
            ++s.CurrentManeuver.Index;
        }
    }
    s.CurrentHelpContext = 10;
    return at;
}

std::optional<int> RemoveManeuver(ManeuverShared& s, int selectedRow) {
    // A list of one entry is never emptied; the call returns none.
    if (s.ManeuverCount() < 1) return std::nullopt;
    const int last = s.ManeuverCount();
    // A row outside 0..last, such as -1, removes the last entry.
    const int at = (selectedRow >= 0 && selectedRow <= last) ? selectedRow : last;
    s.ManeuverList.erase(s.ManeuverList.begin() + at);
    // The flight may go on without a restart. The next maneuver keeps pointing at its own entry,
    // so that no later one is passed over; when it is the one removed, the entry that takes its
    // place (the first, when it was the last) comes next, and the removed one no longer acts.
    const int current = s.CurrentManeuver.Index;
    // Removing an entry before the next maneuver moves its index down by one, so it still names
    // the same entry.
    if (at < current) {
        s.CurrentManeuver.Index = static_cast<std::int16_t>(current - 1);
    } else if (at == current) {
        // After the erase, index current holds the entry that followed the removed one; when the
        // removed entry was the last, that index no longer exists and entry 0 is taken.
        LoadCurrentManeuver(s, current == last ? 0 : current);
        // As the tick moves on: manual entries and entries already past are passed over.
        while (s.CurrentManeuver.Index > 0 && s.CurrentManeuver.Time < s.StepCount &&
               s.CurrentManeuver.Index < s.ManeuverCount()) {
            LoadCurrentManeuver(s, s.CurrentManeuver.Index + 1);
        }
    }
    return at;
}

void ClearManeuvers(ManeuverShared& s) {
    // Keeps entry 0 only; on an empty list resize adds a default entry.
    s.ManeuverList.resize(1);
    // The flight may go on without a restart: the next maneuver is the one left in the list.
    if (s.CurrentManeuver.Index > 0) LoadCurrentManeuver(s, 0);
}

namespace {
bool reproducePastDue(const ManeuverShared& s) { return s.CurrentManeuver.Time < s.StepCount; }
// Choosing the execute mode is refused only while the flight runs with the current due step
// already behind it.
bool reproduceRefused(const ManeuverShared& s) { return IsSet(s.RunningFlag) && reproducePastDue(s); }
}  // namespace

bool ReproduceModeRestarts(const ManeuverShared& s, bool panelShown) {
    // Paused with the due step past: restart. Running with it past: refused. Running with it ahead
    // and the panel closed: no restart.
    return !reproduceRefused(s) && (panelShown || reproducePastDue(s));
}

bool SelectReproduceMode(ManeuverShared& s, bool panelShown, bool& restarted) {
    restarted = false;
    if (reproduceRefused(s)) return false;
    const bool restart = ReproduceModeRestarts(s, panelShown);
    s.ExecuteMode = tessmoor::kTrue;
    if (restart) {
        RestartSimulation(s);
        restarted = true;
    }
    // Entry 0 becomes the next maneuver whether or not the flight restarted.
    LoadCurrentManeuver(s, 0);
    return true;
}

double DeltaVToKmS(double deltaV, double initialHeight) {
    // The station's circular speed is kSurfaceCircularSpeedKmS / sqrt(1 + height); at a height of
    // 3 the divisor is 2, so delta-v 0.1 is 0.05 times that constant. DeltaVFromKmS is the
    // inverse.
    return deltaV * kSurfaceCircularSpeedKmS / std::sqrt(1 + initialHeight);
}

double DeltaVFromKmS(double kmS, double initialHeight) {
    return kmS / kSurfaceCircularSpeedKmS * std::sqrt(1 + initialHeight);
}

ManeuverRowTexts FormatManeuverRow(const ManeuverShared& s, int i) { return FormatManeuverRow(s, i, s.InitialHeight); }

ManeuverRowTexts FormatManeuverRow(const ManeuverShared& s, int i, double initialHeight) {
    const ManeuverEntry& e = s.ManeuverList[static_cast<std::size_t>(i)];
    const bool comma = IsSet(s.DecimalCommaFlag);
    const bool natural = IsSet(s.NaturalUnitsFlag);
    ManeuverRowTexts t;
    // The velocity text is filled before the manual check, so manual rows show their delta-v too.
    t.VelocityText =
        tessmoor::formatNumber(natural ? e.DeltaV : DeltaVToKmS(e.DeltaV, initialHeight), "0.0000", comma);
    if (e.Time == kManualTime) {
        t.TimeText = "Неопред.";
        t.DirectionText = "Ручной";
        return t;
    }
    const double periods = static_cast<double>(e.Time) / kStepsPerPeriod;
    // In SI units, periods times HoursPerPeriod gives hours, and dividing by 24 gives the day
    // fraction handed to the "h:nn:ss" pattern.
    t.TimeText = natural ? tessmoor::formatNumber(periods, "0.0000", comma)
                         : tessmoor::formatNumber(periods / 24 * HoursPerPeriod(initialHeight), "h:nn:ss", comma);
    static constexpr const char* kNames[] = {"Вверх", "Вниз", "Вперед", "Назад"};
    // Directions outside 0..3 show the manual label, like an entry with no due step.
    t.DirectionText = (e.Direction >= 0 && e.Direction <= 3) ? kNames[e.Direction] : "Ручной";
    return t;
}

std::string ManeuverRowText(const ManeuverShared& s, int i) { return ManeuverRowText(s, i, s.InitialHeight); }

std::string ManeuverRowText(const ManeuverShared& s, int i, double initialHeight) {
    const ManeuverRowTexts t = FormatManeuverRow(s, i, initialHeight);
    return t.VelocityText + "     " + t.TimeText + "     " + t.DirectionText;
}

std::string NextManeuverLine(const ManeuverShared& s) {
    // Index may lie past the last entry; it is clamped so that a row exists to format.
    const ManeuverRowTexts t = FormatManeuverRow(s, std::min<int>(s.CurrentManeuver.Index, s.ManeuverCount()));
    if (IsSet(s.ExecuteMode)) {
        return " След. маневр:  Скорость " + t.VelocityText + ",  Время " + t.TimeText + ", " + t.DirectionText;
    }
    // In recording mode only the velocity is shown, followed by the manual label.
    return " След. маневр:  Скорость  " + t.VelocityText + ", Ручной";
}

}  // namespace maneuvers

/*
 * Keeps the launch list and the run's per-body vectors in step: every call that loads, appends,
 * removes or replaces launches ends in ResizeRunBodies, so the vectors match LaunchCount and
 * BodiesPrepared is cleared. Each launch is loaded into EnteredLaunch, and ComputeLaunchElements
 * then fills in launch i from it.
 */
#include "ballistics/model/launch_list.h"

#include "ballistics/model/launch_elements.h"

#include <cmath>

namespace ballistics {

void ResizeRunBodies(BallisticModel& model) {
    const auto n = static_cast<std::size_t>(model.shared.LaunchCount());
    model.run.Bodies.assign(n, BodyState{});
    model.run.BodyEnded.assign(n, 0);
    model.run.BodyEnd.assign(n, LaunchEnd::None);
    model.run.LandedCount = 0;
    // Cleared so that TickSimultaneous prepares the bodies afresh instead of stepping these zeroed
    // states.
    model.run.BodiesPrepared = false;
}

void UpdateDragCeiling(BallisticModel& model) {
    // The default atmosphere 0.02 gives a ceiling of 1.2 planet radii.
    model.run.DragCeiling = 1 + 10 * model.shared.AtmosphereHeight;
}

int ScaleOrbitLaunch(const BallisticShared& shared) {
    const int i = shared.ScaleOrbitIndex;
    // With five launches, an index of 7 or -1 gives 0, the whole list.
    return i >= 1 && i <= shared.LaunchCount() ? i : 0;
}

// A new list names none of the old launches: the scale is fitted to all of them again.
static void ForgetScaleOrbit(BallisticShared& shared) {
    shared.ScaleOrbitIndex = 0;
    shared.KeepPlanetCentre = kFalse;
}

void LoadDefaultLaunches(BallisticModel& model) {
    BallisticShared& s = model.shared;
    const double speeds[] = {0.7, 0.85, 1.0, 1.15, 1.25};
    s.Launches.assign(5, LaunchRecord{});
    for (int i = 1; i <= 5; ++i) {
        // Each pass overwrites EnteredLaunch, so the speed 1.25 launch is the one left entered.
        s.EnteredLaunch = EnteredLaunchOf(0, 0, speeds[i - 1], 45, 1);
        ComputeLaunchElements(s, i);
    }
    s.AtmosphereHeight = 0.02;
    s.TimeMarksFlag = kFalse;
    s.CurrentLaunch = 1;
    ForgetScaleOrbit(s);
    // Done after the list is set, so the ceiling and the body vectors follow the new atmosphere
    // and count.
    UpdateDragCeiling(model);
    ResizeRunBodies(model);
}

bool AddLaunchSlot(BallisticModel& model) {
    BallisticShared& s = model.shared;
    if (s.LaunchCount() >= kMostLaunches) return false;
    s.Launches.emplace_back();
    ComputeLaunchElements(s, s.LaunchCount());
    ResizeRunBodies(model);
    return true;
}

bool RemoveLaunch(BallisticModel& model, int i) {
    BallisticShared& s = model.shared;
    const int n = s.LaunchCount();
    if (n < 2 || i < 1 || i > n) return false;
    // Tested against the old count before the erase: with 5 launches and launch 5 current, launch
    // 1 becomes current whichever launch is removed.
    if (s.CurrentLaunch == n) s.CurrentLaunch = 1;
    s.Launches.erase(s.Launches.begin() + (i - 1));
    if (s.ScaleOrbitIndex == i) {
        ForgetScaleOrbit(s);
    } else if (s.ScaleOrbitIndex > i) {
        --s.ScaleOrbitIndex;  // the same orbit, one place up
    }
    if (s.ScaleOrbitIndex > s.LaunchCount() || s.ScaleOrbitIndex < 0) ForgetScaleOrbit(s);
    if (s.CurrentLaunch > s.LaunchCount()) s.CurrentLaunch = 1;
    ResizeRunBodies(model);
    return true;
}

bool LaunchValuesInRange(const LaunchRecord& l) {
    // Written so that a NaN fails every test.
    return std::fabs(l.PlaceDegrees) <= 180 && std::fabs(l.DirectionDegrees) <= 180 && l.Height >= 0 &&
           l.Height <= 20 && l.Speed >= 0 && l.Speed <= 2 && l.DragCoefficient >= 0 && l.DragCoefficient <= 10;
}

bool ReplaceLaunches(BallisticModel& model, const std::vector<LaunchRecord>& launches) {
    // Every check comes before the first write, so a refusal leaves the model untouched.
    if (launches.empty() || launches.size() > static_cast<std::size_t>(kMostLaunches)) return false;
    for (const LaunchRecord& l : launches) {
        if (!LaunchValuesInRange(l)) return false;
    }
    BallisticShared& s = model.shared;
    s.Launches.assign(launches.size(), LaunchRecord{});
    for (std::size_t j = 0; j < launches.size(); ++j) {
        const LaunchRecord& l = launches[j];
        s.EnteredLaunch = EnteredLaunchOf(l.PlaceDegrees, l.Height, l.Speed, l.DirectionDegrees, l.DragCoefficient);
        ComputeLaunchElements(s, static_cast<int>(j) + 1);
    }
    s.CurrentLaunch = 1;
    ForgetScaleOrbit(s);
    UpdateDragCeiling(model);
    ResizeRunBodies(model);
    return true;
}

}  // namespace ballistics

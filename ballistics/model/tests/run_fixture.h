#pragma once
// Launch lists for the run tests and a sink that records what a tick asks the picture to draw.

#include "ballistics/model/launch_elements.h"
#include "ballistics/model/launch_list.h"
#include "ballistics/model/launch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ballistics::testing {

struct Launch {
    double place = 0, height = 0, speed = 1, direction = 45, drag = 0;
};

// A model holding `launches`, with the periods the scale computation would find.
inline BallisticModel ModelWith(const std::vector<Launch>& launches, double atmosphere = 0, float escapeRadius = 3) {
    BallisticModel m;
    std::vector<LaunchRecord> list;
    for (const Launch& l : launches) {
        list.push_back(LaunchFromEntered(EnteredLaunchOf(l.place, l.height, l.speed, l.direction, l.drag)));
    }
    m.shared.AtmosphereHeight = atmosphere;
    if (!ReplaceLaunches(m, list)) ADD_FAILURE() << "a launch of the fixture is out of range";
    m.run.EscapeRadius = escapeRadius;
    m.run.LongestPeriod = 0.01;
    m.run.ShortestPeriod = 10;
    for (const LaunchRecord& r : m.shared.Launches) {
        if (r.SemiMajorAxis >= kEscapeMarkAxis) continue;
        m.run.LongestPeriod = std::max(m.run.LongestPeriod, r.Period);
        m.run.ShortestPeriod = std::min(m.run.ShortestPeriod, r.Period);
    }
    return m;
}

class RecordingSink : public LaunchSink {
public:
    explicit RecordingSink(const BallisticModel& model) : model_(model) {}
    void dialMoved() override { ++dialMoves; }
    void timeMark() override { ++timeMarks; }
    void traceStep() override { ++traceSteps; }
    void launchEnded(LaunchEnd how) override { ends.push_back(how); }
    void dataRow() override { rows.push_back(model_.run.Body); }
    void dataLaunchEnded() override { ++dataSeparators; }
    void bodyEnded(int i) override {
        endedBodies.push_back(i);
        endKinds.push_back(model_.run.BodyEnd[static_cast<std::size_t>(i - 1)]);
    }
    void bodiesTimeMark() override { ++timeMarks; }
    void bodiesMoved() override { ++passes; }
    void runPrepared() override { ++preparedAgain; }

    int dialMoves = 0, timeMarks = 0, traceSteps = 0, dataSeparators = 0, passes = 0, preparedAgain = 0;
    std::vector<LaunchEnd> ends;
    std::vector<BodyState> rows;  // the body after every step, while the data file is on
    std::vector<int> endedBodies;
    std::vector<LaunchEnd> endKinds;

private:
    const BallisticModel& model_;
};

// Ticks until the run stops; returns the last outcome. At most `mostTicks` ticks.
inline LaunchTickOutcome RunUntilStopped(BallisticModel& m, LaunchSink& sink, int mostTicks = 1000000) {
    LaunchTickOutcome last;
    for (int t = 0; t < mostTicks && tessmoor::IsSet(m.run.Running); ++t) last = LaunchTick(m, sink);
    return last;
}

// Prepares the current sequential launch and starts it.
inline void StartSequential(BallisticModel& m) {
    m.shared.SequentialFlag = kTrue;
    PrepareSequentialLaunch(m);
    m.run.Running = kTrue;
}

inline void StartSimultaneous(BallisticModel& m) {
    m.shared.SequentialFlag = kFalse;
    PrepareSimultaneousLaunches(m);
    m.run.Running = kTrue;
}

}  // namespace ballistics::testing

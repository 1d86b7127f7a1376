#pragma once
// The run of the launch list: preparing a launch (or every launch at once) and the timer work
// that integrates, finds landings and escapes, advances the flight clock and the dial, and moves
// on to the next launch. The picture follows the run through LaunchSink; it reads the model
// record and never writes it.
//
// N steps make one clock unit (a low-orbit period, or an hour of flight in physical units), one
// turn of the dial hand and one time-mark interval: dt = 2 pi / N, or 2 pi / 1.40642 / N.

#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/drag_step.h"

#include <string>

namespace ballistics {

// What the tick draws, called between its steps. The sequential body is run.Body; the bodies
// of a simultaneous run are run.Bodies.
class LaunchSink {
public:
    virtual ~LaunchSink() = default;
    // The dial hand stands at run.DialAngle (the old hand is drawn over).
    virtual void dialMoved() = 0;
    // Sequential: a time mark at the body's position (and on the page while printing).
    virtual void timeMark() = 0;
    // Sequential: the body moved to its current position; the trace grows by a segment.
    virtual void traceStep() = 0;
    // Sequential: the launch has ended; the end marker at the body's final position.
    virtual void launchEnded(LaunchEnd how) = 0;
    // Sequential, while the data file is written: a row with the body's state after a step,
    // and the empty line after each launch.
    virtual void dataRow() = 0;
    virtual void dataLaunchEnded() = 0;
    // Simultaneous: body i (1-based) landed or escaped; its end marker.
    virtual void bodyEnded(int i) = 0;
    // Simultaneous: time marks at every body still in flight.
    virtual void bodiesTimeMark() = 0;
    // Simultaneous: after a pass, the heads of the bodies in flight move and the traces grow.
    virtual void bodiesMoved() = 0;
    // Simultaneous: every body has ended and the run is prepared afresh (start lines, arrows,
    // start marks), the traces left on the picture.
    virtual void runPrepared() = 0;
};

// A sink that draws nothing, for runs without a picture.
class NullLaunchSink : public LaunchSink {
public:
    void dialMoved() override {}
    void timeMark() override {}
    void traceStep() override {}
    void launchEnded(LaunchEnd) override {}
    void dataRow() override {}
    void dataLaunchEnded() override {}
    void bodyEnded(int) override {}
    void bodiesTimeMark() override {}
    void bodiesMoved() override {}
    void runPrepared() override {}
};

// What a tick did, for the window to act on.
struct LaunchTickOutcome {
    bool worked = false;     // Running was on
    bool ended = false;      // a sequential launch ended, or every simultaneous body
    LaunchEnd how = LaunchEnd::None;
    bool beep = false;       // a landing or escape with sounds on
    bool autoStart = false;  // the window runs its Start command for the next launch
    bool paused = false;     // an envelope run reached its step limit
    double flightClock = 0;  // the time of flight the tick ended on (Label_time shows it)
};

// Step counts of the sequential launch i and of a simultaneous run.
struct StepCounts {
    std::int32_t N = 0;  // steps per clock unit
    std::int32_t k = 0;  // steps between drawing steps
};
StepCounts SequentialStepCounts(const BallisticModel& model, int i);
StepCounts SimultaneousStepCounts(const BallisticModel& model);

// The start state of launch i in the run's frame (upright or turned).
BodyState InitialBodyState(const LaunchRecord& launch, bool portraitLayout);

// The model's part of preparing the current launch, or every launch at once.
void PrepareSequentialLaunch(BallisticModel& model);
void PrepareSimultaneousLaunches(BallisticModel& model);

// The timer work: nothing while Running is off, else three passes of the current mode.
LaunchTickOutcome LaunchTick(BallisticModel& model, LaunchSink& sink);
LaunchTickOutcome TickSequential(BallisticModel& model, LaunchSink& sink);
LaunchTickOutcome TickSimultaneous(BallisticModel& model, LaunchSink& sink);

// The flight clock as Label_time shows it: "#0.000" in low-orbit periods, or "h:nn:ss" of the
// days counted in physical units; the second form for the time a finished run ended on.
std::string FlightClockText(const BallisticModel& model);
std::string FlightClockText(const BallisticModel& model, double flightClock);

// The step terms of the body being stepped.
DragStepTerms CurrentStepTerms(const BallisticModel& model, double dragK);

}  // namespace ballistics

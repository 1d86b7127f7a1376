#pragma once
// The model and the run of hestrin: the derived quantities of the inputs, the reset of a run,
// the integration step and the timer work, which feeds the picture through a sink.

#include "twobody/hestrin/model/binary_star_state.h"

#include <array>
#include <optional>

namespace hestrin {

// The relative speed typed: v is stored; a, e, b and T follow only while v^2 < 2.
void SetRelativeSpeed(BinaryStarShared& s, BinaryStarRun& run, double v);
// The angle of the centre's velocity in degrees, brought into -180..180 by whole turns; no value
// for an angle that is no finite number.
std::optional<double> AngleInHalfTurns(double degrees);
void SetAngle(BinaryStarRun& run, double degrees);

// The inputs as a run may take them: every value within its range, whatever path applied the
// panel (a box that never lost the focus has not been checked). True when one was changed.
bool ClampInputs(BinaryStarShared& s, BinaryStarRun& run);

// Shares of the two stars and the drift velocity (0 in the centre-of-mass frame). The angle is
// measured clockwise from the x axis: -30 moves the centre up and to the right.
void ComputeDrift(BinaryStarShared& s, BinaryStarRun& run);

// The screen and the picture, for the steps per drawing.
struct DrawStepSizes {
    double screenWidthTwips = 0, screenHeightTwips = 0;
    double pictureWidthTwips = 1, pictureHeightTwips = 1;
};

// Run parameters and the start state: marks, steps, K, the limit (longer in the arbitrary frame,
// 2.15 periods while printing), r = (-1, 0), k = -1, velocity 0 until StartVelocity.
void ResetRun(const BinaryStarShared& s, BinaryStarRun& run, const DrawStepSizes& sizes);
// The relative velocity (0, v), set once the initial scene is drawn.
void StartVelocity(const BinaryStarShared& s, BinaryStarRun& run);

// One fourth-order step of r'' = -r/|r|^3 with h = T/N; the time grows by h and 1/N periods.
void OrbitStep(BinaryStarRun& run);

// The positions at the run's present time, in the world frame (y up), centre of mass at
// drift * t.
struct StarPositions {
    tessmoor::Vec2 centre, star1, star2;
};
StarPositions PositionsOf(const BinaryStarRun& run);

// x, y of star m, then of star M: the data row of a drawing step.
std::array<double, 4> DataRowOf(const BinaryStarRun& run);

// What the timer work calls between its steps; the picture implements it.
class BinaryStarSink {
public:
    virtual ~BinaryStarSink() = default;
    virtual void timeMark() = 0;   // with time marks on, every StepsPerMark steps
    virtual void drawStep() = 0;   // after each group of K steps that moved the stars
    virtual void runEnded() = 0;   // the run reached its limit
};

// The timer work: three groups of K steps, each followed by a drawing step. The limit is tested
// before each step, so a run is exactly StepLimit steps; the run then stops (Running 0,
// StepCount 0). A group that took no step draws nothing, so no row is written twice.
enum class BinaryStarTickOutcome { ran, ended };
BinaryStarTickOutcome BinaryStarTick(BinaryStarRun& run, BinaryStarSink& sink);

}  // namespace hestrin

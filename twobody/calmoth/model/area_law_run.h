#pragma once
// The run of the area law: a body leaves the point (0, 1) at distance 1 from the sun with the
// speed v perpendicular to the radius, so the start is an apsis, and moves under
//
//     x'' = -x / |x|^3   [gravitational parameter 1, distance 1, speed in circular speeds at 1]
//
// Twice its areal velocity is |x vy - y vx| = v. With q = v^2:
//   ellipse   q < 2:  a = 1/(2 - q), b = v sqrt(a), the other apsis r2 = q a, period 2 pi a^(3/2);
//   parabola  q = 2;
//   hyperbola q > 2:  A = 1/(q - 2), B = 1/sqrt(1 - 2/q), the centre 1 + A from the sun.
//
// The time of a run is cut into SectorCount sectors of TicksPerSector moving ticks each and one
// boundary tick. An ellipse runs one period; an open orbit (parabola, hyperbola or an ellipse so
// long that its period would not fit, q > 1.98) runs its sectors outwards from the pericentre,
// jumps to the mirror image of its point on the incoming branch (x -> -x, vy -> -vy) and comes
// back as many sectors to the pericentre. In every sector the swept area is summed step by step;
// each sector's area is then the same, pi a b / SectorCount on an ellipse, (v/2) (span/SectorCount)
// on an open orbit.

#include "common/core/kepler_step.h"
#include "common/core/model_basics.h"
#include "twobody/model/apsis_conic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calmoth {

using tessmoor::Flag;

enum class OrbitKind : std::int16_t { hyperbola = -1, parabola = 0, ellipse = 1, nearParabolic = 2 };

inline bool IsOpen(OrbitKind kind) { return kind != OrbitKind::ellipse; }

struct AreaLawState {
    OrbitKind Kind = OrbitKind::ellipse;
    Flag Running = tessmoor::kFalse;
    Flag IncomingPending = tessmoor::kFalse;
    // Set by the run's last tick, cleared by the reset: the next Go starts afresh.
    bool Finished = false;

    double InitialSpeed = 1.36;  // v
    double SpeedSq = 1.36 * 1.36;  // q, also the conic's parameter p

    std::int32_t SectorCount = 16;
    std::int32_t TicksPerSector = 20;
    std::int32_t StepsPerTick = 200;
    std::int32_t SubstepsPerStep = 5;
    std::int32_t SectorIndex = 0;   // sectors completed in this half
    std::int32_t TickInSector = 0;  // moving ticks of the current sector
    double AreaSum = 0;             // twice the area swept in the current sector so far

    std::int32_t AreaFactor = 1000;  // multiplier of the shown areas: 1000, 100 or 10
    double TheoryArea = 0;           // the figure every sector's area should show
    twobody::ApsisConic<double> conic;  // of v and q
    double TimeSpan = 0;  // of the sectors of one half

    std::string Label;  // the kind of orbit, the picture's caption
    // An elliptic run in a wide picture lies on its side: it starts at (-1, 0) with the
    // velocity (0, v) instead of at (0, 1) with (v, 0).
    bool LyingOnItsSide = false;
    tessmoor::KeplerBody body;
    tessmoor::KeplerStepConstants step;
};

// The tolerance round q = 2 inside which the orbit is taken for a parabola.
inline constexpr double kParabolaTolerance = 0.001;
// The text the parabola's reset writes into the speed box: sqrt 2 to four decimals.
inline constexpr double kParabolaSpeed = 1.4142;

// The reset of a run for the speed v and q (the square of the box's text, which may differ
// from v^2 in the fifth decimal); an ellipse lies on its side when its picture is wider than
// high (`widePicture`). A parabola takes v = 1.4142 and q = 1.4142^2. The label writes its
// number with the locale's decimal separator (`decimalComma`: a comma). Leaves Running alone.
void ResetAreaLawRun(AreaLawState& run, double v, double q, bool widePicture, bool decimalComma = false);

// One step of SubstepsPerStep orbit steps, adding |x dy - y dx| of each to AreaSum.
void KeplerSubstepsWithArea(AreaLawState& run);

// The figure shown for the current sector after TickInSector moving ticks. On an ellipse it is
// (AreaSum/2) (16/pi) (tick/20) x factor: the area grows with the time run, so the figure grows
// with its square and ends at a b x factor. On an open orbit it is (AreaSum/2) x factor.
double SectorFigure(const AreaLawState& run);

// What a tick draws; the area-law picture implements it.
class AreaLawSink {
public:
    virtual ~AreaLawSink() = default;
    virtual void bodyStepped() = 0;                                // one step: trail and radius
    virtual void sectorFigureShown(double figure, bool complete) = 0;  // after a moving tick
    virtual void sectorBegins() = 0;  // a boundary: the body marks it, the sector's colour turns
    virtual void halfTurned() = 0;    // an open run jumped to its incoming branch
    virtual void runEnded() = 0;
};

enum class AreaLawTickOutcome { moved, sectorEnded, turned, ended };

// One timer tick of a running run: a moving tick (StepsPerTick steps and the sector's figure) or
// a boundary, the turn of an open run, or its end (Running cleared, Finished set).
AreaLawTickOutcome AreaLawTick(AreaLawState& run, AreaLawSink& sink);

// The speeds the box accepts.
inline constexpr double kLowestSpeed = 0.35;
inline constexpr double kHighestSpeed = 1.6;

// The examples of the menu and the command line.
enum class AreaLawExample { elliptic, parabolic, hyperbolic };
double ExampleSpeed(AreaLawExample example);
// The example the command line names: 1 the parabolic one, 2 the hyperbolic one; nothing for
// any other number (0, negative, 3 and more) or text.
std::optional<AreaLawExample> ExampleForCommandLine(std::string_view line);

}  // namespace calmoth

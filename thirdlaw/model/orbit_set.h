#pragma once
// The orbit lists of the four orbit-set windows: the orbits, their order, the default sets and
// the prepared examples, and the row texts of the panel's list.
//
// Units: gravitational parameter of the sun 1, reference circle of radius 1 run at speed 1, so
// that the period of an orbit of semi-major axis a is T = a^1.5 reference periods.
// Common-point orbits start at distance 1 with the speed v perpendicular to the radius:
//   a = 1/(2 - v^2), and back v^2 = 2 - 1/a.
// Perihelion orbits are given by a (or T) and the eccentricity e and start at their perihelion:
//   r_p = a (1 - e), r_a = a (1 + e), v_p = sqrt((1 + e)/r_p).

#include <cstdint>
#include <string>
#include <vector>

#include "thirdlaw/model/period_law_state.h"

namespace thirdlaw {

// The four windows; the first two start every orbit at one common point, the last two each
// orbit at its own perihelion.
enum class OrbitSetKind { CPseq, CPsim, ARseq, ARsim };

constexpr bool StartsAtCommonPoint(OrbitSetKind kind) {
    return kind == OrbitSetKind::CPsim || kind == OrbitSetKind::CPseq;
}
// Windows whose orbits run one after another (ARsim only in its sequential mode).
constexpr bool OwnsCurrentOrbit(OrbitSetKind kind) { return kind != OrbitSetKind::CPsim; }

struct SetOrbit {
    double Speed = 0;          // v at distance 1 (common point) or v_p at the perihelion
    double SemiAxis = 0;       // a
    double Period = 0;         // T, in reference periods
    double Eccentricity = 0;   // e (perihelion orbits; 0 for the common-point ones)
    double StartDistance = 1;  // 1 (common point) or r_p
};

// Common-point orbits from one quantity.
SetOrbit CommonPointFromSpeed(double v);
SetOrbit CommonPointFromSemiAxis(double a);
SetOrbit CommonPointFromPeriod(double t);
// Perihelion orbits from a or T and e.
SetOrbit PerihelionFromSemiAxis(double a, double e);
SetOrbit PerihelionFromPeriod(double t, double e);

// The value of `orbit` that orders the list when `quantity` (the quantity the panel edits) is
// edited.
double OrderValue(const SetOrbit& orbit, InputQuantity quantity);

// A window's list of orbits, n >= 1, numbered 1 .. n, with the current orbit of the sequential
// runs (1 <= CurrentOrbit <= n always).
struct OrbitList {
    std::vector<SetOrbit> Orbits;
    int CurrentOrbit = 1;

    int count() const { return static_cast<int>(Orbits.size()); }
    const SetOrbit& orbit(int number) const { return Orbits.at(static_cast<std::size_t>(number - 1)); }
    const SetOrbit& current() const { return orbit(CurrentOrbit); }
};

// Inserts `orbit` before the first orbit whose order value is greater (equal ones go after);
// returns its number.
int AddOrbit(OrbitList& list, const SetOrbit& orbit, InputQuantity quantity);

// Removes orbit `number` unless it is the only one or no such orbit exists; returns whether it
// was removed. The current orbit stays on the same orbit when an earlier one goes, and goes
// back to 1 when it was the last of the list.
bool RemoveOrbit(OrbitList& list, int number);

// The default set of a window; the current orbit is 1.
OrbitList DefaultOrbits(OrbitSetKind kind);

// The prepared examples, fixed in the program.
enum class OrbitExample { MultiplePeriods, LongPeriods, EqualPeriods, CircularMultiples };
OrbitList ExampleOrbits(OrbitExample example);
const char* ExampleCaption(OrbitExample example);
OrbitSetKind ExampleWindow(OrbitExample example);

// A row of the panel's list: common point "v        a        T", perihelion "a        e        T",
// with eight blanks between the columns. `periodPattern` is "#0.000" except for the rows of
// CPseq's default set ("#0.0##").
std::string OrbitRow(OrbitSetKind kind, const SetOrbit& orbit, bool decimalComma,
                     const char* periodPattern = "#0.000");
std::vector<std::string> OrbitRows(OrbitSetKind kind, const OrbitList& list, bool decimalComma,
                                   const char* periodPattern = "#0.000");

}  // namespace thirdlaw

#pragma once
// The three linked quantities of the main window's orbit and their limits:
//   a = 1/(2 - v^2),  T = sqrt(a^3);  backwards a = T^(2/3),  v^2 = 2 - 1/a.
// v^2 and a are kept in 32 bits, v and T in 64. The speed bar always sets v = position/20000.

#include "thirdlaw/model/period_law_state.h"

#include <string_view>

namespace thirdlaw {

inline constexpr int kSpeedBarMin = 7000;    // v = 0.35
inline constexpr int kSpeedBarMax = 27400;   // v = 1.37
inline constexpr double kSpeedBarFactor = 20000;
inline constexpr int kSpeedBarStart = 26457;  // the design position, v close to sqrt(1.75)

// The orbit's quantities as the inputs gave them, kept to be put back whole: a bar position or a
// conversion would give them with other last digits.
struct OrbitInputs {
    double InitialSpeed;
    float SpeedSquared;
    float SemiMajorAxis;
    double OrbitPeriod;
};
OrbitInputs OrbitInputsOf(const PeriodLawWindowState& s);
void PutOrbitInputs(PeriodLawWindowState& s, const OrbitInputs& inputs);

// The quantities of the speed bar's `position`.
void SetFromSpeedBar(PeriodLawWindowState& s, int position);

// The other two quantities follow `value` of the edited one.
void SetFromInput(PeriodLawWindowState& s, InputQuantity edited, double value);

// The default orbit: v = sqrt(1.75), a = 4, T = 8.
void SetDefaultOrbit(PeriodLawWindowState& s);

// The bar position of the speed v, CInt(20000 v).
int SpeedBarPosition(double v);

// The value of `q` in the state, a 32-bit one as its 7 significant digits read (8.123, not
// 8.1230001), the way the box shows it.
double EditedValue(const PeriodLawWindowState& s, InputQuantity q);

enum class InputVerdict { accepted, below, above };

// The admissible range of each quantity: the speeds 0.35 and 1.37 of the bar's ends expressed
// as a and T (the semi-major axis compared in 32 bits), with the warning the window shows.
struct InputLimits {
    double minimum;
    double maximum;
    std::string_view message;
    std::string_view title;
    std::string_view belowText;  // the box's text after a value below the range
    std::string_view aboveText;
};
const InputLimits& LimitsOf(InputQuantity q);
InputVerdict CheckInput(InputQuantity q, double value);

}  // namespace thirdlaw

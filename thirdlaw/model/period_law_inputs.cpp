/*
 * Keeps the window's speed, speed squared, semi-major axis and period in step when one of them is
 * set from the speed bar or an input box. It also gives each editable quantity its limits and its
 * check. v² and a are stored as float, and the values derived from them are computed from the
 * rounded floats. A typed value and the quantities that follow it can therefore differ in the last
 * digits.
 */
#include "thirdlaw/model/period_law_inputs.h"

#include "common/core/numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace thirdlaw {

namespace {

void followSpeed(PeriodLawWindowState& s, double v) {
    s.InitialSpeed = v;
    s.SpeedSquared = static_cast<float>(v * v);
    // The chain runs through the float v² and the float a: v = sqrt(1.75) gives v² = 1.75, a = 4
    // and T = 8.
    s.SemiMajorAxis = static_cast<float>(1 / (2 - static_cast<double>(s.SpeedSquared)));
    const double a = s.SemiMajorAxis;
    s.OrbitPeriod = std::sqrt(a * a * a);
}

void followAxis(PeriodLawWindowState& s, float a32) {
    s.SemiMajorAxis = a32;
    const double a = a32;
    s.SpeedSquared = static_cast<float>(2 - 1 / a);
    // v comes from the rounded v², so setting a and reading v back need not give the v that
    // produced that a.
    s.InitialSpeed = std::sqrt(static_cast<double>(s.SpeedSquared));
    s.OrbitPeriod = std::sqrt(a * a * a);
}

}  // namespace

OrbitInputs OrbitInputsOf(const PeriodLawWindowState& s) {
    return {s.InitialSpeed, s.SpeedSquared, s.SemiMajorAxis, s.OrbitPeriod};
}

void PutOrbitInputs(PeriodLawWindowState& s, const OrbitInputs& inputs) {
    s.InitialSpeed = inputs.InitialSpeed;
    s.SpeedSquared = inputs.SpeedSquared;
    s.SemiMajorAxis = inputs.SemiMajorAxis;
    s.OrbitPeriod = inputs.OrbitPeriod;
}

void SetFromSpeedBar(PeriodLawWindowState& s, int position) { followSpeed(s, position / kSpeedBarFactor); }

void SetFromInput(PeriodLawWindowState& s, InputQuantity edited, double value) {
    switch (edited) {
        case InputQuantity::speed: followSpeed(s, value); break;
        case InputQuantity::semiMajorAxis: followAxis(s, static_cast<float>(value)); break;
        case InputQuantity::period: {
            const double period = value;
            // The axis comes from inverting T = a^1.5 (T = 8 gives a = 4). The typed period then
            // replaces the a^1.5 that followAxis computed from the float a.
            followAxis(s, static_cast<float>(std::pow(period, 2.0 / 3.0)));
            s.OrbitPeriod = period;
            break;
        }
    }
}

void SetDefaultOrbit(PeriodLawWindowState& s) {
    s.InitialSpeed = 1.3228756555323;
    s.SpeedSquared = 1.75f;
    s.SemiMajorAxis = static_cast<float>(1 / (2 - 1.75));
    s.OrbitPeriod = std::sqrt(4.0 * 4.0 * 4.0);
}

int SpeedBarPosition(double v) {
    // When rounding gives no value, the bar goes to its minimum.
    return static_cast<int>(tessmoor::roundHalfEven(v * kSpeedBarFactor).value_or(kSpeedBarMin));
}

double EditedValue(const PeriodLawWindowState& s, InputQuantity q) {
    switch (q) {
        case InputQuantity::speed: return s.InitialSpeed;
        case InputQuantity::semiMajorAxis: {
            char digits[32];
            // Printing the float a with 7 significant digits and reading it back drops its binary
            // tail, so a stored 4.1 is edited as 4.1 rather than 4.0999999.
            std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(s.SemiMajorAxis));
            return std::strtod(digits, nullptr);
        }
        case InputQuantity::period: return s.OrbitPeriod;
    }
    return s.InitialSpeed;
}

const InputLimits& LimitsOf(InputQuantity q) {
    static const InputLimits speed{0.35, 1.37, "Admissible values are between 0.35 and 1.37", "Initial Velocity",
                                   "0.35", "1.37"};
    static const InputLimits axis{0.533, 8.123, "Admissible values are between 0.533 and 8.123", "Semimajor Axis",
                                  "0.533", "8.123"};
    // The bounds are those of the bar's ends, and the message names them as the box takes them.
    static const InputLimits period{0.389, 23.153, "Admissible values are between 0.389 and 23.153",
                                    "Period of Revolution", "0.389", "23.153"};
    switch (q) {
        case InputQuantity::speed: return speed;
        case InputQuantity::semiMajorAxis: return axis;
        case InputQuantity::period: return period;
    }
    return speed;
}

InputVerdict CheckInput(InputQuantity q, double value) {
    const InputLimits& limits = LimitsOf(q);
    if (q == InputQuantity::semiMajorAxis) {
        // The axis is compared as a float, the precision it is stored in, against bounds rounded
        // the same way.
        const float a = static_cast<float>(value);
        if (a < static_cast<float>(limits.minimum)) return InputVerdict::below;
        if (a > static_cast<float>(limits.maximum)) return InputVerdict::above;
        return InputVerdict::accepted;
    }
    if (value < limits.minimum) return InputVerdict::below;
    if (value > limits.maximum) return InputVerdict::above;
    return InputVerdict::accepted;
}

}  // namespace thirdlaw

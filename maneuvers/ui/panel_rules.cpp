/*
 * Converts the maneuver panel's inputs between natural units, where heights are in Earth radii and
 * speeds are in station speeds, and kilometres or km/s. It also maps values to slider positions
 * and checks them against each box's range. Slider positions are the value times a fixed scale:
 * 2000 for height, 1000 for maximum height and resistance, 20000 for delta-v, and 100000 for
 * atmosphere. Each Validate function returns a warning, the bar position and the text to put back
 * in the box. Each Read function returns the natural value together with its reading in the other
 * unit.
 */
#include "maneuvers/ui/panel_rules.h"

#include <limits>

#include <cmath>

#include "common/core/numbers.h"

namespace maneuvers {

using tessmoor::formatNumber;
using tessmoor::upperEndShown;

namespace {

// Rounds a scaled value to a bar position in the range 0 to maximum. If the rounding gives no
// result, a positive value goes to the top and anything else, NaN included, goes to 0. For
// example, a height of 0.5 scaled by 2000 gives position 1000.
int NearestPosition(double scaled, int maximum) {
    const auto p = tessmoor::roundHalfEven(scaled);
    if (!p) return scaled > 0 ? maximum : 0;
    if (*p < 0) return 0;
    if (*p > maximum) return maximum;
    return static_cast<int>(*p);
}

// Appends the unit to the formatted number, so 1234 becomes "1234 km".
std::string Km(double km, const char* pattern, bool dc) { return formatNumber(km, pattern, dc) + " km"; }

// A box's warning names its numbers as the box takes them typed, both ends of a range alike.
PanelMessage Warning(const std::string& text, const char* title, bool dc) {
    return {tessmoor::numbersInLocale(text, dc), title};
}

}  // namespace

// Circular speed falls with the square root of the orbit radius 1 + h. At h = 3 the station moves
// at half the surface speed.
double StationSpeedKmS(double initialHeight) { return kSurfaceCircularSpeedKmS / std::sqrt(1 + initialHeight); }

// The orbit radius in kilometres, which is the unit atmosphere height is counted in.
double AtmosphereKmPerUnit(double initialHeight) { return kEarthRadiusKm * (1 + initialHeight); }

double StationHeightInOrbitRadii(double initialHeight) { return initialHeight / (1 + initialHeight); }

// h / (1 + h) = t H, solved for h.
double StationHeightClearing(double atmosphere, double times) {
    return times * atmosphere / (1 - times * atmosphere);
}

// Reverses the Validate scales. For example, height position 10000 gives 5 and atmosphere position
// 10000 gives 0.1. Time has no bar, so it returns an empty string.
std::string BarText(PanelInput input, double position, bool natural, double initialHeight, bool dc) {
    const double p = position;
    switch (input) {
    case PanelInput::height:
        return natural ? formatNumber(p / 2000, "#0.0##", dc) : formatNumber(p * kEarthRadiusKm / 2000, "####0", dc);
    case PanelInput::maxHeight:
        return natural ? formatNumber(p / 1000, "#0.0##", dc) : formatNumber(p * kEarthRadiusKm / 1000, "####0", dc);
    case PanelInput::deltaV:
        return formatNumber(natural ? p / 20000 : StationSpeedKmS(initialHeight) * p / 20000, "0.0##", dc);
    case PanelInput::atmosphere:
        return natural ? formatNumber(p / 100000, "0.0##", dc)
                       : formatNumber(p / 100000 * AtmosphereKmPerUnit(initialHeight), "###0", dc);
    case PanelInput::resistance: return formatNumber(p / 1000, "0.0##", dc);
    case PanelInput::time: break;
    }
    return {};
}

// The returned value is always the natural height. Natural input is shown in km together with the
// delta-v in km/s. Kilometre input is divided by the Earth radius.
HeightReading ReadHeight(double typed, bool natural, double deltaV, bool dc) {
    if (natural) {
        return {typed, Km(kEarthRadiusKm * typed, "####0", dc),
                formatNumber(deltaV * StationSpeedKmS(typed), "#0.000", dc) + " km/s"};
    }
    const double h0 = typed / kEarthRadiusKm;
    return {h0, formatNumber(h0, "#0.000", dc), formatNumber(deltaV * std::sqrt(1 + h0), "#0.000", dc)};
}

TextReading ReadMaxHeight(double typed, bool natural, double initialHeight, bool dc) {
    if (natural) {
        // The maximum height is never less than the station's height.
        const double v = std::max(typed, initialHeight);
        return {v, Km(kEarthRadiusKm * v, "####0", dc)};
    }
    const double v = std::max(typed / kEarthRadiusKm, initialHeight);
    return {v, formatNumber(v, "#0.0##", dc)};
}

// The inverse of multiplying by StationSpeedKmS, turning km/s into station speeds.
double DeltaVOfKmS(double kmS, double initialHeight) {
    return kmS / kSurfaceCircularSpeedKmS * std::sqrt(1 + initialHeight);
}

TextReading ReadDeltaV(double typed, bool natural, double initialHeight, bool dc) {
    const double dv = natural ? typed : DeltaVOfKmS(typed, initialHeight);
    // At 10 station speeds or more no reading text is given.
    if (dv >= 10) return {dv, {}};
    if (natural) return {dv, formatNumber(dv * StationSpeedKmS(initialHeight), "#0.0###", dc) + " km/s"};
    return {dv, formatNumber(dv, "#0.0###", dc)};
}

TextReading ReadAtmosphere(double typed, bool natural, double initialHeight, bool dc) {
    const double km = AtmosphereKmPerUnit(initialHeight);
    const double h = natural ? typed : typed / km;
    // At a whole orbit radius or more no reading text is given.
    if (h >= 1) return {h, {}};
    return {h, natural ? formatNumber(km * h, "##0.0", dc) + " km" : formatNumber(h, "#0.0##", dc)};
}

Validation ValidateHeight(double value, bool natural, bool dc) {
    const PanelMessage si = Warning("Допустимые значения лежат в интервале от 63.7 до 31 850", "Начальная высота", dc);
    // The value is already natural, so the limits are 0.01 and 5 whichever unit is shown.
    // Out-of-range values are pinned to the nearest end, both on the bar and in the text.
    if (value > 5) {
        return {natural ? Warning("Допустимые значения лежат в интервале от 0.01 до 5.0", "Initial Height", dc) : si,
                10000, natural ? formatNumber(5, "0.0##", dc) : formatNumber(31850, "####0", dc)};
    }
    if (value < 0.01) {
        return {natural ? Warning("Допустимые значения лежат в интервале от 0.01 до 5.0", "Начальная высота", dc) : si, 0,
                natural ? formatNumber(0.01, "0.0##", dc) : formatNumber(63.7, "##0.0#", dc)};
    }
    return {std::nullopt, NearestPosition(value * 2000, 10000),
            natural ? formatNumber(value, "0.0###", dc) : formatNumber(value * kEarthRadiusKm, "####0", dc)};
}

Validation ValidateMaxHeight(double value, bool natural, bool dc) {
    const PanelMessage message = Warning(natural ? "Допустимые значения лежат в интервале от 0.01 до 10"
                                                 : "Допустимые значения лежат в интервале от 63.7 до 63 700",
                                         "Максимальная высота", dc);
    // A value of 10 maps to bar position 10000, the same as the clamp.
    if (value > 10) return {message, 10000, natural ? formatNumber(10, "#0.0##", dc) : formatNumber(63700, "####0", dc)};
    if (value < 0.01) return {message, 0, natural ? formatNumber(0.01, "0.0##", dc) : formatNumber(63.7, "##0.0#", dc)};
    return {std::nullopt, NearestPosition(value * 1000, 10000),
            natural ? formatNumber(value, "0.0###", dc) : formatNumber(value * kEarthRadiusKm, "####0", dc)};
}

Validation ValidateDeltaV(double value, bool natural, double initialHeight, bool dc) {
    const double unit = StationSpeedKmS(initialHeight);
    Validation v;
    double dv = value;
    // A refused delta-v is replaced by 1 station speed, and the bar goes to its end at 20000. The
    // text is then rebuilt from dv in the unit shown.
    if (!DeltaVTaken(value)) {
        // In km/s the end named is the largest of four decimals the box takes typed, 1.0001 station
        // speeds rounded down, so that the next one past it is refused; the station's own speed
        // would leave the speeds between the two taken past the end named.
        const std::string highest = upperEndShown(kDeltaVHighest * unit, "0.0###", dc, [initialHeight](double typed) {
            return DeltaVTaken(DeltaVOfKmS(typed, initialHeight));
        });
        v.warning = Warning(natural ? std::string("Допустимые значения лежат в интервале от  0.0 до 1.0")
                                    : "Допустимые значения лежат в интервале от 0.0 до " + highest + " км/с",
                            "Начальная скорость:", dc);
        v.barPosition = 20000;
        dv = 1;
    } else {
        // A delta-v of 1 maps to position 20000. Values that are accepted but higher are clamped
        // to that end.
        v.barPosition = NearestPosition(value * 20000, 20000);
    }
    v.text = formatNumber(natural ? dv : dv * unit, "0.0#######", dc);
    return v;
}

Validation ValidateAtmosphere(double value, bool natural, double initialHeight, bool dc) {
    const double km = AtmosphereKmPerUnit(initialHeight);
    if (value > 0.1) {
        // A tenth of the orbit radius in whole kilometres as the box takes it typed: 637 (1 + h0)
        // km rounded up would be refused.
        const std::string highest =
            upperEndShown(0.1 * km, "###0", dc, [km](double typed) { return !(typed / km > 0.1); });
        return {Warning(natural ? std::string("Допустимые значения лежат в интервале от 0 до 0.1")
                                : "Допустимые значения лежат в интервале от 0 до " + highest + " км",
                        "Высота атмосферы", dc),
                10000, natural ? formatNumber(0.1, "0.0##", dc) : highest};
    }
    // A value of 0.1 scales to 10000, the top of the bar. For example, 0.05 gives 5000.
    return {std::nullopt, NearestPosition(value * 100000, 10000),
            natural ? formatNumber(value, "0.0###", dc) : formatNumber(value * km, "####0", dc)};
}

Validation ValidateResistance(double value, bool dc) {
    // Only the upper end is checked here. NearestPosition puts a negative value at position 0.
    if (value > 10) {
        return {PanelMessage{"Допустимые значения лежат в интервале от 0 до 10", "Сопротивление воздуха:"}, 10000,
                formatNumber(10, "#0.0#", dc)};
    }
    return {std::nullopt, NearestPosition(value * 1000, 10000), formatNumber(value, "#0.0#", dc)};
}

// Time has no bar, so its position is left empty. An in-range time gives no Validation at all, so
// the caller keeps what was typed.
std::optional<Validation> ValidateTime(double typed, bool natural, bool dc) {
    // In natural units time is counted in revolution periods and capped at 100. Otherwise it is
    // counted in seconds and capped at 400000.
    if (natural && typed > 100) {
        return Validation{PanelMessage{"Допустимое время не должно превышать 100 периодов обращения.", "Время маневра"},
                          std::nullopt, formatNumber(100, "##0.0##", dc)};
    }
    if (!natural && typed > 400000) {
        return Validation{
            PanelMessage{"Допустимое время не должно превышать " + formatNumber(400000, "#0", dc) + " секунд.",
                         "Время маневра"},
            std::nullopt, formatNumber(400000, "##0", dc)};
    }
    return std::nullopt;
}

// Natural values pass through unchanged. Resistance and time have the same figure in both modes.
double InUnitsShown(PanelInput input, double value, bool natural, double initialHeight) {
    if (natural) return value;
    switch (input) {
    case PanelInput::atmosphere: return value * AtmosphereKmPerUnit(initialHeight);
    case PanelInput::height:
    case PanelInput::maxHeight: return value * kEarthRadiusKm;
    case PanelInput::deltaV: return value * StationSpeedKmS(initialHeight);
    case PanelInput::resistance:
    case PanelInput::time: break;
    }
    return value;
}

// Formats a stored value for the box in the unit shown. Time gives an empty string.
std::string FillText(PanelInput input, double value, bool natural, double initialHeight, bool dc) {
    const double shown = InUnitsShown(input, value, natural, initialHeight);
    switch (input) {
    case PanelInput::atmosphere: return formatNumber(shown, natural ? "0.00##" : "#000.0#", dc);
    case PanelInput::height: return formatNumber(shown, natural ? "#0.00##" : "#000.0#", dc);
    case PanelInput::maxHeight: return formatNumber(shown, natural ? "#0.00##" : "#000", dc);
    case PanelInput::deltaV: return formatNumber(shown, "#0.00##", dc);
    case PanelInput::resistance: return formatNumber(shown, "0.00##", dc);
    case PanelInput::time: break;
    }
    return {};
}

}  // namespace maneuvers

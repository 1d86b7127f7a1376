#pragma once
// The numeric rules of the maneuver input panel, without widgets: how a scroll position becomes
// a box's text, how a text becomes a value and the label in the other unit, and how leaving a
// box holds its value to the range with the warning the panel shows. Values are kept in natural
// units (Earth radii, station circular speeds, station periods); SI shows km, km/s and seconds.
//
//   Earth radius 6370 km; circular speed at the ground 7.905 km/s, so the natural speed unit is
//   7.905/sqrt(1 + h0) km/s; one station period is 1.4064196 h.

#include <optional>
#include <string>

#include "maneuvers/model/maneuver_state.h"

namespace maneuvers {

enum class PanelInput { height, maxHeight, deltaV, time, atmosphere, resistance };

// The station's circular speed in km/s.
double StationSpeedKmS(double initialHeight);
// Kilometres per unit of the atmosphere's height: the drag law counts it in the station's orbit
// radii, 6370 (1 + h0) km each.
double AtmosphereKmPerUnit(double initialHeight);
// The station's height `initialHeight` (Earth radii) in the atmosphere's unit, the station's orbit
// radius: the two heights the panel shows in kilometres compare as these do.
double StationHeightInOrbitRadii(double initialHeight);
// The lowest station height, in Earth radii, that stands `times` the atmosphere's height
// `atmosphere` above the ground (times * atmosphere below 1).
double StationHeightClearing(double atmosphere, double times);

// The text a bar at `position` writes into its box (`initialHeight` for the speed's unit); a
// position between the bar's steps (a value times the bar's factor) is written in the same pattern.
std::string BarText(PanelInput input, double position, bool natural, double initialHeight, bool decimalComma);
// A natural `value` in the units the box shows: km for the heights and the atmosphere (those of
// the station's orbit radius), km/s for the impulse (station circular speeds at `initialHeight`).
double InUnitsShown(PanelInput input, double value, bool natural, double initialHeight);

// What a text of a box means: the value in natural units and the label in the other unit.
struct TextReading {
    double value;
    std::string label;
};

// The height's text: h0 and its label; the speed label follows h0 (`deltaVLabel`).
struct HeightReading {
    double value;
    std::string label;
    std::string deltaVLabel;
};
HeightReading ReadHeight(double typed, bool natural, double deltaV, bool decimalComma);
// Never below h0.
TextReading ReadMaxHeight(double typed, bool natural, double initialHeight, bool decimalComma);
// A delta-v typed in km/s in station circular speeds at `initialHeight`.
double DeltaVOfKmS(double kmS, double initialHeight);
// The delta-v box takes up to a station circular speed, with a margin for the last digit typed.
inline constexpr double kDeltaVHighest = 1.0001;
inline bool DeltaVTaken(double deltaV) { return !(deltaV > kDeltaVHighest); }
// The label is empty for 10 or more.
TextReading ReadDeltaV(double typed, bool natural, double initialHeight, bool decimalComma);
// The label only below 1; kilometres of the station's orbit radius (`initialHeight` for it).
TextReading ReadAtmosphere(double typed, bool natural, double initialHeight, bool decimalComma);

struct PanelMessage {
    std::string text;
    std::string title;
};

// What leaving a box (or Enter) does: an optional warning, the bar's new position, and the text
// written back (which its text rule then reads as the value).
struct Validation {
    std::optional<PanelMessage> warning;
    std::optional<int> barPosition;
    std::string text;
};

// `value` is the input's present value in natural units.
Validation ValidateHeight(double value, bool natural, bool decimalComma);
Validation ValidateMaxHeight(double value, bool natural, bool decimalComma);
Validation ValidateDeltaV(double value, bool natural, double initialHeight, bool decimalComma);
Validation ValidateAtmosphere(double value, bool natural, double initialHeight, bool decimalComma);
Validation ValidateResistance(double value, bool decimalComma);
// The time box's value as typed (seconds in SI); no text change when within the limit.
std::optional<Validation> ValidateTime(double typed, bool natural, bool decimalComma);


// The texts FillInputPanel writes from the values.
std::string FillText(PanelInput input, double value, bool natural, double initialHeight, bool decimalComma);

// Leaving the height bar, and OK: the station must stay above the air. With drag active, the
// height is moved to twice the atmosphere's.
inline constexpr char kAtmosphereAboveStation[] =
    "The height of the initial orbit (orbit of the station) must be greater than the height of the atmosphere!";
inline constexpr char kAtmosphereHalfStation[] =
    "Высота орбиты станции должна по меньшей мере вдвое превышать высоту атмосферы!";

}  // namespace maneuvers

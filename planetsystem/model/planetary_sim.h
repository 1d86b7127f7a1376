#pragma once
// The whole simulation of morvane in one record: a star (body 0) and up to 19 planets (bodies
// 1..PlanetCount) under their mutual gravity, with the step counts, counters, colours, marker
// options that every view window, the configuration panel, the example manager and the print
// replay read and write. What the pictures hold in pixels is theirs (see draw/pane_view.h).
//
// Units: G = 1, masses in star masses (the star has mass 1 after a reset), lengths in AU.
// Positions and velocities are held in the centre-of-mass frame, x to the right, y upwards.
// Angles are measured from +y towards +x; a direction of -90 degrees moves against the clock.

#include <array>
#include <cstdint>

#include "common/core/colors.h"
#include "common/core/model_basics.h"

namespace planetsystem {

using tessmoor::Color;
using tessmoor::Flag;
using tessmoor::kFalse;
using tessmoor::kTrue;
using tessmoor::IsSet;
using tessmoor::PhasePoint;

// The room of an example record; the palette bands also give valid colours only this far.
inline constexpr int kMaxPlanets = 19;
inline constexpr int kMaxBodies = kMaxPlanets + 1;

template <class T>
using PerBody = std::array<T, kMaxBodies>;

// Body `h` leaves the list of bodies 0..last: those above it move down one place, and the last
// place is cleared.
template <class T>
void RemoveBodyAt(PerBody<T>& values, int h, int last) {
    for (int i = h; i < last; ++i) values[i] = values[i + 1];
    values[last] = T{};
}


// A frame position, held in single precision as the pictures use it.
struct FramePoint {
    float x = 0, y = 0;
    friend bool operator==(const FramePoint&, const FramePoint&) = default;
};

// What the configuration panel entered for one planet, and what the reset derives from it.
struct PlanetStart {
    double Distance = 0;        // r0 [AU]
    double PositionRadians = 0;
    double PositionDegrees = 0;  // angle of the radius vector from +y towards +x
    double Speed = 0;            // in units of the circular speed sqrt((1 + m) / r0)
    double SpeedAbsolute = 0;    // Speed * sqrt(1 + m)
    double DirectionRadians = 0;
    double DirectionDegrees = 0;  // angle of the velocity from the radius vector
    double X = 0, Y = 0, Vx = 0, Vy = 0;  // heliocentric start [AU, AU per time unit]
    friend bool operator==(const PlanetStart&, const PlanetStart&) = default;
};

// The seven entry values of the configuration panel.
struct PlanetEntry {
    double Mass = 0;         // m / M
    double StarRadius = 0;   // [AU]
    double RadiusRatio = 0;  // planet radius / star radius
    double Distance = 0;     // [AU]
    double Position = 0;     // [degrees]
    double Speed = 0;        // [circular speeds]
    double Direction = 0;    // [degrees]
    friend bool operator==(const PlanetEntry&, const PlanetEntry&) = default;
};

// Marker disc limits in pixels. The pictures take them from the screen width (see DiscLimitsFor);
// the record keeps only the screen.
struct DiscLimits {
    std::int16_t StarMax = 9, StarMin = 5, PlanetMax = 6, PlanetMin = 2;
    friend bool operator==(const DiscLimits&, const DiscLimits&) = default;
};

// Larger discs on a screen wider than 15000 twips.
inline DiscLimits DiscLimitsFor(std::int32_t screenWidthTwips) {
    return screenWidthTwips < 15001 ? DiscLimits{9, 5, 6, 2} : DiscLimits{12, 6, 9, 3};
}

// Frame codes; FrameMode is the sum of the codes of the frames shown.
namespace frame {
inline constexpr std::int16_t Helio = 1;
inline constexpr std::int16_t Center = 3;
inline constexpr std::int16_t HelCen = 4;
inline constexpr std::int16_t Geo = 5;
inline constexpr std::int16_t HelGeo = 6;
inline constexpr std::int16_t CenGeo = 8;
}  // namespace frame

struct PlanetarySim {
    // The last single-frame picture's scale / smaller side, origin x / width, origin y / height:
    // the print fits its figure to it.
    std::array<float, 3> ViewNormScale{};

    std::int16_t PlanetCount = 0;
    std::int16_t StartPlanetCount = 0;

    PerBody<double> BodyMass{};
    PerBody<double> BodyMassBackup{};
    PerBody<double> BodyRadius{};  // [AU]
    PerBody<double> BodyRadiusBackup{};

    PlanetEntry PlanetInputs{};

    double TotalMass = 0;
    PerBody<PhasePoint> BodyState{};
    PerBody<FramePoint> HelioPosition{};  // minus the star
    PerBody<FramePoint> GeoPosition{};    // minus planet 1

    // Index 1..StartPlanetCount; merges never shorten it.
    PerBody<PlanetStart> PlanetInitialConditions{};

    PhasePoint CentreOfMass{};

    double YearLength = 0;  // unperturbed period of planet 1 [time units]
    double TimeStep = 0, HalfTimeStep = 0, HalfTimeStepSquared = 0;

    std::int16_t CollisionLow = 0;   // the survivor of a contact
    std::int16_t CollisionHigh = 0;  // the body removed
    // The step counts are held wide and kept at 1 or more: merges raise TicksPerMark by up to
    // 2.5 times, which a 16-bit count cannot take.
    std::int32_t SubstepsPerTick = 50;
    std::int32_t MarksPerYear = 6;
    std::int32_t TicksPerMark = 300;
    std::int32_t TickCounter = 0;
    std::int16_t MarkCounter = 0;
    std::int32_t YearCounter = 0;  // wide: 2e9 ticks at 1800 ticks a year are a million years
    std::int16_t TimeDirection = 1;
    int TraceWidth = 1;  // 1, or 2 while thick lines are on
    std::int16_t CurrentHelpContext = 9;
    std::int32_t ScreenWidth = 0, ScreenHeight = 0;  // [twips]
    std::int16_t FrameMode = frame::Helio;
    Flag TracesFlag = kTrue;
    std::int16_t MarksStyle = 6;
    std::int16_t ZoomExponent = 2;
    Flag OsculOrbitsFlag = kTrue;
    Flag SoundsFlag = kFalse;
    Flag DecimalCommaFlag = kFalse;
    Flag DarkSkyFlag = kTrue;
    Flag StarsFlag = kTrue;

    PerBody<Color> FillColour{}, FillColourBackup{};
    PerBody<Color> TraceColour{}, TraceColourBackup{};
    PerBody<Color> MarkColour{}, MarkColourBackup{};
    Color SkyColour{};
    Color DrawingColour{};  // texts on the view pictures: white on a dark sky, black on a light one
    Color OrbitColour{};
    Color MarkerLineColour{};
    Color MarkRingColour{};

    Flag PlanetCollision = kFalse;
    Flag StarCollision = kFalse;

    // Print host state, filled by the print entry.
    Flag PrintActive = kFalse;
    std::int16_t PrintTargetYears = 0;
    std::int16_t PrintTargetMarks = 0;
    std::int32_t PrintTargetTicks = 0;
    Flag PrintPageDirty = kFalse;

    friend bool operator==(const PlanetarySim&, const PlanetarySim&) = default;
};

}  // namespace planetsystem

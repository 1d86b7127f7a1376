#pragma once
// The one record of the three-body programs: a binary star (HeavyBody of mass M, LightBody of
// mass m) on a Kepler orbit and a massless planet (TestBody) in the field of both.
//
// Units: G(M+m) = 1, initial separation of the stars 1, circular relative speed at separation 1
// equal to 1; an orbit of semi-major axis a has the period 2*pi*a^1.5. Positions are kept in the
// centre-of-mass frame: the LightBody is at +HeavyShare*r, the HeavyBody at -LightShare*r, where
// r = StarSeparation (LightBody minus HeavyBody) starts at (0, 1) with RelativeVelocity
// (StarSpeed, 0). Angles run from +y towards +x: a point at distance d and angle theta about
// (cx, cy) is (cx + d*sin(theta), cy + d*cos(theta)); a velocity direction phi is measured from
// the radius vector the same way, so the velocity is V*(sin(theta+phi), cos(theta+phi)).
//
// Counters, tick counts and step counts are wide; only a value put into a 16-bit place (a
// scroll position, a file-record field, a pixel handed to a canvas) is clamped, where it is put.

#include <array>
#include <cstdint>

#include "common/core/colors.h"
#include "common/core/model_basics.h"
#include "common/core/pixels.h"
#include "common/core/print_host.h"

namespace threebody {

using tessmoor::AsFlag;
using tessmoor::Flag;
using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kPi;
using tessmoor::kTrue;
using tessmoor::PhasePoint;
using tessmoor::PixelPoint;
using tessmoor::PixelSize;
using tessmoor::Vec2;

// Positions of the members of ViewFlags, and the codes of ViewIndex.
namespace view {
inline constexpr int Helio = 0;   // heavy-star frame, Form_Helio
inline constexpr int Planet = 1;  // light-star frame, Form_Planet
inline constexpr int Cen = 2;     // centre of mass, Form_Cen
inline constexpr int HelCen = 3;  // heavy star + centre of mass, Form_HelCen
inline constexpr int HelGeo = 4;  // heavy star + light star, Form_HelGeo
inline constexpr int GeoCen = 5;  // light star + centre of mass, Form_GeoCen
inline constexpr int Count = 6;

// The windows of one frame, as against the two-pane windows.
inline constexpr bool IsSingleFrame(int viewIndex) { return viewIndex == Helio || viewIndex == Planet || viewIndex == Cen; }
}  // namespace view

// Codes of OriginIndex.
namespace origin {
inline constexpr int Light = 0;
inline constexpr int Heavy = 1;
inline constexpr int Centre = 2;
}  // namespace origin

// Positions in HitFlags.
namespace hit {
inline constexpr int LightStar = 0;  // the planet came inside LightRadius of the light star
inline constexpr int HeavyStar = 1;  // inside HeavyRadius of the heavy star
inline constexpr int Escape = 2;     // farther than 20 from a star
}  // namespace hit

// Positions in Extents.
namespace frame {
inline constexpr int Centre = 0;
inline constexpr int Light = 1;
inline constexpr int Heavy = 2;
}  // namespace frame

// The planet's start expressed about one origin. Speed is the absolute speed relative to that
// origin.
struct FrameStart {
    double Distance = 0;
    double AngleDegrees = 0;
    double AngleRadians = 0;
    double Speed = 0;
    double DirectionDegrees = 0;
    double DirectionRadians = 0;
    friend bool operator==(const FrameStart&, const FrameStart&) = default;
};

// Largest and smallest coordinates reached in one frame, single precision.
struct FrameExtents {
    float MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// The colours of the two skies; ApplySkyColors copies one set into the record.
struct SkyPalette {
    tessmoor::Color SkyColor, PenColor, HeavyStarColor, MarkOutlineColor, MarkFillColor, OrbitColor,
        StarTraceColor, PlanetTraceColor;
    std::array<tessmoor::Color, 6> PeriodPalette;
};

inline constexpr SkyPalette kDarkSky{
    tessmoor::rgb(0, 0, 0),       tessmoor::rgb(255, 255, 255), tessmoor::rgb(255, 255, 0),
    tessmoor::rgb(192, 192, 192), tessmoor::rgb(128, 0, 0),     tessmoor::rgb(128, 128, 128),
    tessmoor::rgb(0, 255, 255),   tessmoor::rgb(255, 255, 0),
    {tessmoor::rgb(255, 255, 0), tessmoor::rgb(0, 255, 0), tessmoor::rgb(0, 255, 255),
     tessmoor::rgb(255, 0, 255), tessmoor::rgb(192, 192, 192), tessmoor::rgb(255, 0, 0)}};

inline constexpr SkyPalette kLightSky{
    tessmoor::rgb(255, 255, 255), tessmoor::rgb(0, 0, 0),       tessmoor::rgb(255, 255, 255),
    tessmoor::rgb(128, 128, 128), tessmoor::rgb(0, 255, 255),   tessmoor::rgb(192, 192, 192),
    tessmoor::rgb(128, 128, 128), tessmoor::rgb(0, 0, 0),
    {tessmoor::rgb(128, 128, 0), tessmoor::rgb(0, 128, 0), tessmoor::rgb(0, 128, 128),
     tessmoor::rgb(255, 0, 255), tessmoor::rgb(128, 128, 128), tessmoor::rgb(128, 0, 0)}};

// The run's print flags as the program starts: sounds on.
inline tessmoor::PrintRunState StartPrintState() {
    tessmoor::PrintRunState print;
    print.SoundsFlag = true;
    return print;
}

// Field defaults are the values after start-up, before the parameter panel's first accept.
struct ThreeBodyState {
    // Colours; the sky-dependent ones hold the dark sky.
    tessmoor::Color BrightPointColor = tessmoor::colors::white;
    tessmoor::Color StarTraceColor = kDarkSky.StarTraceColor;
    tessmoor::Color PlanetTraceColor = kDarkSky.PlanetTraceColor;
    tessmoor::Color HeavyTraceColor = tessmoor::colors::black;
    tessmoor::Color OutlineColor = tessmoor::colors::white;
    tessmoor::Color LightStarColor = tessmoor::colors::blue;
    tessmoor::Color PlanetColor = tessmoor::colors::red;
    tessmoor::Color HitColor = tessmoor::colors::red;
    tessmoor::Color HeavyStarColor = kDarkSky.HeavyStarColor;
    tessmoor::Color MarkOutlineColor = kDarkSky.MarkOutlineColor;
    tessmoor::Color PenColor = kDarkSky.PenColor;
    tessmoor::Color MarkFillColor = kDarkSky.MarkFillColor;
    tessmoor::Color OrbitColor = kDarkSky.OrbitColor;
    tessmoor::Color SkyColor = kDarkSky.SkyColor;
    // Entry |PeriodCount| mod 4 colours the planet trace, (|PeriodCount| mod 2) + 4 the stars.
    std::array<tessmoor::Color, 6> PeriodPalette = kDarkSky.PeriodPalette;

    // Options, selections and indices.
    Flag TimeDirection = 1;  // +1 or -1; the counters advance by it
    Flag DarkSkyFlag = kTrue;
    Flag StarsFlag = kTrue;
    Flag BrightPointFlag = kFalse;
    Flag TracesFlag = kTrue;
    Flag NewParamsFlag = kFalse;
    std::int16_t MarksStyle = 12;  // 0 no marks, else 1, 2, 6 or 12 per revolution
    Flag OriginLightFlag = kTrue;
    Flag OriginHeavyFlag = kFalse;
    Flag OriginCentreFlag = kFalse;
    std::int16_t ViewIndex = view::Helio;
    std::int16_t OriginIndex = origin::Light;
    std::int16_t AuxWindowCode = 3;  // 0 none, 1 Form_Geo, 2 Form_Hel, 3 both
    std::array<Flag, view::Count> ViewFlags = {kTrue, kFalse, kFalse, kFalse, kFalse, kFalse};
    Flag LightAuxFlag = kTrue;
    Flag HeavyAuxFlag = kTrue;
    Flag OsculOrbitsFlag = kTrue;
    std::int16_t TraceWidth = 1;
    std::array<Flag, 3> HitFlags = {kFalse, kFalse, kFalse};
    std::int16_t PreRunFlag = 0;  // binary periods of the pre-run: 1, or 0 for none
    Flag AutoOkFlag = kFalse;

    // Step counts: a revolution of the binary is TicksPerMark x MarksPerPeriod timer ticks of
    // SubstepsPerTick integrator substeps each. Every operation keeps them at least 1.
    std::int32_t SubstepsPerTick = 85;
    std::int32_t MarksPerPeriod = 12;
    std::int32_t TicksPerMark = 150;

    std::int32_t ScreenWidth = 0;  // twips
    std::int32_t ScreenHeight = 0;

    // Counters of the run.
    std::int64_t TickCount = 0;
    std::int32_t MarkCount = 0;
    std::int32_t PeriodCount = 0;
    // The moment stored by start and pause; the print replay draws the osculating orbits there.
    tessmoor::RunTime SavedMoment;

    // The run's print flags (PrintActive, PrintPageDirty, PrintWriteData, PrintWriteValues,
    // PrintTargetTime, ExportFilePath) and the three flags the print dialog shares with the
    // program (NoViewFlag, DecimalCommaFlag, SoundsFlag): one copy of each, here. The figure's
    // box and pen on the page are printer pixels and stay with the print host.
    tessmoor::PrintRunState Print = StartPrintState();

    // Recorded extents, indexed by frame::Centre, frame::Light, frame::Heavy.
    std::array<FrameExtents, 3> Extents{};

    // Inputs and the quantities derived from them.
    double InputDistance = 0.24;
    double InputAngle = 0;       // degrees
    double InputDirection = 90;  // degrees from the radius vector
    double InputSpeed = 1;       // in units of the circular speed about the origin
    double InputAngleRad = 0;
    double InputDirectionRad = 0;
    double LightRadius = 0.015;
    double HeavyRadius = 0.015;
    double MassRatio = 0.5;  // m/M
    double HeavyShare = 1 / 1.5;
    double LightShare = 0.5 / 1.5;
    double StarSpeed = 1;
    PhasePoint TestBodyStart;
    double BinarySemiMajor = 1;
    double BinarySemiMinor = 1;
    FrameStart LightFrameStart;
    FrameStart CentreFrameStart;
    FrameStart HeavyFrameStart;
    double MassScale = 0.757858283255199;  // MassRatio^0.4

    // The integrated state: the stars' separation and relative velocity, and the planet in the
    // centre-of-mass frame.
    Vec2 StarSeparation{0, 1};
    Vec2 RelativeVelocity{1, 0};
    PhasePoint TestBodyState;
    PhasePoint PlanetFromHeavy;  // the planet relative to the HeavyBody
    Vec2 PlanetFromLight;        // the planet's position relative to the LightBody
    double BinaryPeriod = 2 * kPi;
    double TimeStep = 0, HalfStep = 0, HalfStepSquared = 0;  // dt, dt/2, dt*dt/2
};

}  // namespace threebody

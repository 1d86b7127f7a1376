/*
 * Fills a PlanetarySim with a built-in star and three planets and gives every body its display
 * colours. LoadDefaultSystem sets the count, the star and each planet through StorePlanet, derives
 * the year from planet 1's orbit, and then calls AssignPlanetColours. That call needs PlanetCount
 * already set, since it colours bodies 1 to PlanetCount. Planet colours come from the 16-entry
 * palette through BandBase, so each band of six planets repeats the same colours. The sky flag
 * picks a dark or light scheme before the planet colours are copied to the backups.
 */
#include "planetsystem/model/colours.h"

#include <cmath>

#include "planetsystem/model/simulation.h"

namespace planetsystem {

using tessmoor::rgb;

namespace {

// Indexed 0 to 15 by PaletteColour; the bands only ever reach entries 1 to 6 and 9 to 14.
constexpr std::array<Color, 16> kPalette = {
    rgb(0, 0, 0),     rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),   rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),   rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};

// Band base: planets 1..6 take palette 14..9, planets 7..12 the same, and so on.
int BandBase(int i) {
    // Planet 4 gets fill entry 15 - 4 = 11 and mark entry 15 - 8 - 4 = 3; planet 10 gets 21 - 10 =
    // 11 and 21 - 18 = 3, the same pair.
    if (i <= 6) return 15;
    if (i <= 12) return 21;
    if (i <= 18) return 27;
    return 33;
}

struct DefaultPlanet {
    double mass, distance, position, speed, direction, radiusRatio;
};
constexpr double kDefaultStarRadius = 0.03;
constexpr std::array<DefaultPlanet, 3> kDefaultPlanets = {{
    {0.006, 2, 0, 1.15, -90, 0.35},
    {0.005, 1.85, 0, 0.8, -90, 0.05},
    {0.0022, 1.85, 60, 0.75, -90, 0.1},
}};

}  // namespace

// at() throws std::out_of_range for k outside 0 to 15 rather than reading past the table.
Color PaletteColour(int k) { return kPalette.at(static_cast<std::size_t>(k)); }

void LoadDefaultSystem(PlanetarySim& s) {
    s.TimeDirection = 1;
    s.PlanetCount = 3;
    s.BodyMass[0] = 1;
    s.BodyRadius[0] = kDefaultStarRadius;
    s.PlanetInitialConditions[0] = {};
    for (int i = 1; i <= 3; ++i) {
        const DefaultPlanet& d = kDefaultPlanets[i - 1];
        StorePlanet(s, i, {d.mass, kDefaultStarRadius, d.radiusRatio, d.distance, d.position, d.speed, d.direction});
    }
    const DefaultPlanet& third = kDefaultPlanets[2];
    // The ratio is read back from what StorePlanet put in BodyRadius[3], so the entry values match
    // the stored third planet.
    s.PlanetInputs = {third.mass, kDefaultStarRadius, s.BodyRadius[3] / kDefaultStarRadius,
                      third.distance, third.position, third.speed, third.direction};

    // The bound-orbit year of planet 1 only: a = r / (2 - s^2).
    const DefaultPlanet& first = kDefaultPlanets[0];
    // Needs s^2 < 2. With r = 2 and s = 1.15: a = 2 / 0.6775 ≈ 2.95, and the year is 2π · 2.95^1.5
    // / sqrt(1.006) ≈ 31.8.
    const double a = first.distance / (2 - first.speed * first.speed);
    s.YearLength = 2 * tessmoor::kPi * std::pow(a, 1.5) / std::sqrt(s.BodyMass[0] + first.mass);

    s.TicksPerMark = 300;
    s.SubstepsPerTick = 50;
    s.MarksPerYear = 6;
    s.MarksStyle = 6;
    s.ZoomExponent = 2;
    // PlanetCount must already be 3 here, because the colour loops run up to it.
    AssignPlanetColours(s);
    s.TracesFlag = kTrue;
}

void AssignPlanetColours(PlanetarySim& s) {
    s.MarkerLineColour = rgb(255, 255, 255);
    s.MarkRingColour = rgb(192, 192, 192);
    s.OrbitColour = rgb(128, 128, 128);
    const int n = s.PlanetCount;
    for (int i = 1; i <= n; ++i) {
        const int b = BandBase(i);
        // Fill and trace start equal; on a light sky the branch below overwrites the trace.
        s.FillColour[i] = s.TraceColour[i] = PaletteColour(b - i);
        s.MarkColour[i] = PaletteColour(b - 8 - i);
    }
    // The star's colours at index 0 are set only here, in one branch or the other.
    if (tessmoor::IsSet(s.DarkSkyFlag)) {
        s.TraceColour[0] = rgb(255, 255, 255);
        s.FillColour[0] = rgb(255, 128, 0);
        s.MarkColour[0] = rgb(0, 128, 0);
        s.SkyColour = rgb(0, 0, 0);
        s.DrawingColour = rgb(255, 255, 255);
    } else {
        for (int i = 1; i <= n; ++i) {
            // On a light sky the trace takes the darker entry (6 down to 1), and the mark takes
            // the bright ones in rising order: planet 1 gets 9, planet 6 gets 14, planet 7 gets 9
            // again.
            s.TraceColour[i] = PaletteColour(BandBase(i) - 8 - i);
            s.MarkColour[i] = PaletteColour(8 + (i - 1) % 6 + 1);
        }
        s.MarkColour[0] = rgb(255, 255, 0);
        s.TraceColour[0] = rgb(128, 128, 128);
        s.FillColour[0] = rgb(0, 128, 255);
        s.SkyColour = rgb(255, 255, 255);
        s.DrawingColour = rgb(0, 0, 0);
    }
    // Only planets 1 to n are backed up; the star's colours have no backup copy here.
    for (int i = 1; i <= n; ++i) {
        s.FillColourBackup[i] = s.FillColour[i];
        s.TraceColourBackup[i] = s.TraceColour[i];
        s.MarkColourBackup[i] = s.MarkColour[i];
    }
}

}  // namespace planetsystem

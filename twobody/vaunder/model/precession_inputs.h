#pragma once
// The inputs of vaunder: the ranges of b, r0 and v0, the acceptance checks of the panel, the five
// examples and the command line.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vaunder {

struct InputRange {
    double minimum;
    double maximum;
    std::string_view message;
    std::string_view title;
};

inline constexpr InputRange kOblatenessRange{-1, 1, "Допустимые значения лежат в интервале от  -1 до 1",
                                             "Деформация планеты"};
inline constexpr InputRange kDistanceRange{2, 20, "Допустимые значения лежат в интервале от 2 до 20",
                                           "Начальное расстояние"};
inline constexpr InputRange kSpeedRange{0.35, 1.35, "Допустимые значения лежат в интервале от 0.35 до 1.35",
                                        "Начальная скорость"};

// The panel's acceptance of b, r0, v0 (all inside their ranges), in the order the checks run.
enum class PanelVerdict {
    accepted,
    repulsive,       // v_circ >= v_esc or v_circ <= v_min: the force would repel
    aboveEscape,     // v0 >= v_esc: corrected to v_esc - 0.01
    belowMinimum,    // v0 <= v_min: corrected to v_min + 0.01
    orbitTooLarge,   // r1 > 40
    fallsOnPlanet    // r1 <= 1: the user may go on
};

struct PanelCheck {
    PanelVerdict verdict = PanelVerdict::accepted;
    double correctedSpeed = 0;  // for aboveEscape and belowMinimum
    double minimumSpeed = 0;
};

PanelCheck CheckPanel(double b, double r0, double v0);

// Only a start speed above v_min keeps the satellite off the centre of force.
inline bool AboveMinimumSpeed(double v0, double minimumSpeed) { return v0 > minimumSpeed; }

// The messages of the checks; the speed-dependent one names v_min as the least speed of three
// decimals above it.
std::string_view PanelMessage(PanelVerdict verdict);
std::string BelowMinimumMessage(double minimumSpeed, bool decimalComma);
inline constexpr std::string_view kPanelTitle = "Ввод параметров";

struct PrecessionExample {
    std::string_view item;     // the menu item's name
    std::string_view caption;  // the menu item's text
    int helpTopic;
    double startDistance;
    double oblateness;
    double startSpeed;
    int commandLine;  // 0: none
    std::string_view speedPattern;
};

inline constexpr std::array<PrecessionExample, 5> kExamples{{
    {"Mnu_Exmp_Spher", "&Сферическая планета", 0, 8, 0, 0.55, 2, "0.0##"},
    {"Mnu_Exmp_Oblate", "&Сжатый сфероид", 1, 8, 0.5, 0.55, 0, "0.0##"},
    {"Mnu_Exmp_Closed1", "&Замкнутая орбита (b > 0)", 2, 8, 0.5, 0.54075, 3, "0.0####"},
    {"Mnu_Exmp_Dilate", "&Вытянутый сфероид", 3, 8, -0.5, 0.5, 1, "0.0##"},
    {"Mnu_Exmp_Closed2", "Замкнутая &орбита (b < 0)", 4, 8, -1, 0.4056, 4, "0.0####"},
}};

// The example a command line chooses: its leading number (commandLineValue); 1 to 4 choose an
// example, anything else none.
const PrecessionExample* ExampleForCommandLine(std::string_view text);

}  // namespace vaunder

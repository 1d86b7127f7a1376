#pragma once
// Which program each button of the launcher starts, and the launcher's rules for its three
// pop-up frames and its smallest size. The programs are only those of this table: a button
// names its entry, and nothing the user types or any file says can name another.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zentaro {

enum class LaunchButton {
    Fiskell,       // row 2
    Varnok,        // row 3
    Vaunder,       // row 4
    Pellizo,       // row 5
    KeplerFirst,   // Command_Kepler(0)
    KeplerSecond,  // Command_Kepler(1)
    KeplerThird,   // Command_Kepler(2)
    Double,        // Command_Double
    Planet,        // Command_Planet
    Star,          // Command_Star
    System,        // Command_System
};

inline constexpr std::array<LaunchButton, 11> kLaunchButtons = {
    LaunchButton::Fiskell,     LaunchButton::Varnok,       LaunchButton::Vaunder,     LaunchButton::Pellizo,
    LaunchButton::KeplerFirst, LaunchButton::KeplerSecond, LaunchButton::KeplerThird, LaunchButton::Double,
    LaunchButton::Planet,      LaunchButton::Star,         LaunchButton::System,
};

struct LaunchEntry {
    std::string_view program;       // the program's name, its file name without the platform's suffix
    std::string_view messageTitle;  // the title of the message when its file is missing
};

LaunchEntry launchEntry(LaunchButton button);

// The file name of a program on this platform.
std::string programFileName(std::string_view program);

// The launch button of rows 2..5; the other rows open a frame.
bool rowStartsProgram(int row);
LaunchButton rowLaunchButton(int row);  // row 2..5

// The three pop-up frames; each is shown or hidden on its own.
struct LauncherFrames {
    bool Tutor = false;   // over rows 0..2
    bool Kepler = false;  // over rows 1..3
    bool Many = false;    // over rows 3..6
    friend bool operator==(const LauncherFrames&, const LauncherFrames&) = default;
};

// The mouse over row button `row`: the frames that do not belong to the row close; the row's
// button then takes the focus.
void HoverRowButton(LauncherFrames& frames, int row);

// The mouse over row picture `row`: the first open frame (Tutor, Kepler, Many) stays open over
// its own rows and the mouse does nothing more; over another row it closes. True when row's
// button is then to take the focus.
bool HoverRowPicture(LauncherFrames& frames, int row);

// The smallest outer size of the launcher window, in twips.
inline constexpr std::int32_t kMinimumWidthTwips = 10300;
inline constexpr std::int32_t kMinimumHeightTwips = 7365;

}  // namespace zentaro

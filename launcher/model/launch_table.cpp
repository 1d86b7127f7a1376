/*
 * Maps each launch button to its program and message title, builds the program's file name for
 * this platform, and applies the launcher's hover rules to its three frames. The hover functions
 * change only the LauncherFrames they are given.
 */
#include "launcher/model/launch_table.h"

namespace zentaro {

namespace {

// The programs of the rows warn under the package's name, those of the frames under the
// collection's.
constexpr std::string_view kRowTitle = "Kavrelon";
constexpr std::string_view kFrameTitle = "Brismont";

#ifdef _WIN32
constexpr std::string_view kExecutableSuffix = ".exe";
#else
constexpr std::string_view kExecutableSuffix = "";
#endif

}  // namespace

LaunchEntry launchEntry(LaunchButton button) {
    switch (button) {
    case LaunchButton::Fiskell: return {"fiskell", kRowTitle};
    case LaunchButton::Varnok: return {"varnok", kRowTitle};
    case LaunchButton::Vaunder: return {"vaunder", kRowTitle};
    case LaunchButton::Pellizo: return {"pellizo", kRowTitle};
    case LaunchButton::KeplerFirst: return {"druvane", kFrameTitle};
    case LaunchButton::KeplerSecond: return {"calmoth", kFrameTitle};
    case LaunchButton::KeplerThird: return {"sarnith", kFrameTitle};
    case LaunchButton::Double: return {"hestrin", kFrameTitle};
    case LaunchButton::Planet: return {"lindaro", kFrameTitle};
    case LaunchButton::Star: return {"quessel", kFrameTitle};
    case LaunchButton::System: return {"morvane", kFrameTitle};
    }
    // Reached only for a value outside the enumerators, and both views are then empty.
    return {};
}

// "fiskell" becomes "fiskell.exe" on Windows and stays "fiskell" elsewhere.
std::string programFileName(std::string_view program) {
    std::string name(program);
    name += kExecutableSuffix;
    return name;
}

bool rowStartsProgram(int row) { return row >= 2 && row <= 5; }

LaunchButton rowLaunchButton(int row) {
    // The row must be 2..5, as rowStartsProgram tests: row 2 gives Fiskell and row 5 gives
    // Pellizo.
    return kLaunchButtons[static_cast<std::size_t>(row - 2)];
}

void HoverRowButton(LauncherFrames& frames, int row) {
    // Each frame survives only one row: Tutor row 0, Kepler row 1 and Many row 6. Row 1, for
    // example, closes Tutor and Many.
    if (row > 0) frames.Tutor = false;
    if (row != 1) frames.Kepler = false;
    if (row != 6) frames.Many = false;
}

bool HoverRowPicture(LauncherFrames& frames, int row) {
    // Only the first open frame is checked. With Tutor and Kepler open, row 5 closes Tutor, leaves
    // Kepler open and returns true; with no frame open, the result is true.
    if (frames.Tutor) {
        if (row >= 0 && row <= 2) return false;
        frames.Tutor = false;
    } else if (frames.Kepler) {
        if (row >= 1 && row <= 3) return false;
        frames.Kepler = false;
    } else if (frames.Many) {
        if (row >= 3 && row <= 6) return false;
        frames.Many = false;
    }
    return true;
}

}  // namespace zentaro

#pragma once
// zentaro as a program: the process starter that starts the other programs, and the window
// that uses it.

#include "launcher/ui/launcher_window.h"
#include "launcher/ui/program_starter.h"

namespace zentaro {

class LauncherProgram {
public:
    explicit LauncherProgram(tessmoor::AppContext& ctx) : window_(ctx, starter_) {}

    // The window's load, which shows it.
    void Main() { window_.LoadLauncher(); }

    LauncherWindow& window() { return window_; }

private:
    ProcessStarter starter_;  // declared first: the window keeps it
    LauncherWindow window_;
};

}  // namespace zentaro

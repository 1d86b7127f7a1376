#pragma once
// The third-law program: its shared state, the main window and the orbit-set windows, the
// start-up and the moves between the windows. One window is visible at a time.

#include "common/ui/window_program.h"
#include "thirdlaw/model/period_law_state.h"
#include "thirdlaw/ui/orbit_set_windows.h"
#include "thirdlaw/ui/period_law_window.h"

#include <QPointer>

#include <array>
#include <string_view>

namespace thirdlaw {

// The number at the start of the command line's text, 0 when there is none or when it is no
// whole number above 0 ("3.7" names no window; "3.0" is 3).
int commandLineNumber(std::string_view text);

class PeriodLawProgram final : public tessmoor::WindowProgram<PeriodLawWindow, PeriodLawShared> {
public:
    explicit PeriodLawProgram(tessmoor::AppContext& ctx);
    ~PeriodLawProgram();

    // The start: the main window's load, then the main window shown, or the orbit-set window
    // that the command line names (the main window stays hidden).
    void Main(const tessmoor::ScreenTwips& screen = tessmoor::screenSizeTwips());

    // The orbit-set window of `kind` while it is loaded.
    OrbitSetWindow* orbitSetWindow(OrbitSetKind kind) const;

    // Hides the main window and shows the orbit-set window of `kind`, loading it when it is not.
    void showOrbitSet(OrbitSetKind kind);
    // The close of an orbit-set window (see OrbitSetHost).
    void closeOrbitSet(OrbitSetKind kind);

private:
    OrbitSetHost host_;
    std::array<QPointer<OrbitSetWindow>, 4> orbitSets_;
};

}  // namespace thirdlaw

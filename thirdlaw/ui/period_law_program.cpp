#include "thirdlaw/ui/period_law_program.h"

#include "common/core/command_line_value.h"
#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "common/ui/window_showing.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace thirdlaw {

namespace {
std::size_t indexOf(OrbitSetKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

int commandLineNumber(std::string_view text) {
    const double value = tessmoor::commandLineValue(text);
    return value >= 1 && value <= 999999999 && std::floor(value) == value ? static_cast<int>(value) : 0;
}

PeriodLawProgram::PeriodLawProgram(tessmoor::AppContext& ctx)
    : WindowProgram(ctx),
      host_{ctx, shared(), random(), 0, [this](OrbitSetKind kind) { closeOrbitSet(kind); },
            [this] { context().quit(0); }} {
    window().setOrbitSetOpener([this](OrbitSetKind kind) { showOrbitSet(kind); });
}

PeriodLawProgram::~PeriodLawProgram() {
    for (QPointer<OrbitSetWindow>& orbitSet : orbitSets_) delete orbitSet.data();
}

OrbitSetWindow* PeriodLawProgram::orbitSetWindow(OrbitSetKind kind) const { return orbitSets_[indexOf(kind)].data(); }

void PeriodLawProgram::Main(const tessmoor::ScreenTwips& screen) {
    window().Load(screen);
    host_.commandLineNumber = commandLineNumber(commandLine());
    if (const std::optional<OrbitSetKind> kind = orbitSetForCommandLine(host_.commandLineNumber)) {
        showOrbitSet(*kind);
        return;
    }
    window().show();
}

void PeriodLawProgram::showOrbitSet(OrbitSetKind kind) {
    QPointer<OrbitSetWindow>& orbitSet = orbitSets_[indexOf(kind)];
    if (!orbitSet) orbitSet = createOrbitSetWindow(kind, host_);
    // The main window's own size and state, not the size a maximise gave it: the set window
    // maximised with it restores to a size of its own, and one that is not stays on the screen.
    const QSize size = tessmoor::geometryOutsideTheWindowManagersStates(window()).size();
    const Qt::WindowStates states = window().windowState();
    window().hide();
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const tessmoor::ScreenTwips& screen = window().screenTwips();
    const QPoint at(static_cast<int>(scale.toPixelsX(0.07 * static_cast<double>(screen.width))),
                    static_cast<int>(scale.toPixelsY(0.07 * static_cast<double>(screen.height))));
    orbitSet->setGeometry(tessmoor::keptWholeOnScreen(*orbitSet, QRect(at, size)));
    tessmoor::showInState(*orbitSet, states);
    orbitSet->activateOrbitSet();
}

void PeriodLawProgram::closeOrbitSet(OrbitSetKind kind) {
    if (orbitSetForCommandLine(host_.commandLineNumber) == kind) {
        context().quit(0);
        return;
    }
    // Only the frame's close box unloads a window that loads afresh (Qt deletes it after its
    // close event); "Закрыть" hides it with its list and options.
    if (OrbitSetWindow* orbitSet = orbitSetWindow(kind)) orbitSet->hide();
    window().show();
}

}  // namespace thirdlaw

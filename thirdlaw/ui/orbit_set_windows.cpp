// The orbit-set windows: one window class for the four kinds (orbit_set_window.h).

#include "thirdlaw/ui/orbit_set_windows.h"

#include "thirdlaw/ui/orbit_set_window.h"

namespace thirdlaw {

// The empty name is returned only for a value outside the four kinds.
QString orbitSetWindowName(OrbitSetKind kind) {
    switch (kind) {
        case OrbitSetKind::CPseq: return QStringLiteral("Form_CPseq");
        case OrbitSetKind::CPsim: return QStringLiteral("Form_CPsim");
        case OrbitSetKind::ARseq: return QStringLiteral("Form_ARseq");
        case OrbitSetKind::ARsim: return QStringLiteral("Form_ARsim");
    }
    return {};
}

// For example, 4 gives CPsim and 5 gives ARsim. 0, meaning no number, and any other value give no
// window.
std::optional<OrbitSetKind> orbitSetForCommandLine(int number) {
    switch (number) {
        case 1:
        case 4: return OrbitSetKind::CPsim;
        case 2:
        case 3:
        case 5: return OrbitSetKind::ARsim;
        default: return std::nullopt;
    }
}

OrbitSetWindow* createOrbitSetWindow(OrbitSetKind kind, OrbitSetHost& host) {
    // The window is made with no parent; WA_DeleteOnClose lets the sequential kinds delete
    // themselves when their close box closes them.
    return new OrbitSetForm(kind, host);
}

}  // namespace thirdlaw

/*
 * Runs a callback when a window becomes active again after another non-modal window of the
 * application had been active. On each deactivation a flag records where activation went, and only
 * an activation that follows such a flag runs the callback.
 */
#include "common/ui/window_activation.h"

#include "common/ui/event_handler.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace tessmoor {

void onActivation(QWidget& window, std::function<void()> activated) {
    handleWindowEvents(window, [&window, activated = std::move(activated), leftForAnotherWindow = false](
                                   QEvent& event) mutable {
        if (event.type() == QEvent::WindowDeactivate) {
            // The application names the new active window before it tells the old one.
            const QWidget* next = QApplication::activeWindow();
            // A deactivation that leaves no active window (another application) or goes to a modal
            // box leaves the flag false, so the next activation does not count.
            leftForAnotherWindow = next && next != &window && next->windowModality() == Qt::NonModal;
        } else if (event.type() == QEvent::WindowActivate && leftForAnotherWindow) {
            leftForAnotherWindow = false;
            activated();
        }
        return false;
    });
}

}  // namespace tessmoor

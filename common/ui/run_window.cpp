/*
 * Pauses a running window when it is minimised, by calling its ToggleRun after Qt's own handling.
 */
#include "common/ui/run_window.h"

#include <QEvent>

namespace tessmoor {

void RunWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && running()) ToggleRun();
}

}  // namespace tessmoor

/*
 * Makes a widget a dialog that stays over another widget's top-level window.
 */
#include "common/ui/dialog_over_window.h"

#include <QWidget>
#include <QWindow>

namespace tessmoor {

void standOver(QWidget& dialog, QWidget& window) {
    dialog.setWindowFlags((dialog.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // winId() creates the native windows, so windowHandle() returns a handle.
    dialog.winId();
    QWidget& over = *window.window();
    over.winId();
    dialog.windowHandle()->setTransientParent(over.windowHandle());
}

}  // namespace tessmoor

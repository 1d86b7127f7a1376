#include "common/ui/paced_label.h"

#include <QLabel>

#include "common/ui/frame_clock.h"

namespace tessmoor {

void setPacedText(QLabel& label, const QString& text) {
    if (label.text() == text) return;
    // Updates held off until the frame: enabling them again repaints the label once.
    if (label.updatesEnabled()) {
        label.setUpdatesEnabled(false);
        FrameClock::instance().request(&label, [&label] { label.setUpdatesEnabled(true); });
    }
    label.setText(text);
}

}  // namespace tessmoor

/*
 * Restores the kept background before each redraw, and falls back to a plain clear when none was
 * kept or the picture was resized since.
 */
#include "threebody/ui/settings_preview_widget.h"

#include <QPainter>

namespace threebody {

void SettingsPreviewPicture::keepAsBackground() { background_ = snapshot(); }

void SettingsPreviewPicture::clearToBackground() {
    if (background_.isNull() || background_.size() != size()) {
        clear();
        return;
    }
    QPainter* painter = beginDrawing();
    if (!painter) return;
    painter->save();
    // Source mode copies the background's pixels as they are instead of blending them.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(0, 0, background_);
    painter->restore();
    drawn(rect());
}

}  // namespace threebody

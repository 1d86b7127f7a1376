/*
 * Builds the panel's frame: a raised panel that fills its background, named Panel_Settings, hidden
 * until shown.
 */
#include "common/ui/list_panel.h"

namespace tessmoor {

ListPanel::ListPanel(AppContext& ctx, QWidget& parent) : QFrame(&parent), ctx_(ctx) {
    setObjectName(QStringLiteral("Panel_Settings"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    hide();
}

}  // namespace tessmoor

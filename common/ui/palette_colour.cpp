#include "common/ui/palette_colour.h"

#include <QWidget>

namespace tessmoor {

void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

}  // namespace tessmoor

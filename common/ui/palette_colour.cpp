#include "common/ui/palette_colour.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

namespace tessmoor {

void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(role, colour);
    control.setPalette(palette);
}

// A style sheet's background would also be laid under the open list's current item, whose text
// stays in the highlighted-text colour: white on a light ground, unread. Through the palette
// the highlight stays the platform's. A closed box's face is its Button role (Base where a style
// draws it as a text box). The open list is a window of its own, which takes a menu's palette
// where the style shows it as a menu: its items' ground is set on the list itself, Window for a
// menu's items and Base for a plain list's.
void setComboBoxGround(QComboBox& box, const QColor& colour) {
    for (const auto role : {QPalette::Button, QPalette::Base}) setPaletteColour(box, role, colour);
    for (const auto role : {QPalette::Window, QPalette::Base}) setPaletteColour(*box.view(), role, colour);
}

}  // namespace tessmoor

#pragma once
// One colour of a control's palette, the ground of a combo box closed and open, and the maroon
// that the input panels' titles and prompts wear.

#include <QColor>
#include <QPalette>

class QComboBox;
class QWidget;

namespace tessmoor {

inline const QColor kTitleMaroon(128, 0, 0);

// The control's `role` (its text, WindowText, or its background, Window) in `colour`.
void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

// The combo box's ground in `colour`: the closed box's face and its open list. The list's
// current item keeps the platform's highlight and highlighted text, which read on any ground.
void setComboBoxGround(QComboBox& box, const QColor& colour);

}  // namespace tessmoor

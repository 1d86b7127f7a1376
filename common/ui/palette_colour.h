#pragma once
// One colour of a control's palette, and the maroon that the input panels' titles and prompts
// wear.

#include <QColor>
#include <QPalette>

class QWidget;

namespace tessmoor {

inline const QColor kTitleMaroon(128, 0, 0);

// The control's `role` (its text, WindowText, or its background, Window) in `colour`.
void setPaletteColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

}  // namespace tessmoor

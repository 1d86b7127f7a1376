#pragma once
// A user's gestures on a real scroll bar for window tests: clicks on its arrows and trough
// where the style draws them, a drag of its thumb, a turn of the mouse wheel.

#include <QRect>
#include <QStyle>

class QScrollBar;

namespace tessmoor {

// Where the style draws `part` (an arrow, the trough left or right of the thumb, the thumb)
// on `bar`, in the bar's own coordinates.
QRect scrollBarPartRect(const QScrollBar& bar, QStyle::SubControl part);

// A left click in the middle of `part`.
void clickScrollBarPart(QScrollBar& bar, QStyle::SubControl part);

// Presses the thumb in its middle, moves the mouse `dx` pixels along the bar and releases it.
void dragScrollBarThumb(QScrollBar& bar, int dx);

// One notch of the wheel over the bar: away from the user when `away`, else toward.
void turnWheelOver(QScrollBar& bar, bool away);

// The arrows of a step away from where the bar stands and of the step back: the one toward the
// maximum first, unless a step takes the bar past it.
struct ArrowStep {
    QStyle::SubControl away;
    QStyle::SubControl back;
};
ArrowStep stepAwayAndBack(const QScrollBar& bar);

}  // namespace tessmoor

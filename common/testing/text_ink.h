#pragma once
// Where a control's letters fall on the screen, as Qt lays the control's text out: the text drawn
// by the control's style into the rectangle and with the flags the control draws it with, and
// the pixels its letters cover, wherever they fall (nothing cut). A font's line is taller than
// its letters by a measure of its own (Noto Sans leaves more above and below than DejaVu Sans),
// so the line's height says nothing of whether a control cuts the letters; their ink does.

#include <QRect>

class QLabel;
class QAbstractButton;
class QGroupBox;
class QWidget;

namespace tessmoor {

// The letters' place in the control's own coordinates, and the part of the control the screen
// shows them in: the rectangle Qt lays the text out in, at whose edges it cuts the text, cut in
// turn by the control's rectangle and each parent's up to its window. An empty `ink` is a text
// that draws nothing.
struct TextInk {
    QRect ink;
    QRect shown;
};

// A label's plain text, in its room inside its frame and margin.
TextInk labelInk(const QLabel& label);
// A push button's, check box's or option button's text, as the style draws it beside its mark.
TextInk buttonInk(const QAbstractButton& button);
// A frame's caption in the frame's top line.
TextInk captionInk(const QGroupBox& frame);

}  // namespace tessmoor

#pragma once
// A text box that shows every line of its text: a caption that wraps to more lines than the box
// has room for is written smaller, down to a least size, rather than hidden behind a scroll bar.

class QTextEdit;

namespace tessmoor {

// From now on, whenever the text of `box` or its size changes, the box's font takes the largest
// size, from the font it has now down to `smallestPoints` in half points, at which the text's
// lines all fit in the box. Text that does not fit even at the least size scrolls.
void keepTextLinesInView(QTextEdit& box, double smallestPoints = 8);

}  // namespace tessmoor

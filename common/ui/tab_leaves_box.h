#pragma once
// A box of several lines that Tab leaves, as it leaves every other control of a window: Tab and
// Ctrl+Tab move the focus on to the next control, Shift+Tab and Ctrl+Shift+Tab back to the one
// before, and the box takes no tab character from the keyboard. What such a box holds is printed
// or saved as the teacher wrote it: a header or a comment, not the keys that meant to leave it.

class QPlainTextEdit;
class QTextEdit;

namespace tessmoor {

void letTabLeave(QTextEdit& box);
void letTabLeave(QPlainTextEdit& box);

}  // namespace tessmoor

#pragma once
// Labels that change on every tick of a run (a counter, the time): the new text is set at once,
// so the label holds it and anything that paints the label shows it, but the label itself
// repaints at the program's next display frame (frame_clock.h), together with the pictures,
// however often its text changes before then. Works on any QLabel.

class QLabel;
class QString;

namespace tessmoor {

void setPacedText(QLabel& label, const QString& text);

}  // namespace tessmoor

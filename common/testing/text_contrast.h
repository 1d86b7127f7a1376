#pragma once
// Whether the texts of the controls that wear colours of their own read against the ground they
// are drawn on, in every state a teacher meets them in: as shown, greyed, an item selected in a
// list with the window active or not, selected text in a box, and a combo box's list opened.
// The measure is the contrast ratio of relative luminances (Y + 0.05) / (Y' + 0.05), from 1
// (no difference) to 21 (black on white), taken from the pixels the control is drawn with, so a
// style sheet or a palette that paints a text in its ground's colour is caught whichever route
// painted it.

#include <QList>
#include <QStringList>

class QColor;
class QImage;
class QRect;
class QWidget;

namespace tessmoor {

// The least contrast of a text that must be read. The common accessibility guidance asks 3 for
// large text and controls; a small font's smoothed strokes seldom reach their full colour, so
// the platform's own selection, white on its highlight at 3.7, measures 3.2 in the examples'
// list: the least asked here leaves that margin. A greyed text is meant to read weaker, though
// still seen: the platform's own greyed text stands about 1.6 from its ground.
inline constexpr double kReadableContrast = 2.5;
inline constexpr double kGreyedContrast = 1.5;

double contrastRatio(const QColor& a, const QColor& b);

// The contrast of the text in `area` of `picture`, three pixels along its edge left out (a frame,
// a bevel or a focus ring is not its text): its most frequent colour is the ground and the pixel
// farthest from the ground the text; 1 where the area shows one colour only.
double shownContrast(const QImage& picture, const QRect& area);

// One line per text in `windows`, among the controls (not hidden) that have a palette or a style
// sheet of their own, that falls below the contrast it needs, naming the window, the control,
// the state, the text and the contrast. Empty when every one reads.
QStringList unreadableTextProblems(const QList<QWidget*>& windows);

}  // namespace tessmoor

#pragma once
// The check that a figure being drawn keeps the box it began with, over every program that prints
// live through the print-layout dialog: while the figure is drawn the teacher types a new width
// and height (6 and 5 cm in place of a larger figure) and presses Enter in each box. The figure is
// still drawn, framed and captioned in its first box, read back from the PDF: the frame's sides
// where the box began, and no word of the caption or the values line inside the box; the boxes
// show the new size, and the next figure is laid out with it.
//
//   TEST_F(MyPrintTest, ASizeTypedWhileAFigureIsDrawnLaysOutTheNextFigure) {
//       tessmoor::expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(*dialog, pdf, [&] {
//           ...the run goes on (started when paused) for a few ticks...
//       });
//   }

#include <QString>

#include <functional>

class QCheckBox;

namespace tessmoor {

class PrintDialog;

// The teacher ticks `box` (or unticks it) with a click on its square, unless it stands so already.
void tickABox(QCheckBox& box, bool ticked = true);

// The teacher's new size: a click into the size box `boxName` (Text_Width, Text_Height), the text
// typed over what it shows, and Enter.
void typeASize(PrintDialog& dialog, const char* boxName, const char* text);

// `dialog` is shown, idle and loaded with a 600 dpi PDF printer writing `pdf`, on a fresh sheet,
// its figure larger than 6 x 5 cm; `runAWhile` runs the program's run for a few ticks, starting
// it when it stands still.
void expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(PrintDialog& dialog, const QString& pdf,
                                                          const std::function<void()>& runAWhile);

}  // namespace tessmoor

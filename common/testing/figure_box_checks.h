#pragma once
// The check that a printed figure keeps to its box, over every program that prints through the
// print-layout dialog: the program prints a figure the teacher's way from a view zoomed, shifted
// or turned so that something of it (a body, an axis, a star symbol, a trace) lies beyond what the
// view shows; the sheet is sent to a 600 dpi PDF with "Послать на принтер" and read back as an
// image. No ink may lie outside the figure box other than the lines of text the page composes
// around the figure (header, legend, caption, values line) and the frame along the box.
//
//   TEST_F(MyPrintTest, APrintedFigureOfAZoomedViewKeepsToItsBox) {
//       ...the view zoomed, the dialog shown with a PDF printer...
//       tessmoor::expectThePrintedFigureKeepsToItsBox(*dialog, pdf, [&] {
//           ...Start, the run, End...
//           return the box the figure was drawn in;
//       });
//   }

#include <QString>

#include <functional>

#include "common/core/print_host.h"

namespace tessmoor {

class PrintDialog;

// `dialog` is loaded with a 600 dpi PDF printer writing `pdf` and holds a fresh sheet;
// `printAFigure` leaves one finished figure on it and gives the box the figure was drawn in, as the
// layout placed it (the layout moves on to the next figure's place once a figure is finished).
void expectThePrintedFigureKeepsToItsBox(PrintDialog& dialog, const QString& pdf,
                                         const std::function<PrintFigureBox()>& printAFigure);

}  // namespace tessmoor

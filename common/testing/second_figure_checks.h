#pragma once
// The check that a second figure can follow the first on the same sheet, over every program that
// prints through the print-layout dialog: the teacher prints a figure, comes back to the dialog the
// program's way (a new run, the Print menu), and where Начать is still grey after a finished figure,
// clicks the status strip, which readies the dialog for the next figure on the same sheet. The
// second figure is printed and the sheet sent: the PDF holds both figures, the caption twice, the
// second below the first.
//
//   TEST_F(MyPrintTest, ASecondFigureFollowsTheFirstOnTheSameSheet) {
//       tessmoor::expectASecondFigureFollowsOnTheSameSheet(*dialog, pdf, [&] {
//           ...Начать, the run, the end of the figure...
//       }, [&] {
//           ...back to the dialog: a new run, File > Print...
//       });
//   }

#include <QString>

#include <functional>

namespace tessmoor {

class PrintDialog;

// `dialog` is shown and idle on a fresh sheet, loaded with a PDF printer writing `pdf`;
// `printAFigure` prints one figure from the dialog as it stands, Начать clicked, and leaves it
// finished; `backToTheDialog` brings the teacher back to the dialog for the next figure.
void expectASecondFigureFollowsOnTheSameSheet(PrintDialog& dialog, const QString& pdf,
                                              const std::function<void()>& printAFigure,
                                              const std::function<void()>& backToTheDialog);

}  // namespace tessmoor

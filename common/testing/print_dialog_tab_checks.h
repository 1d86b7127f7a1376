#pragma once
// The check that Tab walks the print-layout dialog as its tab order says, over every program that
// prints through it. The dialog the program has just opened holds the focus on Начать; real Tab
// presses go on through Закончить, Послать на принтер and Закрыть (those enabled), the header's
// tick and its box, the caption's tick and its box, and then every other control once, back to
// Начать; Shift+Tab walks the same round backward. Tab and Ctrl+Tab leave the header and caption
// boxes and Shift+Tab comes back, and neither box takes a character on the way: a letter typed
// after a Tab in the header box goes to the next control, and the header printed (the PDF read
// back) is the text the box shows. Every opening starts on Начать: the teacher clicks into the
// caption box, closes the dialog with Закрыть and opens it again the program's way, and the
// keyboard is back on Начать. Then the dialog's keys are held to the check of every window's
// (menu_key_checks.h): its menu bar's items reached by keys, and Alt alone showing the item that
// Return then runs (Закрыть, after which the dialog is opened again).
//
//   TEST_F(MyPrintTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
//       ...the dialog opened the program's way, loaded with a PDF printer...
//       tessmoor::expectTabWalksThePrintDialog(*dialog, pdf, [&] {
//           ...Начать, the run, the end of the figure...
//       }, [&] {
//           ...File > Print...
//       });
//   }

#include <QString>

#include <functional>

namespace tessmoor {

class PrintDialog;

// `dialog` has just been opened (loaded) by the program, with a PDF printer writing `pdf`, and
// holds a fresh sheet; `printAFigure` prints one figure from the dialog as it stands, Начать
// clicked, and leaves it finished; `openAgain` opens the dialog, closed with Закрыть, the program's
// way.
void expectTabWalksThePrintDialog(PrintDialog& dialog, const QString& pdf, const std::function<void()>& printAFigure,
                                  const std::function<void()>& openAgain);

// No key acts unasked after Начать, and the dialog stays in reach: the teacher Tabs to Начать and
// presses Space. The window that takes the keyboard is the dialog or the window it stands over,
// which the window manager then keeps under it; a figure the program's run draws (a live one)
// puts the keyboard on the program's Пуск, which shows it. Space again there pauses or starts the run (Пуск's
// caption changes) and neither ends the figure, nor sends the sheet, nor closes the dialog; the
// figure is then finished the program's way and sent with Послать на принтер, and the PDF read
// back holds the header and the caption. Then, for a live figure, the mouse's way: Начать clicked,
// the dialog again over the window holding the keyboard, the keyboard on Пуск, the figure finished
// and sent by clicks, the caption read back. `dialog` and `pdf` as
// above, the caption box ticked; `finishTheFigure` finishes the figure Начать began (the run a
// while and Закончить clicked; nothing for a replay, which Начать finishes itself).
void expectNoKeyAfterStartActsUnasked(PrintDialog& dialog, const QString& pdf,
                                      const std::function<void()>& finishTheFigure);

}  // namespace tessmoor

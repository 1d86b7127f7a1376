#pragma once
// The check of a sheet sent to a PDF file that cannot be written whole, over every program that
// prints through the print-layout dialog: the program, in a child process started under a limit
// on file size far below its figure's PDF (the limit's signal at the system's default, then the
// program start's own setting), prints a figure the teacher's way onto a file that already holds
// an older PDF and presses "Послать на принтер" with the mouse. The "Print Job" box tells the
// failure ("There was a problem printing to your system printer!" and "Cannot write <file>: Disk
// full", in the program's order), the figure waits on the sheet with Eject enabled for the next
// send, and the older file stays byte for byte, with no temporary file left beside it.
//
//   TEST_F(MyPrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderFileStays) {
//       tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx, *dialog, [&] { ...teacher's steps... });
//   }

#include <functional>

namespace tessmoor {

class PrintDialog;
class TestAppContext;

// `dialog` is loaded, its printer a PDF file; `printAFigure` leaves a finished figure on the sheet
// (it runs in the child process: its own checks do not reach the test, the sheet is checked after it).
void expectASheetThatCannotBeWrittenWholeIsToldAndKept(TestAppContext& ctx, PrintDialog& dialog,
                                                       const std::function<void()>& printAFigure);

}  // namespace tessmoor

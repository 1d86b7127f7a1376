#pragma once
// The check of Start with the data-file box ticked, left before any file is written, over every
// program that writes its data file through the print-layout dialog: Escape in the name box, and
// Cancel to the overwrite question of a file that exists, leave the dialog as it was before Start
// (Start and End, the status strip's colour and text), out of the data mode (the box unticked),
// and the folder as it was. The teacher's path: a mouse click on the box and on Start.
//
//   TEST_F(MyPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
//       tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx, *dialog, ctx.currentFolder());
//   }

#include <QString>

namespace tessmoor {

class PrintDialog;
class TestAppContext;

// `dialog` is shown and idle; `dataFolder` is where the program writes its data files.
void expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(TestAppContext& ctx, PrintDialog& dialog,
                                                               const QString& dataFolder);

}  // namespace tessmoor

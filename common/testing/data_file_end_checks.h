#pragma once
// The checks that a data file ends with its figure, over every program that writes one through the
// print-layout dialog. The open file, not the data-file box, decides what Закончить, Закрыть and
// the dialog's close box end: the teacher unticks the box while the file is written and each of
// them still closes it, and no later run, on the screen or printed, adds a row to it. The box
// decides what the next Начать does: ticked while a figure is printed, it makes the next Начать ask
// for a file's name. And the buttons follow the file: a file that ends by itself (a full disk)
// leaves Начать enabled and Закончить disabled. Mouse clicks on the box, Начать, Закончить and
// Закрыть; the file read back from the disk.
//
//   TEST_F(MyPrintTest, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
//       tessmoor::expectADataFileEndsWithItsFigure(ctx, *dialog, ctx.currentFolder(), [&] {
//           ...the run goes on (started when paused) for a few ticks...
//       });
//   }
//   (likewise expectADataFileEndsWithTheDialogsClose and expectADataFileEndedByAFullDiskFreesTheButtons)

#include <QString>

#include <functional>

class QWidget;

namespace tessmoor {

class PrintDialog;
class TestAppContext;

// `dialog` is shown and idle; `dataFolder` is where the program writes its data files;
// `runAWhile` runs the program's run for a few ticks, starting it when it stands still.
void expectADataFileEndsWithItsFigure(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                      const std::function<void()>& runAWhile);

// Закрыть (its button and its menu item) and the dialog's close box, each while a file is written,
// the box unticked first or left ticked: the file ends with the rows written, a later run adds none,
// and the dialog shown again stands ready for the next Начать. The same arguments as above.
void expectADataFileEndsWithTheDialogsClose(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                            const std::function<void()>& runAWhile);

// The teacher's minimise of the dialog, while a file is written, ends the file as Закрыть does,
// whatever the window manager does with `mainWindow`, the program's window: the dialog minimised
// alone, after the main window (openbox minimises a dialog's main window first) or before it, the
// dialog in front as its minimise button puts it. The main window minimised by its title bar, a
// task bar or a pager, the window manager taking the dialog along where it stands over that window
// (whichever window was in front), and every window minimised ("show the desktop"), keep the file
// open: Рестарт and Старт once the windows are back write into it until Закончить. Each file is
// counted after a later run. The other arguments as above.
void expectADataFileEndsWithTheDialogsMinimise(TestAppContext& ctx, PrintDialog& dialog, QWidget& mainWindow,
                                               const QString& dataFolder, const std::function<void()>& runAWhile);

// A file being written when the disk fills: the failure is told once, the file keeps its whole
// rows, a later run adds none, and the dialog shows the file ended (Начать enabled, Закончить
// disabled, the box unticked) without the teacher ending it again; Начать then prints a figure.
// The same arguments as above.
void expectADataFileEndedByAFullDiskFreesTheButtons(TestAppContext& ctx, PrintDialog& dialog,
                                                    const QString& dataFolder, const std::function<void()>& runAWhile);

}  // namespace tessmoor

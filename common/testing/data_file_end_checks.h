#pragma once
// The check that a data file ends with its figure, over every program that writes one through the
// print-layout dialog. The open file, not the data-file box, decides what Закончить ends: the
// teacher unticks the box while the file is written and Закончить still closes it, and no later
// run, on the screen or printed, adds a row to it. The box decides what the next Начать does: ticked
// while a figure is printed, it makes the next Начать ask for a file's name. Mouse clicks on the
// box, Начать and Закончить.
//
//   TEST_F(MyPrintTest, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
//       tessmoor::expectADataFileEndsWithItsFigure(ctx, *dialog, ctx.currentFolder(), [&] {
//           ...the run goes on (started when paused) for a few ticks...
//       });
//   }

#include <QString>

#include <functional>

namespace tessmoor {

class PrintDialog;
class TestAppContext;

// `dialog` is shown and idle; `dataFolder` is where the program writes its data files;
// `runAWhile` runs the program's run for a few ticks, starting it when it stands still.
void expectADataFileEndsWithItsFigure(TestAppContext& ctx, PrintDialog& dialog, const QString& dataFolder,
                                      const std::function<void()>& runAWhile);

}  // namespace tessmoor

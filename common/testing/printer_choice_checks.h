#pragma once
// The printer a figure is drawn for, checked along the teacher's path: on the test context no
// printer is installed, so Qt's default printer cannot take a figure, as on a machine without a
// print system. Every printing program's Print item declares into this check.

#include <QString>

#include <functional>

class QWidget;

namespace tessmoor {

class TestAppContext;

// File > Print of `window` (its item `Mnu_Print`) has a printer chosen before the print dialog
// shows and anything is drawn on its sheet: the choice left with Cancel shows no dialog and loads
// none; the file printer chosen (onto `pdfPath`) shows the dialog on that printer. `answerFirst`
// queues the answers a program asks before its dialog (the interval to print), if any.
void expectAPrinterIsChosenBeforeAnyFigure(TestAppContext& ctx, QWidget& window, const QString& pdfPath,
                                           const std::function<void()>& answerFirst = {});

}  // namespace tessmoor

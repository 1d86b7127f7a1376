/*
 * Builds hestrin's print host and print dialog and joins both to the main window. Start in the
 * dialog runs `StartPrintRun`, and the window's Go button is the dialog's start control. `Main`
 * loads the window, applies the command-line number by triggering menu actions, then shows the
 * window and resets the run without starting it.
 */
#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/core/command_line_value.h"
#include "common/ui/app_context.h"
#include "common/ui/dialog_over_window.h"
#include "common/ui/live_print_entry.h"
#include "common/ui/run_window_kit.h"

#include <QAction>
#include <QPrinter>
#include <QPushButton>

namespace hestrin {

HestrinProgram::HestrinProgram(tessmoor::AppContext& ctx) : WindowProgram(ctx) {
    // host_ is built first because the dialog below takes *host_.
    host_ = std::make_unique<HestrinPrintHost>(ctx, shared(), [this] { window().StartPrintRun(); });
    tessmoor::PrintDialogConfig config = hestrinPrintConfig();
    config.startControl = [this]() -> QWidget* { return &window().kit().goButton(); };
    dialog_ = std::make_unique<tessmoor::PrintDialog>(ctx, *host_, std::move(config));
    // Over the main window, whose Пуск takes the keyboard after Начать; the relative window takes
    // none.
    tessmoor::standOver(*dialog_, window());
    // The window gets the dialog, the host's data file and the route back to ShowPrintDialog.
    window().setPrinting(dialog_.get(), &host_->dataFile(), [this] { ShowPrintDialog(); });
}

void HestrinProgram::Main(const tessmoor::ScreenTwips& screen) {
    BinaryStarWindow& w = window();
    w.Load(screen);
    // The number is compared exactly, so any value but 1, 2 or 3 triggers no item.
    const double n = tessmoor::commandLineValue(commandLine());
    // 1 the arbitrary frame, 2 the relative window in the frame of m, 3 both.
    if (n == 1 || n == 3) w.findChild<QAction*>(QStringLiteral("Mnu_Center"))->trigger();
    if (n == 2 || n == 3) w.findChild<QAction*>(QStringLiteral("Mnu_Frame1"))->trigger();
    w.show();
    w.RestartRun();
}

void HestrinProgram::ShowPrintDialog() {
    // A probe set through setPrinterProbe is used in place of the dialog printer's own check.
    const bool printer = printerAvailable_ ? printerAvailable_() : dialog_->printer().isValid();
    tessmoor::RunLivePrintEntry(context().dialogs(), *dialog_, window(), printer);
}

}  // namespace hestrin

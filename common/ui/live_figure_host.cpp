/*
 * Gives a single-window program its print host. It owns the print state, the data file and a
 * PrintDialog made on first use, and it sends the Print menu through RunLivePrintEntry. The data
 * file is built with this host, so a file that ends by itself reports to it.
 */
#include "common/ui/live_figure_host.h"

#include "common/ui/app_context.h"
#include "common/ui/dialog_over_window.h"

#include <QAbstractButton>
#include <QPrinter>

namespace tessmoor {

LiveFigureHost::LiveFigureHost(AppContext& ctx, QWidget& window, PrintDialogConfig config, DataFileSettings dataFile,
                               std::function<void()> startRun)
    : ctx_(ctx),
      window_(window),
      config_(std::move(config)),
      startRun_(std::move(startRun)),
      dataFile_(ctx, std::move(dataFile), *this) {}

// A program that ends while it writes its data file keeps the rows written: the file is put in
// place whole.
LiveFigureHost::~LiveFigureHost() {
    if (dataFile_.isOpen()) dataFile_.close();
}

PrintDialog& LiveFigureHost::printDialog() {
    if (!dialog_) {
        // The configuration is copied, so configureDialog's touches apply to this dialog and
        // config_ stays as set.
        PrintDialogConfig config = config_;
        configureDialog(config);
        dialog_ = std::make_unique<PrintDialog>(ctx_, *this, std::move(config));
        standOver(*dialog_, window_);
        // Each of these buttons the dialog holds runs beforeDialogActs on its press, before its
        // click acts.
        for (const char* name : {"Command_End", "Command_Eject", "Command_Cancel", "Command_Print"}) {
            if (auto* button = dialog_->findChild<QAbstractButton*>(QString::fromUtf8(name)))
                QObject::connect(button, &QAbstractButton::pressed, dialog_.get(), [this] { beforeDialogActs(); });
        }
    }
    return *dialog_;
}

void LiveFigureHost::ShowPrintDialog(HostWindowOnEntry host) {
    beforeDialogActs();
    PrintDialog& dialog = printDialog();
    // A set probe replaces asking the dialog's printer.
    const bool printer = printerProbe_ ? printerProbe_() : dialog.printer().isValid();
    if (printer && !dialog.isVisible()) prepareToShow();
    RunLivePrintEntry(ctx_.dialogs(), dialog, window_, printer, host);
}

Canvas* LiveFigureHost::activePage() { return dialog_ ? dialog_->activePage() : nullptr; }

}  // namespace tessmoor

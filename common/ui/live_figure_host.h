#pragma once
// The print host of a single-window program printed live: the print state its window and the
// dialog share, the dialog made on first use from the program's configuration, the Print menu's
// entry, the start doorbell, and the data file whose rows the program's run writes. The program
// adds its legend, its values line and its rows.

#include "common/core/print_host.h"
#include "common/ui/live_data_file.h"
#include "common/ui/live_print_entry.h"
#include "common/ui/print_dialog.h"

#include <functional>
#include <memory>
#include <span>

class QWidget;

namespace tessmoor {

class AppContext;

class LiveFigureHost : public LivePrintHost {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    LiveFigureHost(AppContext& ctx, QWidget& window, PrintDialogConfig config, DataFileSettings dataFile,
                   std::function<void()> startRun);
    // Closes a data file still being written.
    ~LiveFigureHost() override;

    // File > Print: shows the dialog, finishing a figure being printed or a data file being
    // written; without a printer, the message how to install one. The end of a printed run calls
    // it with `Keep`, which leaves a maximised window and its figure as they are.
    void ShowPrintDialog(HostWindowOnEntry host = HostWindowOnEntry::Restore);

    // The page while a figure is being drawn on it, else null.
    Canvas* activePage();
    PrintDialog* dialog() { return dialog_.get(); }
    const PrintDialog* dialog() const { return dialog_.get(); }
    // The dialog, made on first use. It stands over the program's window, so that its End stays
    // in reach while the teacher works the window (Go pressed during a printed run).
    PrintDialog& printDialog();
    // The window's start control, which takes the keyboard after the dialog's Начать (see
    // PrintDialogConfig::startControl). Set before the dialog is first made.
    void setStartControl(std::function<QWidget*()> control) { config_.startControl = std::move(control); }
    // Overrides the printer probe (tests without a printer set one).
    void setPrinterProbe(std::function<bool()> probe) { printerProbe_ = std::move(probe); }

    PrintHostState& printState() override { return state_; }
    PrintFigureBox& printFigure() override { return state_; }
    void ringStart() override { startRun_(); }
    bool openDataFile() override { return dataFile_.open(); }
    void closeDataFile() override { dataFile_.close(); }
    bool dataFileOpen() const override { return dataFile_.isOpen(); }
    // Close, where it ends the data file, keeps the rows written so far: the file is closed whole
    // and no row follows.
    void abandonDataFile() override { dataFile_.close(); }
    void holdDataFileRows() override { dataFile_.holdRows(); }
    void endDataFileRowsHold(bool writeTheRows) override { dataFile_.endHold(writeTheRows); }

protected:
    void writeDataRow(std::span<const double> values) { dataFile_.writeRow(values); }
    LiveDataFile& dataFile() { return dataFile_; }
    const PrintHostState& state() const { return state_; }

    // A program's hooks. Before the dialog is first made: the configuration's last touches (where
    // the dialog stands when it depends on the window). Before the Print menu shows the dialog and
    // before any of its buttons acts: the program's drawing still held back goes onto the page.
    // Before the Print menu shows a hidden dialog, a printer being there: the program's run put
    // in the state a printed figure needs.
    virtual void configureDialog(PrintDialogConfig&) {}
    virtual void beforeDialogActs() {}
    virtual void prepareToShow() {}

private:
    AppContext& ctx_;
    QWidget& window_;
    PrintDialogConfig config_;
    std::function<void()> startRun_;
    std::function<bool()> printerProbe_;
    PrintHostState state_;
    LiveDataFile dataFile_;
    std::unique_ptr<PrintDialog> dialog_;
};

}  // namespace tessmoor

#pragma once
// vaunder's side of live printing: the print-layout dialog in its live flow, configured with
// vaunder's texts, and the host operations it calls: the start of a printed figure, the legend
// and values line, and the data file of the satellite's x, y, vx, vy.

#include "common/core/print_host.h"
#include "common/ui/live_data_file.h"
#include "common/ui/print_dialog.h"
#include "twobody/vaunder/model/precession_state.h"

#include <functional>
#include <memory>

namespace vaunder {

tessmoor::PrintDialogConfig precessionPrintConfig();

class PrecessionPrintHost final : public tessmoor::LivePrintHost {
public:
    // `startFigure` is the window's start of a printed figure; `startControl` its Пуск, which takes
    // the keyboard after the dialog's Начать.
    PrecessionPrintHost(tessmoor::AppContext& ctx, PrecessionShared& shared, std::function<void()> startFigure,
                        std::function<QWidget*()> startControl);
    ~PrecessionPrintHost() override;

    tessmoor::PrintDialog& dialog() { return *dialog_; }

    tessmoor::PrintRunState& printState() override { return shared_.Print; }
    tessmoor::PrintFigureBox& printFigure() override { return figure_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    void ringStart() override { startFigure_(); }
    bool openDataFile() override { return dataFile_.open(); }
    // Finishing a data file alone enables Eject as well, as every finish does in vaunder.
    void closeDataFile() override;
    void abandonDataFile() override { dataFile_.close(); }

    // A row of the satellite's state; written only while the data file is open.
    void writeRow(const tessmoor::KeplerBody& satellite);
    bool dataFileOpen() const override { return dataFile_.isOpen(); }
    void holdDataFileRows() override { dataFile_.holdRows(); }
    void endDataFileRowsHold(bool writeTheRows) override { dataFile_.endHold(writeTheRows); }

    // File > Print: the dialog shown (Eject disabled at its first load), a figure or data file in
    // progress finished, the dialog back to idle.
    void showPrintDialog(QWidget& hostWindow);
    // A figure or data file in progress is finished when the dialog is hidden (the host's other
    // paths that end a figure: Restart, Input, the Zoom and Examples menus).
    void finishArmedFigure();
    // The quit: an open data file closed; a figure in progress finished and the sheet sent.
    void finishAndSend();

private:
    tessmoor::AppContext& ctx_;
    PrecessionShared& shared_;
    tessmoor::PrintFigureBox figure_;
    std::function<void()> startFigure_;
    tessmoor::LiveDataFile dataFile_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
};

}  // namespace vaunder

#pragma once
// druvane's side of live printing: its print-layout dialog's configuration, the print state the
// dialog and the window share, the data file of x, y, r1, r2 rows, the legend and values line,
// and the Print menu. Only the ellipse is printed.

#include "common/core/print_host.h"
#include "common/ui/live_data_file.h"
#include "common/ui/print_dialog.h"
#include "twobody/druvane/model/orbit_shape_run.h"

#include <functional>
#include <memory>

class QWidget;

namespace tessmoor {
class AppContext;
}

namespace druvane {

struct OrbitShapeShared;

tessmoor::PrintDialogConfig orbitShapePrintConfig();

class OrbitShapePrintHost final : public tessmoor::LivePrintHost, public FocalDistanceRows {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    OrbitShapePrintHost(tessmoor::AppContext& ctx, const OrbitShapeShared& shared, QWidget& window,
                        std::function<void()> startRun);
    ~OrbitShapePrintHost() override;

    // File > Print ("&Печать графиков ..."): shows the dialog, finishing a figure being printed
    // or a data file being written.
    void ShowPrintDialog();
    // Another shape than the ellipse was chosen: a figure or data file under way is finished and
    // the dialog put away, so that its Start cannot arm a run that never draws on the page.
    void PutAwayOutsideEllipse();

    tessmoor::Canvas* activePage();
    // The rows of the run while the data file is open, else null.
    FocalDistanceRows* rows();
    tessmoor::PrintDialog* dialog() { return dialog_.get(); }
    // The dialog, made on first use; it chooses no printer when it loads, so its printer is the
    // one set here or the system's default.
    tessmoor::PrintDialog& printDialog() { return ensureDialog(); }
    void setPrinterProbe(std::function<bool()> probe) { printerProbe_ = std::move(probe); }

    tessmoor::PrintHostState& printState() override { return state_; }
    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    void ringStart() override { startRun_(); }
    bool openDataFile() override { return dataFile_.open(); }
    void closeDataFile() override { dataFile_.close(); }
    // Close puts the rows written so far in place and stops the writing: no row follows.
    void abandonDataFile() override { dataFile_.close(); }

    void FocalDistanceDataRow(float x, float y, float r1, float r2) override;

private:
    tessmoor::PrintDialog& ensureDialog();

    tessmoor::AppContext& ctx_;
    const OrbitShapeShared& shared_;
    QWidget& window_;
    std::function<void()> startRun_;
    std::function<bool()> printerProbe_;
    tessmoor::PrintHostState state_;
    tessmoor::LiveDataFile dataFile_;
    std::unique_ptr<tessmoor::PrintDialog> dialog_;
};

}  // namespace druvane

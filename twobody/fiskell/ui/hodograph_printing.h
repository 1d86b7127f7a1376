#pragma once
// fiskell's side of live printing: its print-layout dialog's configuration, its legend and
// values line, and the data file's rows of x, y, vx, vy.

#include "twobody/fiskell/model/hodograph_run.h"
#include "twobody/ui/speed_box_printing.h"

#include <functional>

class QWidget;

namespace fiskell {

struct HodographShared;

tessmoor::PrintDialogConfig hodographPrintConfig();

class HodographPrintHost final : public twobody::SpeedBoxPrintHost, public OrbitStateRows {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    HodographPrintHost(tessmoor::AppContext& ctx, const HodographShared& shared, QWidget& window,
                       std::function<void()> startRun);

    // The rows of the run while the data file is open, else null.
    OrbitStateRows* rows() { return writingData() ? this : nullptr; }

    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;
    void OrbitStateDataRow(float x, float y, float vx, float vy) override;

private:
    const HodographShared& shared_;
};

}  // namespace fiskell

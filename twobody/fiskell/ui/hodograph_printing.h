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

class HodographPrintHost final : public twobody::SpeedBoxPrintHost {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    HodographPrintHost(tessmoor::AppContext& ctx, const HodographShared& shared, QWidget& window,
                       std::function<void()> startRun);

    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;

private:
    const HodographShared& shared_;
};

}  // namespace fiskell

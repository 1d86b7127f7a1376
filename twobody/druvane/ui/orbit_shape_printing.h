#pragma once
// druvane's side of live printing: its print-layout dialog's configuration, its legend and
// values line, and the data file's rows of x, y and the two focal distances. Only the ellipse
// is printed.

#include "twobody/druvane/model/orbit_shape_run.h"
#include "twobody/ui/speed_box_printing.h"

#include <functional>

class QWidget;

namespace druvane {

struct OrbitShapeShared;

tessmoor::PrintDialogConfig orbitShapePrintConfig();

class OrbitShapePrintHost final : public twobody::SpeedBoxPrintHost {
public:
    // `startRun` is the window's start doorbell: restart the run and run it.
    OrbitShapePrintHost(tessmoor::AppContext& ctx, const OrbitShapeShared& shared, QWidget& window,
                        std::function<void()> startRun);

    // Another shape than the ellipse was chosen: a figure or data file under way is finished and
    // the dialog put away, so that its Start cannot arm a run that never draws on the page.
    void PutAwayOutsideEllipse();

    tessmoor::LegendText legendText() const override;
    std::string valuesLine() const override;

private:
    const OrbitShapeShared& shared_;
};

}  // namespace druvane

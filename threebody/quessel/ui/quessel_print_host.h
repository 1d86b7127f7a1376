#pragma once
// quessel's print host: the three-body replay host (threebody/ui/three_body_print_host.h) with
// quessel's texts and figure, and its question about the interval to print, counted in
// revolutions of the binary.

#include "threebody/ui/three_body_print_host.h"

namespace threebody {

// The dialog as quessel configures it: the replay flow with every control, quessel's texts.
tessmoor::PrintDialogConfig QuesselPrintDialogConfig();

// quessel's legend, values line, refusals and data-file texts.
ThreeBodyPrintTexts QuesselPrintTexts();

class QuesselPrintHost final : public ThreeBodyPrintHost {
public:
    QuesselPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state, ThreeBodyPrintWindows windows,
                     tessmoor::PrintDialogConfig config = QuesselPrintDialogConfig());

protected:
    // The interval is the whole run up to now, P = TickCount / TicksPerMark / MarksPerPeriod
    // revolutions of the binary. A run into its first revolution is asked about as a fraction
    // of a revolution (and its target counts no revolution); the centre-of-mass and light-star
    // windows ask in revolutions from the sixth mark on.
    AskedQuestion AskedInterval(int viewIndex) const override;
};

}  // namespace threebody

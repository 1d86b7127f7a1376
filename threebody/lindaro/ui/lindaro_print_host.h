#pragma once
// lindaro's print host: the three-body replay host (threebody/ui/three_body_print_host.h) with
// lindaro's texts and figure (threebody/lindaro/draw/lindaro_printed_figure.h), its question about the
// interval to print in years and months, the activation of its dialog, and a beep when the
// satellite falls onto the planet or the star during the replay.

#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/ui/three_body_print_host.h"

namespace threebody {

// The dialog as lindaro configures it: the replay flow with every control, its caption, header
// and figure caption, and the beep on an overlong box text only while sounds are on.
tessmoor::PrintDialogConfig LindaroPrintDialogConfig();

// lindaro's legend, values line, refusals and data-file texts.
ThreeBodyPrintTexts LindaroPrintTexts();

class LindaroPrintHost final : public ThreeBodyPrintHost {
public:
    LindaroPrintHost(tessmoor::AppContext& ctx, LindaroSim& sim, ThreeBodyPrintWindows windows);

    // The dialog's activation, each time the print entry shows it: the idle status strip in the
    // button-face colour without its label, Start enabled and End disabled, the values box as
    // PrintWriteValues, Eject disabled when the sheet holds no figure waiting to be sent, and
    // the page's fill solid white. Never while a replay or an export runs, so Start cannot
    // begin a replay inside the running one.
    void ActivatePrintDialog();

    // One tick of the replay; a satellite found inside the planet or the star ends the figure
    // with a beep when sounds are on.
    void replayStep(tessmoor::Canvas& page, tessmoor::ReplayProgress& progress) override;

protected:
    // After a year: the years and months run; within the first year: the months run. The
    // target counts the years, the months within the year and the ticks since time zero.
    AskedQuestion AskedInterval(int viewIndex) const override;
    void DialogShown() override { ActivatePrintDialog(); }
};

}  // namespace threebody

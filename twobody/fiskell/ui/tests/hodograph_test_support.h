#pragma once
// A started hodograph program on a test context, and the program as the speed-box tests and
// their printing fixture name it.

#include "common/testing/panel_window_event_checks.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/fiskell/ui/hodograph_program.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include <QAction>
#include <QLabel>

namespace twobody::testing {

struct Hodograph {
    using Program = fiskell::HodographProgram;
    using Window = fiskell::HodographWindow;
    static inline const char* const name = "Hodograph";
    static inline const QString pdfName = QStringLiteral("/fiskell.pdf");
    // The print dialog's Close ends a data file being written.
    static constexpr bool closeEndsDataFile = true;
    // The print dialog asks for its printer as it first loads.
    static constexpr bool printDialogAsksForAPrinter = true;
    static tessmoor::WindowItems items() {
        return {.helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
                .optionItems = {QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Dark")},
                // The thick curves start ticked here, which the shared check does not expect:
                // tested with the program.
                .thickLines = false,
                .about = true,
                .restartKeepsRunning = true};
    }
    static void go(Window& w) { w.Go(); }
    // Every field of the run's record that the run and its pictures read, save what the run's
    // time moves: the speed taken, the kind of motion and what the reset derives from them.
    static QString record(const Window& w) {
        const fiskell::HodographRun& r = w.run();
        return tessmoor::namedValues({{"v0_taken", w.shared().InitialSpeed},
                                      {"v0", r.StartSpeed},
                                      {"mode", static_cast<double>(r.Mode)},
                                      {"p", r.conic.SemiLatus},
                                      {"a", r.conic.SemiMajor},
                                      {"b", r.conic.SemiMinor},
                                      {"e", r.conic.EccSigned},
                                      {"r2", r.conic.OtherApsis},
                                      {"v_far", r.conic.FarSpeed},
                                      {"v_inf", r.conic.SpeedAtInfinity},
                                      {"R", r.conic.HodographRadius},
                                      {"span", r.RunSpan},
                                      {"segments", r.SegmentCount},
                                      {"frames", r.FramesPerSegment},
                                      {"calls", r.CallsPerFrame},
                                      {"substeps", r.SubstepsPerCall},
                                      {"h", r.step.h}});
    }
    // The speed the run goes at, and the ellipse's speeds and warning, which the window starts on.
    static double runSpeed(const Window& w) { return w.run().StartSpeed; }
    static const twobody::SpeedBoxMode<double>& ellipse() { return fiskell::SettingsOf(fiskell::HodographMode::ellipse); }
    static QWidget& rightPicture(Window& w) { return w.velocityPicture(); }
    static bool theoryShown(const Window& w) { return w.options().Theory; }
    static tessmoor::PrintDialog* showPdfDialog(tessmoor::TestAppContext& ctx, Window& w, const QString& pdf) {
        return tessmoor::testing::ShowPdfPrintDialog(ctx, w.printing(), pdf);
    }
    // The printed run's end: the run finished.
    static void expectRunEnded(Window& w) { EXPECT_TRUE(w.run().Finished); }
};

}  // namespace twobody::testing

namespace fiskell {

using HodographWindowTest = tessmoor::testing::SpeedWindowTest<HodographProgram>;

}  // namespace fiskell

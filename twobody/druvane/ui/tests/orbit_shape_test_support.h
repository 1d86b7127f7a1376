#pragma once
// A started first-law program on a test context, and the program as the speed-box tests and
// their printing fixture name it.

#include "common/testing/panel_window_event_checks.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/druvane/ui/orbit_shape_program.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include <QAction>
#include <QLabel>

namespace twobody::testing {

struct OrbitShape {
    using Program = druvane::OrbitShapeProgram;
    using Window = druvane::OrbitShapeWindow;
    static inline const char* const name = "OrbitShape";
    static inline const QString pdfName = QStringLiteral("/druvane.pdf");
    // The print dialog's Close only hides the dialog: the rows go on until the finish.
    static constexpr bool closeEndsDataFile = false;
    // The print dialog prints on the system's printer until the teacher chooses another.
    static constexpr bool printDialogAsksForAPrinter = false;
    static tessmoor::WindowItems items() {
        return {.helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
                .optionItems = {QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Dark")},
                // The thick lines start ticked here, which the shared check does not expect:
                // tested with the program.
                .thickLines = false,
                .about = true,
                .restartKeepsRunning = false};
    }
    static void go(Window& w) { w.ToggleRun(); }
    // Every field of the run's record that the run and its pictures read, save what the run's
    // time moves: the speed taken, the kind of motion and what the reset derives from them.
    static QString record(const Window& w) {
        const druvane::OrbitShapeRun& r = w.run();
        return tessmoor::namedValues({{"v_taken", w.shared().InitialSpeed},
                                      {"v", r.Speed},
                                      {"mode", static_cast<double>(r.Mode)},
                                      {"p", r.conic.SemiLatus},
                                      {"a", r.conic.SemiMajor},
                                      {"b", r.conic.SemiMinor},
                                      {"e", r.conic.EccSigned},
                                      {"r2", r.conic.OtherApsis},
                                      {"span", r.TimeSpan},
                                      {"marks", r.MarksPerRun},
                                      {"ticks", r.TicksPerMark},
                                      {"calls", r.CallsPerTick},
                                      {"substeps", r.SubstepsPerCall},
                                      {"h", r.step.h}});
    }
    // The speed the run goes at, and the ellipse's speeds and warning, which the window starts on.
    static double runSpeed(const Window& w) { return w.run().Speed; }
    static const twobody::SpeedBoxMode<float>& ellipse() { return druvane::SettingsOf(druvane::OrbitMode::ellipse); }
    static QWidget& rightPicture(Window& w) { return w.chartPicture(); }
    static bool theoryShown(const Window& w) { return w.options().Predicted; }
    // This dialog takes no printer at its load: the PDF printer is set on it before it shows.
    static tessmoor::PrintDialog* showPdfDialog(tessmoor::TestAppContext& ctx, Window& w, const QString& pdf) {
        druvane::OrbitShapePrintHost& host = w.printing();
        host.setPrinterProbe([] { return true; });
        tessmoor::testing::setUpPdfPrinter(host.printDialog().printer(), pdf);
        host.ShowPrintDialog();
        EXPECT_TRUE(host.dialog()->isLoaded());
        ctx.scripted().clearCalls();
        return host.dialog();
    }
    // The printed run's end: every mark of the ellipse made.
    static void expectRunEnded(Window& w) { EXPECT_EQ(w.run().MarkCount, w.run().MarksPerRun); }
};

}  // namespace twobody::testing

namespace druvane {

using OrbitShapeWindowTest = tessmoor::testing::SpeedWindowTest<OrbitShapeProgram>;

}  // namespace druvane

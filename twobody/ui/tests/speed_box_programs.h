#pragma once
// The two programs on the speed-box window, side by side for the tests they share: each started
// on a test context, with what its Go is, its right picture, its menu items under the shared
// window checks, and its print dialog shown on a PDF printer.

#include "common/testing/speed_window_fixture.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/druvane/ui/orbit_shape_program.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/fiskell/ui/hodograph_program.h"

#include <gtest/gtest.h>

#include <string>

namespace twobody::testing {

struct Hodograph {
    using Program = fiskell::HodographProgram;
    using Window = fiskell::HodographWindow;
    static inline const char* const name = "Hodograph";
    static inline const QString pdfName = QStringLiteral("/fiskell.pdf");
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
    static QWidget& rightPicture(Window& w) { return w.velocityPicture(); }
    static tessmoor::PrintDialog* showPdfDialog(tessmoor::TestAppContext& ctx, Window& w, const QString& pdf) {
        return tessmoor::testing::ShowPdfPrintDialog(ctx, w.printing(), pdf);
    }
    // The printed run's end: the run finished.
    static void expectRunEnded(Window& w) { EXPECT_TRUE(w.run().Finished); }
};

struct OrbitShape {
    using Program = druvane::OrbitShapeProgram;
    using Window = druvane::OrbitShapeWindow;
    static inline const char* const name = "OrbitShape";
    static inline const QString pdfName = QStringLiteral("/druvane.pdf");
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
    static QWidget& rightPicture(Window& w) { return w.chartPicture(); }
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

// The names typed tests give each program.
struct ProgramName {
    template <class Traits>
    static std::string GetName(int) {
        return Traits::name;
    }
};

template <class Traits>
class SpeedBoxTest : public tessmoor::testing::SpeedWindowTest<typename Traits::Program> {};

// The program with its print dialog shown on a PDF printer.
template <class Traits>
class SpeedBoxPrintingTest : public SpeedBoxTest<Traits> {
protected:
    void SetUp() override {
        SpeedBoxTest<Traits>::SetUp();
        pdfPath = this->ctx_.programFolder() + Traits::pdfName;
        dialog = Traits::showPdfDialog(this->ctx_, this->window(), pdfPath);
        ASSERT_NE(dialog, nullptr);
    }

    tessmoor::PrintDialog* dialog = nullptr;
    QString pdfPath;
};

}  // namespace twobody::testing

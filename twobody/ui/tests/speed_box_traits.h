#pragma once
// A program on the speed-box window as the family's shared tests and their printing fixture name
// it. What the two programs have alike stands here: their menu items under the shared window
// checks, the run's record as far as the window's own run reads it, and the print dialog shown
// on a PDF printer. Each program's test support derives its description from SpeedBoxTraits and
// gives what is its own:
//
//   name, pdfName              the typed tests' name and the PDF file in the program's folder
//   printDialogAsksForAPrinter the print dialog asks for its printer as it first loads
//   restartKeepsRunning        Restart goes on running from the start
//   go(w)                      Go, as its button does
//   runSpeed(w), ellipse()     the speed the run goes at; the ellipse's speeds and warning
//   runRecord(w)               the run's own fields, as tessmoor::namedValues gives them
//   rightPicture(w), theoryShown(w), expectRunEnded(w)

#include "common/testing/panel_window_event_checks.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/picture_box.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include <QAction>
#include <QChar>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

namespace twobody::testing {

template <class Own, class ProgramT, class WindowT>
struct SpeedBoxTraits {
    using Program = ProgramT;
    using Window = WindowT;

    static tessmoor::WindowItems items() {
        return {.helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
                .optionItems = {QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Theor"), QStringLiteral("Mnu_Dark")},
                // The thick lines start ticked in both programs, which the shared check does not
                // expect: tested with each program.
                .thickLines = false,
                .about = true,
                .restartKeepsRunning = Own::restartKeepsRunning};
    }

    // Every field of the run's record that the run and its pictures read, save what the run's
    // time moves: the speed taken, the kind of motion, the conic the reset derives from them, the
    // program's own fields and the integration's step.
    static QString record(const Window& w) {
        const auto& r = w.run();
        return tessmoor::namedValues({{"v_taken", w.shared().InitialSpeed},
                                      {"v", Own::runSpeed(w)},
                                      {"mode", static_cast<double>(r.Mode)},
                                      {"p", r.conic.SemiLatus},
                                      {"a", r.conic.SemiMajor},
                                      {"b", r.conic.SemiMinor},
                                      {"e", r.conic.EccSigned},
                                      {"r2", r.conic.OtherApsis},
                                      {"substeps", r.SubstepsPerCall},
                                      {"h", r.step.h}}) +
               QLatin1Char(' ') + Own::runRecord(w);
    }

    static tessmoor::PrintDialog* showPdfDialog(tessmoor::TestAppContext& ctx, Window& w, const QString& pdf) {
        auto& host = w.printing();
        if constexpr (Own::printDialogAsksForAPrinter) {
            return tessmoor::testing::ShowPdfPrintDialog(ctx, host, pdf);
        } else {
            // The dialog takes no printer at its load: the PDF printer is set on it before it shows.
            host.setPrinterProbe([] { return true; });
            tessmoor::testing::setUpPdfPrinter(host.printDialog().printer(), pdf);
            host.ShowPrintDialog();
            EXPECT_TRUE(host.dialog()->isLoaded());
            ctx.scripted().clearCalls();
            return host.dialog();
        }
    }
};

}  // namespace twobody::testing

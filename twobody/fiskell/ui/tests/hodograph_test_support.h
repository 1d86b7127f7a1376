#pragma once
// A started hodograph program on a test context, and the program as the speed-box tests and
// their printing fixture name it.

#include "twobody/fiskell/model/hodograph_modes.h"
#include "twobody/fiskell/ui/hodograph_printing.h"
#include "twobody/fiskell/ui/hodograph_program.h"
#include "twobody/ui/tests/speed_box_traits.h"

namespace twobody::testing {

struct Hodograph : SpeedBoxTraits<Hodograph, fiskell::HodographProgram, fiskell::HodographWindow> {
    static inline const char* const name = "Hodograph";
    static inline const QString pdfName = QStringLiteral("/fiskell.pdf");
    static constexpr bool printDialogAsksForAPrinter = true;
    static constexpr bool restartKeepsRunning = true;
    static void go(Window& w) { w.Go(); }
    static double runSpeed(const Window& w) { return w.run().StartSpeed; }
    static const twobody::SpeedBoxMode<double>& ellipse() { return fiskell::SettingsOf(fiskell::HodographMode::ellipse); }
    // The far speed, the speed at infinity and the hodograph's radius; the run's span in segments,
    // frames and calls.
    static QString runRecord(const Window& w) {
        const fiskell::HodographRun& r = w.run();
        return tessmoor::namedValues({{"v_far", r.conic.FarSpeed},
                                      {"v_inf", r.conic.SpeedAtInfinity},
                                      {"R", r.conic.HodographRadius},
                                      {"span", r.RunSpan},
                                      {"segments", r.SegmentCount},
                                      {"frames", r.FramesPerSegment},
                                      {"calls", r.CallsPerFrame}});
    }
    static QWidget& rightPicture(Window& w) { return w.velocityPicture(); }
    static bool theoryShown(const Window& w) { return w.options().Theory; }
    // The printed run's end: the run finished.
    static void expectRunEnded(Window& w) { EXPECT_TRUE(w.run().Finished); }
};

}  // namespace twobody::testing

namespace fiskell {

using HodographWindowTest = tessmoor::testing::SpeedWindowTest<HodographProgram>;

}  // namespace fiskell

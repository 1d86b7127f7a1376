#pragma once
// A started first-law program on a test context, and the program as the speed-box tests and
// their printing fixture name it.

#include "twobody/druvane/model/orbit_shape_modes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"
#include "twobody/druvane/ui/orbit_shape_program.h"
#include "twobody/ui/tests/speed_box_traits.h"

namespace twobody::testing {

struct OrbitShape : SpeedBoxTraits<OrbitShape, druvane::OrbitShapeProgram, druvane::OrbitShapeWindow> {
    static inline const char* const name = "OrbitShape";
    static inline const QString pdfName = QStringLiteral("/druvane.pdf");
    // The dialog prints on the system's printer until the teacher chooses another.
    static constexpr bool printDialogAsksForAPrinter = false;
    static constexpr bool restartKeepsRunning = false;
    static void go(Window& w) { w.ToggleRun(); }
    static double runSpeed(const Window& w) { return w.run().Speed; }
    static const twobody::SpeedBoxMode<float>& ellipse() { return druvane::SettingsOf(druvane::OrbitMode::ellipse); }
    // The run's span in marks, ticks and calls.
    static QString runRecord(const Window& w) {
        const druvane::OrbitShapeRun& r = w.run();
        return tessmoor::namedValues(
            {{"span", r.TimeSpan}, {"marks", r.MarksPerRun}, {"ticks", r.TicksPerMark}, {"calls", r.CallsPerTick}});
    }
    static QWidget& rightPicture(Window& w) { return w.chartPicture(); }
    static bool theoryShown(const Window& w) { return w.options().Predicted; }
    // The printed run's end: every mark of the ellipse made.
    static void expectRunEnded(Window& w) { EXPECT_EQ(w.run().MarkCount, w.run().MarksPerRun); }
};

}  // namespace twobody::testing

namespace druvane {

using OrbitShapeWindowTest = tessmoor::testing::SpeedWindowTest<OrbitShapeProgram>;

}  // namespace druvane

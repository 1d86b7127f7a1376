// morvane's six view windows on an 800 x 600 screen: each text has the room it needs and each
// window fits the screen.

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

#include "common/testing/test_app_context.h"
#include "common/testing/text_fit.h"
#include "planetsystem/model/planetary_sim.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem {
namespace {

TEST(MorvaneViewTexts, FitOnASmallScreen) {
    tessmoor::TestAppContext ctx;
    // The real panels are used here, unlike the counting panel of the other view tests.
    MorvaneProgram program(ctx, [](MorvaneHost& host) { return std::make_unique<MorvanePanels>(host); });
    program.StartProgram();
    for (const std::int16_t mode :
         {frame::Helio, frame::Center, frame::HelCen, frame::Geo, frame::HelGeo, frame::CenGeo}) {
        // All windows are hidden first; ShowViewWindow then shows the one for the frame mode just
        // written to the record.
        program.HideViewWindows();
        program.sim().FrameMode = mode;
        program.ShowViewWindow();
        // Pending events are processed so the shown window is laid out before its texts are
        // measured.
        QApplication::processEvents();
        PlanetViewWindow* shown = program.shownWindow();
        ASSERT_NE(shown, nullptr);
        const QStringList problems = tessmoor::textFitProblems({shown});
        // The window's name leads the message, so a failure says which of the six views it came
        // from.
        EXPECT_TRUE(problems.isEmpty()) << shown->objectName().toStdString() << "\n"
                                        << problems.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace planetsystem

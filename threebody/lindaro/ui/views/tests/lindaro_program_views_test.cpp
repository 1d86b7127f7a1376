// lindaro started as its main starts it, with its own view windows: the heliocentric view behind
// the panel, a run of a few hundred ticks through the timer, and the panel brought back from
// the view windows.

#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/ui/tests/settings_panel_test_support.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/ui/views/tests/views_test_support.h"

namespace threebody::testing {
namespace {

// Starts LindaroProgram through Main with a views factory that builds LindaroViews with recording
// pictures. It keeps a raw pointer to those views, so tests reach the windows the program owns.
class LindaroWithViews : public StartedProgram {
protected:
    void SetUp() override {
        auto program = std::make_unique<LindaroProgram>(ctx_, [this](ViewsHost& host) {
            auto views = std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()),
                                                        [](QWidget* parent) { return new RecordingPicture(parent); });
            // The pointer is taken before the unique_ptr is handed back to the program, so it only
            // refers to views the program holds.
            lindaroViews_ = views.get();
            return views;
        });
        // Main runs the whole start-up before program_ is set.
        program->Main();
        program_ = std::move(program);
    }

    ViewWindow& win(int v) { return lindaroViews_->window(v); }

    LindaroViews* lindaroViews_ = nullptr;
};

TEST_F(LindaroWithViews, StartUpOpensTheHeliocentricViewBehindThePanel) {
    ViewWindow& helio = win(view::Helio);
    EXPECT_TRUE(helio.isVisible());
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(helio.windowTitle(), " lindaro");
    // The caption carries the mass ratio m/M = 1/3, printed with two decimals.
    EXPECT_EQ(static_cast<RecordingPicture&>(helio.picture(0)).texts.back(),
              "Движение в гелиоцентрической системе отсчета (m/M = 0.33)");
    EXPECT_EQ(helio.findChild<QLabel*>("Label_Years")->text(), "0");
    EXPECT_FALSE(helio.running());
}

TEST_F(LindaroWithViews, TimerRunsMonthsAndYearsAfterGo) {
    ViewWindow& helio = win(view::Helio);
    helio.findChild<QPushButton*>("Command_Go")->click();
    // At 100 ticks a month and 12 months a year, 1200 ticks make one year. The 50 ticks left are
    // less than a month, so the month count is back at 0.
    for (int i = 0; i < 1250; ++i) helio.timer().tick();
    EXPECT_EQ(state().TickCount, 1250);
    EXPECT_EQ(state().PeriodCount, 1);
    EXPECT_EQ(state().MarkCount, 0);
    EXPECT_EQ(helio.findChild<QLabel*>("Label_Years")->text(), "1");
}

TEST_F(LindaroWithViews, InputItemsBringBackAMinimisedPanel) {
    for (const int v : {view::Cen, view::Planet}) {
        SCOPED_TRACE(v);
        // Switches from whichever window is shown: first to Cen, then from Cen to Planet.
        lindaroViews_->SwitchView(*lindaroViews_->shownWindow(), v);
        panel().showMinimized();
        ASSERT_TRUE(panel().isMinimized());
        // The settings item must restore the minimised panel without hiding the view window.
        win(v).findChild<QAction*>("Mnu_Settings")->trigger();
        EXPECT_FALSE(panel().isMinimized());
        EXPECT_TRUE(panel().isVisible());
        EXPECT_TRUE(win(v).isVisible());
    }
}

}  // namespace
}  // namespace threebody::testing

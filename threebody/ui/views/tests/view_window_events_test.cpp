// quessel's and lindaro's heliocentric view (and quessel's magnified window of the light star)
// resized, minimised and maximised while the parameter
// panel, a window of its own, holds a typed value: the panel stays open with it, for the checks of
// the command that takes it, and the run is as the typing left it, under the shared check of
// window events.

#include "common/testing/panel_window_event_checks.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/tests/settings_panel_test_support.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/ui/views/view_window.h"

namespace threebody::testing {
namespace {

class ViewWindowEvents : public StartedProgram,
                         public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {
protected:
    // `window` resized, minimised and maximised: the view or one of its magnified windows.
    tessmoor::PanelWindowEventWindow panelWindowEvents(QWidget& window, const ViewWindow& view) {
        const ThreeBodyState& s = state();
        return {.ctx = &ctx_,
                .window = &window,
                .panel = &panel(),
                // The panel as the start-up leaves it: open over the view, the run at its start.
                .prepare = {},
                .typed = {{"a star speed past its range", QStringLiteral("Text_Velpl"), QStringLiteral("9")},
                          {"a mass ratio past its range", QStringLiteral("Text_Mass"), QStringLiteral("1.5")}},
                .runState = [&view, &s] {
                    return tessmoor::namedValues({{"running", view.running()},
                                                  {"ticks", static_cast<double>(s.TickCount)},
                                                  {"periods", s.PeriodCount},
                                                  {"r_x", s.StarSeparation.x},
                                                  {"r_y", s.StarSeparation.y},
                                                  {"v_x", s.RelativeVelocity.x},
                                                  {"v_y", s.RelativeVelocity.y},
                                                  {"mass_ratio", s.MassRatio},
                                                  {"star_speed", s.StarSpeed}});
                }};
    }
};

class QuesselViewWindowEvents : public ViewWindowEvents {
protected:
    void SetUp() override {
        start([this](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory) {
            return std::make_unique<QuesselProgram>(ctx, [this](ViewsHost& host) {
                auto views = std::make_unique<ThreeBodyViews>(host, QuesselViewsProfile());
                shownViews_ = views.get();
                return views;
            });
        });
    }
    ThreeBodyViews* shownViews_ = nullptr;
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Helio, QuesselViewWindowEvents,
                                   panelWindowEvents(shownViews_->window(view::Helio),
                                                     shownViews_->window(view::Helio)));

class QuesselMagnifiedWindowEvents : public QuesselViewWindowEvents {};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Geo, QuesselMagnifiedWindowEvents,
                                   panelWindowEvents(shownViews_->magnifiedWindow(AuxStar::Light),
                                                     shownViews_->window(view::Helio)));

class LindaroViewWindowEvents : public ViewWindowEvents {
protected:
    void SetUp() override {
        start([this](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory) {
            return std::make_unique<LindaroProgram>(ctx, [this](ViewsHost& host) {
                auto views = std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim()));
                shownViews_ = views.get();
                return views;
            });
        });
    }
    LindaroViews* shownViews_ = nullptr;
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Helio, LindaroViewWindowEvents,
                                   panelWindowEvents(shownViews_->window(view::Helio),
                                                     shownViews_->window(view::Helio)));

}  // namespace
}  // namespace threebody::testing

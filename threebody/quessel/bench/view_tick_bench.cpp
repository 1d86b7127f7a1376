// One timer tick of quessel's heavy-star view at the default settings (the integration chunk
// and the drawing into the persistent pictures, the magnified windows included), beside the
// same integration with a plain drawing of the same segments and markers straight onto images
// of the same sizes, presented as a plain Qt program would. Run on the offscreen platform.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <tuple>
#include <memory>

#include "common/benchmain/plain_picture.h"
#include "common/core/uniform_random.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace {

using namespace threebody;

class BenchHost final : public ViewsHost {
public:
    ThreeBodySim& sim() override { return sim_; }
    tessmoor::AppContext& context() override { return ctx_; }
    tessmoor::UniformRandom& random() override { return random_; }
    void ShowSettingsPanel() override {}
    void ShowExampleManager() override {}
    void PrintCurrentView(int) override {}
    void QuitProgram() override {}
    void ShowAboutBox() override {}
    void ApplySkyColors() override {
        threebody::ApplySkyColors(sim_.state());
        if (views) views->ApplySkyColorsToPictures(sim_.state().PenColor, sim_.state().SkyColor);
    }
    ThreeBodyViews* views = nullptr;

private:
    QuesselSim sim_;
    tessmoor::QtAppContext ctx_;
    tessmoor::UniformRandom random_;
};

// quessel just started: the heavy-star view with both magnified windows, paused at t = 0.
struct StartedViews {
    StartedViews() : views(host, QuesselViewsProfile()) {
        host.views = &views;
        ThreeBodyState& s = host.sim().state();
        const tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
        s.ScreenWidth = static_cast<std::int32_t>(screen.width);
        s.ScreenHeight = static_cast<std::int32_t>(screen.height);
        host.ApplySkyColors();
        host.sim().ApplyParameters();
        views.ShowMainWindow(view::Helio, true);
        views.StartViewAfterApply(view::Helio);
        QApplication::processEvents();
    }
    ViewWindow& window() { return views.window(view::Helio); }
    ThreeBodyState& state() { return host.sim().state(); }
    bool ended() { return RunHasEnded(state()); }
    // After a fall or an escape: from t = 0 again, running, with the timer left to the caller.
    void Rearm() {
        window().RestartRun();
        if (!window().running()) window().ToggleRun();
        window().timer().stop();
    }

    BenchHost host;
    ThreeBodyViews views;
};

// The tick alone, timed by hand: the pending repaints it asks for are let run between two
// ticks, untimed, as the timer does after each tick.
void BM_SimulationTick(benchmark::State& st) {
    StartedViews app;
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        app.window().SimulationTick();
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        QApplication::processEvents();
        if (app.ended()) app.Rearm();
    }
    st.counters["substeps"] = app.state().SubstepsPerTick;
}
BENCHMARK(BM_SimulationTick)->UseManualTime();

// The timer's own tick: the simulation tick, then the pending events, which repaint the
// rectangles the tick drew into.
void BM_TimerTick(benchmark::State& st) {
    StartedViews app;
    app.Rearm();
    for (auto _ : st) {
        app.window().timer().tick();
        if (app.ended()) {
            st.PauseTiming();
            app.Rearm();
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_TimerTick);

void BM_Substeps(benchmark::State& st) {
    StartedViews app;
    for (auto _ : st) {
        AdvanceLeapfrog(app.state());
        if (app.ended()) {
            st.PauseTiming();
            ResetSimulationState(app.state());
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Substeps);

// The same tick drawn plainly (tessmoor::PlainPicture): exclusive-or discs, rings and rays
// drawn directly with Qt's raster operation in integer coordinates (no care for pixels covered
// twice), copy-mode trace segments, each rectangle drawn handed to Qt, and the pending events
// run after the tick as the timer does, which present them.
void BM_PlainTick(benchmark::State& st) {
    StartedViews app;
    ThreeBodyState& s = app.state();
    ViewWindow& w = app.window();
    tessmoor::PlainPicture pane(w.picture(0).size());
    tessmoor::PlainPicture light(app.views.magnifiedWindow(AuxStar::Light).picture().size());
    tessmoor::PlainPicture heavy(app.views.magnifiedWindow(AuxStar::Heavy).picture().size());
    for (tessmoor::PlainPicture* p : {&pane, &light, &heavy}) p->show();
    QApplication::processEvents();
    const PaneMapping m = w.figure().Mapping(0);
    const auto pixel = [](const PaneMapping& map, double x, double y) {
        const PixelPoint p = map.ToPixel(x, y);
        return QPoint(p.X, p.Y);
    };
    const FigurePixels& px = app.views.magnifiedFigures().Pixels();
    const PaneMapping lightMap{px.LightWinCentre, px.LightWinZoom, IsSet(px.PortraitFlag)};
    const PaneMapping heavyMap{px.HeavyWinCentre, px.HeavyWinZoom, IsSet(px.PortraitFlag)};
    QPoint star = pixel(m, s.StarSeparation.x, s.StarSeparation.y);
    QPoint planet = pixel(m, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    QPoint lightPlanet = pixel(lightMap, s.PlanetFromLight.x, s.PlanetFromLight.y);
    QPoint heavyPlanet = pixel(heavyMap, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    const int rp = px.PlanetDiscRadius, rl = px.LightDiscRadius;
    for (auto _ : st) {
        AdvanceLeapfrog(s);
        UpdatePlanetFromStars(s);
        const QPoint starNow = pixel(m, s.StarSeparation.x, s.StarSeparation.y);
        const QPoint planetNow = pixel(m, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
        pane.rayedMarker(star, rl, rl + 1, Qt::red);
        pane.marker(planet, rp, rp + 1, Qt::red);
        pane.segment(star, starNow, Qt::cyan);
        pane.segment(planet, planetNow, Qt::yellow);
        pane.rayedMarker(starNow, rl, rl + 1, Qt::red);
        pane.marker(planetNow, rp, rp + 1, Qt::red);
        const QPoint lightNow = pixel(lightMap, s.PlanetFromLight.x, s.PlanetFromLight.y);
        const QPoint heavyNow = pixel(heavyMap, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
        for (auto [aux, before, now] : {std::tuple{&light, lightPlanet, lightNow}, std::tuple{&heavy, heavyPlanet, heavyNow}}) {
            aux->marker(before, rp, rp + 1, Qt::red);
            aux->segment(before, now, Qt::yellow);
            aux->marker(now, rp, rp + 1, Qt::red);
        }
        star = starNow;
        planet = planetNow;
        lightPlanet = lightNow;
        heavyPlanet = heavyNow;
        QApplication::processEvents();
        if (app.ended()) {
            st.PauseTiming();
            ResetSimulationState(s);
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PlainTick);

}  // namespace

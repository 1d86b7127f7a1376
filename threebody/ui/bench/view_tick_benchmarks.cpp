#include "threebody/ui/bench/view_tick_benchmarks.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <tuple>

#include "common/benchmain/plain_picture.h"
#include "common/benchmain/tick_timing.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/program.h"
#include "threebody/ui/settings_panel_profile.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {

namespace {

// The program just started and its panel's OK pressed: the heavy-star view with both magnified
// windows, paused at t = 0.
struct StartedViews {
    explicit StartedViews(const ViewTickProgram& chosen) : program(chosen.make(ctx)) {
        program->Main();
        program->settingsPanel().ApplyParameters();
        QApplication::processEvents();
        // The plain drawing below follows the heavy star's frame: refuse to time another view.
        if (views().shownWindow() != &window()) throw std::logic_error("the program opened another view first");
    }
    ThreeBodyViews& views() { return dynamic_cast<ThreeBodyViews&>(program->views()); }
    ViewWindow& window() { return views().window(view::Helio); }
    ThreeBodyState& state() { return program->sim().state(); }
    bool ended() { return RunHasEnded(state()); }
    // After a contact or an escape: from t = 0 again, running, with the timer left to the caller.
    void Rearm() {
        window().RestartRun();
        if (!window().running()) window().ToggleRun();
        window().timer().stop();
    }

    tessmoor::QtAppContext ctx;
    std::unique_ptr<ThreeBodyProgram> program;
};

// The tick alone, timed by hand: the pending repaints it asks for are let run between two
// ticks, untimed, as the timer does after each tick.
void SimulationTick(benchmark::State& st, const ViewTickProgram& chosen) {
    StartedViews app(chosen);
    tessmoor::timeTicksByHand(
        st, [&] { app.window().SimulationTick(); }, [&] { return app.ended(); }, [&] { app.Rearm(); });
    st.counters["substeps"] = app.state().SubstepsPerTick;
}

// The timer's own tick: the simulation tick, then the pending events, which repaint the
// rectangles the tick drew into.
void TimerTick(benchmark::State& st, const ViewTickProgram& chosen) {
    StartedViews app(chosen);
    app.Rearm();
    tessmoor::timeTicks(
        st, [&] { app.window().timer().tick(); }, [&] { return app.ended(); }, [&] { app.Rearm(); });
}

void Substeps(benchmark::State& st, const ViewTickProgram& chosen) {
    StartedViews app(chosen);
    tessmoor::timeTicks(
        st, [&] { AdvanceLeapfrog(app.state()); }, [&] { return app.ended(); },
        [&] { ResetSimulationState(app.state()); });
}

QPoint PixelOf(const PaneMapping& map, double x, double y) {
    const PixelPoint p = map.ToPixel(x, y);
    return QPoint(p.X, p.Y);
}

// The same tick drawn plainly (tessmoor::PlainPicture): exclusive-or discs, rings and rays
// drawn directly with Qt's raster operation in integer coordinates (no care for pixels covered
// twice), copy-mode trace segments, each rectangle drawn handed to Qt, and the pending events
// run after the tick as the timer does, which present them. The light body is marked as the
// program marks it: a star with its rays, or a plain disc.
void PlainTick(benchmark::State& st, const ViewTickProgram& chosen) {
    StartedViews app(chosen);
    const bool rays = chosen.panelProfile().previewLightBodyRays;
    ThreeBodyState& s = app.state();
    ViewWindow& w = app.window();
    tessmoor::PlainPicture pane(w.picture(0).size());
    tessmoor::PlainPicture light(app.views().magnifiedWindow(AuxStar::Light).picture().size());
    tessmoor::PlainPicture heavy(app.views().magnifiedWindow(AuxStar::Heavy).picture().size());
    for (tessmoor::PlainPicture* p : {&pane, &light, &heavy}) p->show();
    QApplication::processEvents();
    const PaneMapping m = w.figure().Mapping(0);
    const FigurePixels& px = app.views().magnifiedFigures().Pixels();
    const PaneMapping lightMap{px.LightWinCentre, px.LightWinZoom, IsSet(px.PortraitFlag)};
    const PaneMapping heavyMap{px.HeavyWinCentre, px.HeavyWinZoom, IsSet(px.PortraitFlag)};
    QPoint star = PixelOf(m, s.StarSeparation.x, s.StarSeparation.y);
    QPoint planet = PixelOf(m, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    QPoint lightPlanet = PixelOf(lightMap, s.PlanetFromLight.x, s.PlanetFromLight.y);
    QPoint heavyPlanet = PixelOf(heavyMap, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
    const int rp = px.PlanetDiscRadius, rl = px.LightDiscRadius;
    const auto lightBody = [&](QPoint at) {
        if (rays) {
            pane.rayedMarker(at, rl, rl + 1, Qt::red);
        } else {
            pane.marker(at, rl, rl + 1, Qt::red);
        }
    };
    for (auto _ : st) {
        AdvanceLeapfrog(s);
        UpdatePlanetFromStars(s);
        const QPoint starNow = PixelOf(m, s.StarSeparation.x, s.StarSeparation.y);
        const QPoint planetNow = PixelOf(m, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
        lightBody(star);
        pane.marker(planet, rp, rp + 1, Qt::red);
        pane.segment(star, starNow, Qt::cyan);
        pane.segment(planet, planetNow, Qt::yellow);
        lightBody(starNow);
        pane.marker(planetNow, rp, rp + 1, Qt::red);
        const QPoint lightNow = PixelOf(lightMap, s.PlanetFromLight.x, s.PlanetFromLight.y);
        const QPoint heavyNow = PixelOf(heavyMap, s.PlanetFromHeavy.x, s.PlanetFromHeavy.y);
        for (auto [aux, before, now] :
             {std::tuple{&light, lightPlanet, lightNow}, std::tuple{&heavy, heavyPlanet, heavyNow}}) {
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

}  // namespace

bool RegisterViewTickBenchmarks(ViewTickProgram program) {
    benchmark::RegisterBenchmark("BM_SimulationTick", SimulationTick, program)->UseManualTime();
    benchmark::RegisterBenchmark("BM_TimerTick", TimerTick, program);
    benchmark::RegisterBenchmark("BM_Substeps", Substeps, program);
    benchmark::RegisterBenchmark("BM_PlainTick", PlainTick, program);
    return true;
}

}  // namespace threebody

// One timer tick of morvane's heliocentric window (the substeps and the drawing into the
// persistent picture) for the default system and for nineteen planets: the simulation tick
// alone, and the timer's tick as the program runs it (the tick, then the pending events, which
// present the picture). Beside them the same substeps and drawing written plainly: a leapfrog
// over arrays and the markers and traces drawn with QPainter in integer coordinates onto a
// plain picture of the same size, presented as a plain Qt program would. Run on the offscreen
// platform.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/benchmain/plain_picture.h"
#include "common/benchmain/tick_timing.h"
#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "common/ui/picture_box.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/morvane_panels.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/view_window.h"

namespace {

using namespace planetsystem;

// Nineteen planets on near-circular orbits 0.25 AU apart, small enough never to touch.
void NineteenPlanets(PlanetarySim& s) {
    // With PlanetCount 0, AddPlanet appends from planet 1 and keeps the star. Its return value is
    // not checked.
    s.PlanetCount = 0;
    for (int i = 1; i <= kMaxPlanets; ++i) {
        // Distances run from 0.85 to 5.35 AU, position angles step by 37 degrees, and each planet
        // gets speed 1 and direction -90.
        s.PlanetInputs = {0.001, 0.03, 0.05, 0.6 + 0.25 * i, 37.0 * i, 1.0, -90};
        AddPlanet(s);
    }
    AssignPlanetColours(s);
}

// ctx is declared before program, so it is constructed first and exists when program's constructor
// receives it.
struct Started {
    explicit Started(bool nineteen)
        : program(ctx, [](MorvaneHost& host) { return std::make_unique<MorvanePanels>(host); }) {
        program.StartProgram();
        if (nineteen) {
            NineteenPlanets(program.sim());
            // The record gets the nineteen planets after start-up, and the reset rebuilds their
            // start states.
            ResetSimulation(program.sim());
        }
        Rearm();
    }
    PlanetViewWindow& window() { return *program.window(frame::Helio); }
    // Restarts the run, rescales the view, redraws and flushes the pending events, so timing
    // starts from a drawn picture. The timing helpers call it again after a merge.
    void Rearm() {
        window().RestartRun();
        window().ScaleView();
        window().RedrawWindow();
        QApplication::processEvents();
    }
    // A merge is detected as the planet count falling below the count at the start of the run.
    bool merged() { return program.sim().PlanetCount < program.sim().StartPlanetCount; }

    tessmoor::QtAppContext ctx;
    MorvaneProgram program;
};

void TimedTicks(benchmark::State& st, bool nineteen) {
    Started app(nineteen);
    // The helper gets three callbacks: one tick, the merge check and the re-arm. The benchmark is
    // registered with UseManualTime, so the time it reports is the one this helper measures.
    tessmoor::timeTicksByHand(
        st, [&] { app.window().SimulationTick(); }, [&] { return app.merged(); }, [&] { app.Rearm(); });
    st.counters["planets"] = app.program.sim().PlanetCount;
    st.counters["substeps"] = app.program.sim().SubstepsPerTick;
}

void BM_TickDefault(benchmark::State& st) { TimedTicks(st, false); }
void BM_TickNineteen(benchmark::State& st) { TimedTicks(st, true); }
BENCHMARK(BM_TickDefault)->UseManualTime();
BENCHMARK(BM_TickNineteen)->UseManualTime();

void TimerTicks(benchmark::State& st, bool nineteen) {
    Started app(nineteen);
    // ToggleRun starts the run, and stopping the timer right after leaves each tick to be driven
    // by calling tick() directly.
    app.window().ToggleRun();
    app.window().timer().stop();
    tessmoor::timeTicks(
        st, [&] { app.window().timer().tick(); }, [&] { return app.merged(); }, [&] { app.Rearm(); });
    st.counters["planets"] = app.program.sim().PlanetCount;
}

void BM_TimerTickDefault(benchmark::State& st) { TimerTicks(st, false); }
void BM_TimerTickNineteen(benchmark::State& st) { TimerTicks(st, true); }
BENCHMARK(BM_TimerTickDefault);
BENCHMARK(BM_TimerTickNineteen);

// The same tick written plainly.
struct Plain {
    // The plain picture takes the size of the window's first picture, and the bodies are copied
    // into separate arrays of the same count.
    explicit Plain(bool nineteen) : app(nineteen), picture(app.window().picture(0).size()) {
        const PlanetarySim& s = app.program.sim();
        n = s.PlanetCount + 1;
        for (int i = 0; i < n; ++i) {
            m.push_back(s.BodyMass[i]);
            x.push_back(s.BodyState[i].x);
            y.push_back(s.BodyState[i].y);
            vx.push_back(s.BodyState[i].vx);
            vy.push_back(s.BodyState[i].vy);
            px.push_back(0);
            py.push_back(0);
        }
        ax.resize(n);
        ay.resize(n);
        xh.resize(n);
        yh.resize(n);
        dt = s.TimeStep;
        substeps = s.SubstepsPerTick;
        scale = app.window().pane(0).Scale;
        ox = app.window().pane(0).OriginX;
        oy = app.window().pane(0).OriginY;
        picture.show();
        QApplication::processEvents();
        Map();
    }
    // Positions are taken relative to body 0 and y is flipped, so +y goes up the screen; lround
    // picks the nearest pixel.
    void Map() {
        for (int i = 0; i < n; ++i) {
            px[i] = static_cast<int>(std::lround(ox + (x[i] - x[0]) * scale));
            py[i] = static_cast<int>(std::lround(oy - (y[i] - y[0]) * scale));
        }
    }
    void Tick() {
        // Each substep is a drift-kick-drift leapfrog: a half drift to xh and yh, accelerations at
        // those midpoints, a full kick and a second half drift.
        for (int k = 0; k < substeps; ++k) {
            for (int i = 0; i < n; ++i) {
                xh[i] = x[i] + vx[i] * 0.5 * dt;
                yh[i] = y[i] + vy[i] * 0.5 * dt;
                ax[i] = ay[i] = 0;
            }
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    const double dx = xh[j] - xh[i], dy = yh[j] - yh[i];
                    const double r = std::sqrt(dx * dx + dy * dy);
                    // With G = 1, c = 1 / r^3, so m * dx * c is the usual m dx / r^3. Each pair is
                    // visited once and both bodies are updated with opposite signs.
                    const double c = 1 / (r * r * r);
                    ax[i] += m[j] * dx * c;
                    ay[i] += m[j] * dy * c;
                    ax[j] -= m[i] * dx * c;
                    ay[j] -= m[i] * dy * c;
                }
            }
            for (int i = 0; i < n; ++i) {
                vx[i] += ax[i] * dt;
                vy[i] += ay[i] * dt;
                x[i] = xh[i] + vx[i] * 0.5 * dt;
                y[i] = yh[i] + vy[i] * 0.5 * dt;
            }
        }
        // The old pixel points are copied before Map overwrites them, so each segment runs from
        // the last drawn point to the new one.
        const std::vector<int> oldX = px, oldY = py;
        Map();
        // Index 0 is skipped: the star is the origin of this frame and always maps to the same
        // pixel.
        for (int i = 1; i < n; ++i) {
            picture.marker(QPoint(oldX[i], oldY[i]), 5, 6, QColor(255, 255, 0));
            picture.segment(QPoint(oldX[i], oldY[i]), QPoint(px[i], py[i]), QColor(255, 255, 0));
            picture.marker(QPoint(px[i], py[i]), 5, 6, QColor(255, 255, 0));
        }
        // Flushing the events presents the picture, as a plain Qt program would.
        QApplication::processEvents();
    }

    Started app;
    tessmoor::PlainPicture picture;
    int n = 0, substeps = 0;
    double dt = 0, scale = 0;
    int ox = 0, oy = 0;
    std::vector<double> m, x, y, vx, vy, ax, ay, xh, yh;
    std::vector<int> px, py;
};

void PlainTicks(benchmark::State& st, bool nineteen) {
    Plain plain(nineteen);
    // This loop has no merge check and no re-arm, since the plain integrator detects no contacts.
    for (auto _ : st) plain.Tick();
    st.counters["planets"] = plain.n - 1;
}

void BM_PlainTickDefault(benchmark::State& st) { PlainTicks(st, false); }
void BM_PlainTickNineteen(benchmark::State& st) { PlainTicks(st, true); }
BENCHMARK(BM_PlainTickDefault);
BENCHMARK(BM_PlainTickNineteen);

}  // namespace

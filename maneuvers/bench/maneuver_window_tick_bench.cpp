// One timer event of pellizo with both windows drawn: four steps of the default flight with the
// clock hand moved at each, then the ship and the station moved with their traces in the main
// picture and the ship in the relative picture, and the time shown; through the window's own
// tick, against the same work written inline on the same two pictures.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

#include "common/core/kepler_step.h"
#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace {

// A context that answers nothing and runs no events inside the tick.
class BenchContext final : public tessmoor::AppContext {
public:
    QString programFolder() const override { return QStringLiteral("."); }
    QStringList arguments() const override { return {}; }
    tessmoor::Dialogs& dialogs() override { return dialogs_; }
    void showHelp(int) override {}
    void beep() override {}
    void processEvents() override {}
    void quit(int) override { quitRequested_ = true; }
    bool quitRequested() const override { return quitRequested_; }
    bool decimalComma() const override { return false; }

private:
    bool quitRequested_ = false;
    tessmoor::QtDialogs dialogs_;
};

constexpr tessmoor::ScreenTwips kScreen{15360, 11520};

void startBoth(maneuvers::ManeuverProgram& program) {
    program.Main(kScreen);
    program.window().ShowRelative(true);
    QApplication::processEvents();
}

void BM_ManeuverWindowTick(benchmark::State& bench) {
    BenchContext ctx;
    maneuvers::ManeuverProgram program(ctx);
    startBoth(program);
    maneuvers::ManeuverWindow& window = program.window();
    maneuvers::ManeuverShared& s = program.shared();
    window.Go();
    window.timer().stop();
    for (auto _ : bench) {
        // A flight of five periods runs again from the start, as Restart would.
        if (s.StepCount >= 9000 || !window.running()) {
            window.Restart();
            window.Go();
            window.timer().stop();
        }
        window.Tick();
    }
}
BENCHMARK(BM_ManeuverWindowTick);

// The same work in one loop: the ship on its circle (no impulses), the station, the clock hand
// at each step; the two exclusive-or markers with rings, the two trace segments, the ship's
// marker and segment in the relative picture, and the time through the window's paced label.
void BM_InlineTick(benchmark::State& bench) {
    BenchContext ctx;
    maneuvers::ManeuverProgram program(ctx);
    startBoth(program);
    tessmoor::PictureBox& main = program.window().picture();
    tessmoor::PictureBox& rel = program.relativeWindow().picture();
    tessmoor::RunWindowKit& kit = program.window().kit();
    main.setScalePixels();
    rel.setScalePixels();
    const auto c = tessmoor::KeplerStepConstants::forStepsPerUnit(1800);
    tessmoor::KeplerBody body;
    body.start(0, 1, 1, 0);
    const double S = 0.4 * std::min(main.width(), main.height()) / 1.047, cx = main.width() / 2.0,
                 cy = main.height() / 2.0;
    const double R = 0.4 * std::min(rel.width(), rel.height()) / 1.047, rx0 = rel.width() / 2.0,
                 ry0 = rel.height() / 2.0;
    const double dialX = main.width() - 32, dialY = 32, dial = 20;
    auto xorMarker = [](tessmoor::Canvas& p, double x, double y, tessmoor::Color fill) {
        p.setDrawMode(tessmoor::DrawMode::exclusiveOr);
        p.setFillStyle(tessmoor::FillStyle::transparent);
        p.circle(x, y, 7, tessmoor::colors::white);
        p.setFillStyle(tessmoor::FillStyle::solid);
        p.setFillColor(fill);
        p.circle(x, y, 6, tessmoor::colors::white);
        p.setDrawMode(tessmoor::DrawMode::copy);
    };
    double phase = 0;
    float time = 0;
    long steps = 0;
    double shipX = cx, shipY = cy - S, stX = cx, stY = cy - S, relX = rx0, relY = ry0 - R;
    double handX = dialX, handY = dialY - dial;
    for (auto _ : bench) {
        for (int i = 0; i < 4; ++i) {
            if (++steps >= 9000) {
                steps = 0;
                body.start(0, 1, 1, 0);
                phase = 0;
            }
            tessmoor::KeplerStep(body, c);
            time += 1.0f / 1800;
            phase += c.h;
            const double hx = std::nearbyint(dialX + std::sin(phase) * dial);
            const double hy = std::nearbyint(dialY - std::cos(phase) * dial);
            main.line(dialX, dialY, handX, handY, tessmoor::colors::black);
            main.line(dialX, dialY, hx, hy, tessmoor::colors::white);
            handX = hx, handY = hy;
        }
        const double sn = std::sin(phase), cs = std::cos(phase);
        const double nx = std::nearbyint(cx + body.x * S), ny = std::nearbyint(cy - body.y * S);
        const double mx = std::nearbyint(cx + sn * S), my = std::nearbyint(cy - cs * S);
        xorMarker(main, stX, stY, tessmoor::colors::blue);
        xorMarker(main, shipX, shipY, tessmoor::colors::red);
        main.line(stX, stY, mx, my, tessmoor::rgb(0, 255, 255));
        main.line(shipX, shipY, nx, ny, tessmoor::rgb(255, 255, 0));
        xorMarker(main, mx, my, tessmoor::colors::blue);
        xorMarker(main, nx, ny, tessmoor::colors::red);
        stX = mx, stY = my, shipX = nx, shipY = ny;
        const double xi = (body.x - sn) * cs - (body.y - cs) * sn;
        const double eta = (body.x - sn) * sn + (body.y - cs) * cs;
        const double qx = rx0 + xi * R, qy = ry0 - (eta + 1) * R;
        xorMarker(rel, relX, relY, tessmoor::colors::red);
        rel.line(relX, relY, qx, qy, tessmoor::rgb(255, 255, 0));
        xorMarker(rel, qx, qy, tessmoor::colors::red);
        relX = qx, relY = qy;
        kit.showCounter(QString::fromStdString(tessmoor::formatNumber(time, "#0.000", false)));
        benchmark::DoNotOptimize(time);
    }
}
BENCHMARK(BM_InlineTick);

}  // namespace

// The live tick rate of quessel as it starts (the heavy-star view with both magnified windows)
// at the speed bar's fastest setting, on whatever platform Qt is given: run on an X display it
// shows what presenting the pictures costs. Accepts the start-up panel, starts the run (and
// restarts it whenever the planet leaves, about every ten seconds at this speed), and after the
// given seconds (20 by default) prints the timer ticks a second and the CPU seconds a
// second the program used. The X server's CPU is read from outside, from /proc. The seconds come
// from the environment: the command line is the program's own (an example's number).
//   Xvfb :90 & DISPLAY=:90 RUN_SECONDS=20 quessel_live_tick_rate

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "common/ui/app_context.h"
#include "common/ui/window_kit.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/quessel/ui/quessel_views_profile.h"
#include "threebody/ui/views/three_body_views.h"

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <class T>
T* FindShown(const char* windowName, const char* childName) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || (windowName && top->objectName() != QLatin1String(windowName))) continue;
        if (T* child = top->findChild<T*>(QLatin1String(childName))) return child;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const char* runSeconds = std::getenv("RUN_SECONDS");
    const double seconds = runSeconds ? std::atof(runSeconds) : 20.0;
    tessmoor::QtAppContext ctx;
    threebody::QuesselProgram program(ctx, [](threebody::ViewsHost& host) {
        return std::make_unique<threebody::ThreeBodyViews>(host, threebody::QuesselViewsProfile());
    });
    program.Main();

    const threebody::ThreeBodyState& s = program.sim().state();
    std::int64_t ticks = 0;
    std::int64_t lastCount = 0;
    double cpuAtStart = 0;
    std::chrono::steady_clock::time_point start;
    QTimer sampler;

    QTimer::singleShot(1000, [&] {
        QPushButton* ok = FindShown<QPushButton>("Form_Settings", "Command_Ok");
        if (!ok) {
            std::fprintf(stderr, "no start-up panel shown\n");
            std::exit(1);
        }
        ok->click();
        QTimer::singleShot(1000, [&] {
            QScrollBar* speed = FindShown<QScrollBar>(nullptr, "Scroll_Speed");
            QPushButton* go = FindShown<QPushButton>(nullptr, "Command_Go");
            QPushButton* restart = FindShown<QPushButton>(nullptr, "Command_Restart");
            if (!speed || !go || !restart) {
                std::fprintf(stderr, "no view window shown\n");
                std::exit(1);
            }
            tessmoor::setSpeedBarInterval(*speed, 1);
            go->click();
            lastCount = s.TickCount;
            cpuAtStart = CpuSeconds();
            start = std::chrono::steady_clock::now();
            // The tick count returns to 0 when the run restarts past its limit.
            QObject::connect(&sampler, &QTimer::timeout, [&, go, restart] {
                if (!go->isEnabled()) {
                    restart->click();
                    go->click();
                }
                const std::int64_t count = s.TickCount;
                ticks += count >= lastCount ? count - lastCount : count;
                lastCount = count;
                const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (elapsed < seconds) return;
                std::printf("%.1f s: %.1f ticks a second, program CPU %.3f s a second\n", elapsed,
                            static_cast<double>(ticks) / elapsed, (CpuSeconds() - cpuAtStart) / elapsed);
                std::fflush(stdout);
                QApplication::exit(0);
            });
            sampler.start(50);
        });
    });
    return ctx.exec();
}

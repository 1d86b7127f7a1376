/*
 * Measures a live run of the program. measureLiveRun heap-allocates a Measurement and waits a
 * second before calling the plan's prepare, then another second before begin. The aboutToQuit
 * handler deletes the Measurement. begin starts the plan, records CPU time, load and start time,
 * installs a paint counter on the application and samples every 50 ms. Each sample restarts an
 * ended run and adds the ticks since the last sample; once the seconds are over it prints one line
 * and exits the event loop.
 */
#include "common/livebench/live_run_meter.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tessmoor {

namespace {

// User plus system CPU time of the whole process, with the microseconds turned into a fraction of
// a second.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double loadAverage() {
    double load[1] = {0};
    // The one-minute load average, or -1 when getloadavg cannot give it.
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Counts the paint events of every widget while it is installed on the application.
class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets every event go on to its widget; the filter only counts.
        if (event->type() == QEvent::Paint && watched->isWidgetType()) ++paints_[static_cast<QWidget*>(watched)];
        return false;
    }
    void clear() { paints_.clear(); }
    // The widget that received the most paint events, and how many.
    std::pair<QWidget*, std::int64_t> most() const {
        std::pair<QWidget*, std::int64_t> best{nullptr, 0};
        // Only a strictly greater count replaces the best, so a tie keeps the widget met first; an
        // empty table gives {nullptr, 0}.
        for (auto it = paints_.cbegin(); it != paints_.cend(); ++it)
            if (it.value() > best.second) best = {it.key(), it.value()};
        return best;
    }

private:
    QHash<QWidget*, std::int64_t> paints_;
};

struct Measurement {
    LiveRunPlan plan;
    // Run length in seconds; measureLiveRun replaces it with RUN_SECONDS when that is set.
    double seconds = 20;
    // Ticks summed over every restart of the run, not the plan's current count.
    std::int64_t ticks = 0;
    // The plan's count at the previous sample, so each sample adds only the difference.
    std::int64_t lastCount = 0;
    double cpuAtStart = 0;
    double loadAtStart = 0;
    std::chrono::steady_clock::time_point start;
    QTimer sampler;
    PaintCounter paints;

    void begin() {
        plan.start();
        // Read after start, so ticks counted before the measurement began are left out.
        lastCount = plan.ticks();
        cpuAtStart = processCpuSeconds();
        loadAtStart = loadAverage();
        start = std::chrono::steady_clock::now();
        qApp->installEventFilter(&paints);
        // The connection lives no longer than sampler, a member, so the captured this stays valid
        // for every timeout.
        QObject::connect(&sampler, &QTimer::timeout, [this] { sample(); });
        sampler.start(50);
    }

    void sample() {
        // An ended run is started again before its count is read.
        plan.keepRunning();
        const std::int64_t count = plan.ticks();
        // A count below the last one means the run started again from 0, so the whole new count is
        // added: last 900, now 40, adds 40.
        ticks += count >= lastCount ? count - lastCount : count;
        lastCount = count;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (elapsed < seconds) return;
        // Once: a sample due while the application quits must not print again.
        sampler.stop();
        const auto [painted, paintCount] = paints.most();
        const double cpu = processCpuSeconds() - cpuAtStart;
        std::printf("%s: %.1f s: %.1f ticks a second, program CPU %.3f s a second, %.1f us a tick, at most %.1f paints "
                    "a second (%s), load %.2f -> %.2f\n",
                    plan.what, elapsed, static_cast<double>(ticks) / elapsed, cpu / elapsed,
                    ticks > 0 ? cpu / static_cast<double>(ticks) * 1e6 : 0.0, static_cast<double>(paintCount) / elapsed,
                    painted ? qPrintable(painted->objectName()) : "none", loadAtStart, loadAverage());
        std::fflush(stdout);
        QApplication::exit(0);
    }
};

}  // namespace

void requireShown(const void* found, const char* what) {
    if (found) return;
    std::fprintf(stderr, "%s not shown\n", what);
    // Does not return, so a caller may use `found` unchecked after this call.
    std::exit(1);
}

void measureLiveRun(LiveRunPlan plan) {
    // The aboutToQuit handler below deletes it; both timers capture the raw pointer.
    auto* m = new Measurement;
    m->plan = std::move(plan);
    // A value below 1, or one atof cannot read (which gives 0), becomes 1 second.
    if (const char* runSeconds = std::getenv("RUN_SECONDS")) m->seconds = std::max(1.0, std::atof(runSeconds));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [m] { delete m; });
    // Both single-shot timers fire only once the event loop runs: prepare a second in, begin a
    // second after prepare.
    QTimer::singleShot(1000, qApp, [m] {
        if (m->plan.prepare) m->plan.prepare();
        QTimer::singleShot(1000, qApp, [m] { m->begin(); });
    });
}

}  // namespace tessmoor

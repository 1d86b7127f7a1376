/*
 * Gathers the show callbacks of many clients into one frame. request queues at most one callback
 * per client, scheduleFrame arms a single-shot timer, and showFrame runs the queued callbacks
 * together.
 */
#include "common/ui/frame_clock.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace tessmoor {

FrameClock::FrameClock(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &FrameClock::showFrame);
}

FrameClock& FrameClock::instance() {
    static QPointer<FrameClock> clock;
    if (!clock) clock = new FrameClock(QCoreApplication::instance());
    return *clock;
}

void FrameClock::request(QObject* client, std::function<void()> show) {
    const auto same = [client](const Request& r) { return r.client == client; };
    // A repeat request from the same client is dropped, and its earlier callback is the one that
    // runs.
    if (std::any_of(pending_.begin(), pending_.end(), same)) return;
    pending_.push_back({client, std::move(show)});
    scheduleFrame();
}

void FrameClock::scheduleFrame() {
    if (driven_ || pending_.empty() || timer_->isActive()) return;
    const qint64 waited = sinceFrame_.isValid() ? sinceFrame_.elapsed() : kFrameMilliseconds;
    // For example, a last frame 5 ms ago gives an 11 ms wait, while one 30 ms ago, or no frame
    // yet, gives 0, so the frame comes on the next event-loop turn.
    timer_->start(static_cast<int>(std::max<qint64>(0, kFrameMilliseconds - waited)));
}

void FrameClock::setDriven(bool driven) {
    driven_ = driven;
    if (driven_) {
        timer_->stop();
    } else {
        scheduleFrame();
    }
}

void FrameClock::showFrame() {
    timer_->stop();
    std::vector<Request> due;
    // Swapping the queue out first sends requests made inside a callback to the next frame, which
    // is then at least 16 ms away.
    due.swap(pending_);
    sinceFrame_.start();
    // The QPointer is null once its client is destroyed, so that callback is skipped.
    for (const Request& r : due)
        if (r.client) r.show();
}

}  // namespace tessmoor

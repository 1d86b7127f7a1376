#include "common/testing/paint_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QThread>

namespace tessmoor {

PaintLog::PaintLog(std::initializer_list<QWidget*> watched) {
    for (QWidget* w : watched) w->installEventFilter(this);
}

void PaintLog::clear() {
    paints_.clear();
    shownText_.clear();
}

bool PaintLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const auto* w = static_cast<const QWidget*>(watched);
        ++paints_[w];
        if (const auto* label = qobject_cast<const QLabel*>(w)) shownText_[w] = label->text();
    }
    return false;
}

qint64 tickEveryMillisecondFor(int milliseconds, const std::function<void()>& tick) {
    QElapsedTimer clock;
    clock.start();
    for (qint64 due = 0; clock.elapsed() < milliseconds; ++due) {
        while (clock.elapsed() < due) QThread::usleep(100);
        tick();
        QCoreApplication::processEvents();
    }
    return clock.elapsed();
}

}  // namespace tessmoor

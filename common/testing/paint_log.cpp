/*
 * PaintLog filters the events of the widgets given at construction, counting each one's paint
 * events and keeping a label's text at its last paint. DrivenFrames switches the shared FrameClock
 * to driven for its lifetime and shows frames on request, processing events after each so that the
 * paints a frame asks for have run before the test reads the log.
 */
#include "common/testing/paint_log.h"

#include "common/ui/frame_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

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
    // False passes every event on, paints included, so watching changes nothing that is drawn.
    return false;
}

DrivenFrames::DrivenFrames() {
    FrameClock::instance().setDriven(true);
    showFrame();
}

DrivenFrames::~DrivenFrames() { FrameClock::instance().setDriven(false); }

void DrivenFrames::showFrame() {
    FrameClock::instance().showFrame();
    QCoreApplication::processEvents();
}

void DrivenFrames::run(int frames, const std::function<void()>& tick, int ticksPerFrame) {
    for (int frame = 0; frame < frames; ++frame) {
        for (int i = 0; i < ticksPerFrame; ++i) {
            tick();
            QCoreApplication::processEvents();
        }
        showFrame();
    }
}

}  // namespace tessmoor

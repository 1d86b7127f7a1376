#include "common/ui/bar_gesture_origin.h"

#include <QScrollBar>

#include <utility>

namespace tessmoor {

BarGestureOrigin::BarGestureOrigin(QScrollBar& bar, std::function<Restore()> save, QObject* parent)
    : QObject(parent), bar_(bar), save_(std::move(save)) {
    // Every gesture announces the position it goes to before the bar takes it: the bar's value is
    // still the position it leaves. A gesture that moves nothing (an arrow at the bar's end)
    // leaves no position for a later move of the program's own.
    connect(&bar_, &QScrollBar::actionTriggered, this, [this] {
        gesturePosition_.reset();
        if (bar_.sliderPosition() == bar_.value()) return;
        gesturePosition_ = bar_.sliderPosition();
        if (originPosition_) return;
        restore_ = save_();
        if (restore_) originPosition_ = bar_.value();
    });
}

BarGestureOrigin::Move BarGestureOrigin::moveTo(int position) {
    const bool gesture = gesturePosition_ == position;
    gesturePosition_.reset();
    if (!gesture) {
        forget();
        return Move::Program;
    }
    return originPosition_ == position ? Move::BackToOrigin : Move::Gesture;
}

void BarGestureOrigin::restore() {
    // A copy: what it puts back may make the program forget the origin on the way.
    const Restore put = restore_;
    if (put) put();
}

void BarGestureOrigin::forget() {
    originPosition_.reset();
    restore_ = {};
}

}  // namespace tessmoor

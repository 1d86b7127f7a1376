#include "common/ui/bar_gesture_origin.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

namespace tessmoor {

BarGestureOrigin::BarGestureOrigin(QScrollBar& bar, std::function<Restore()> save, QObject* parent)
    : QObject(parent), bar_(bar), save_(std::move(save)) {
    // Every gesture announces the position it goes to before the bar takes it: the bar's value is
    // still the position it leaves. A gesture that moves nothing (an arrow at the bar's end)
    // leaves no position for a later move of the program's own.
    connect(&bar_, &QScrollBar::sliderPressed, this, [this] { pressPosition_ = bar_.value(); });
    connect(&bar_, &QScrollBar::sliderReleased, this, [this] { pressPosition_.reset(); });
    connect(&bar_, &QScrollBar::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderMove && bar_.isSliderDown()) keepTheThumbsPixels();
        gesturePosition_.reset();
        if (bar_.sliderPosition() == bar_.value()) return;
        gesturePosition_ = bar_.sliderPosition();
        if (originPosition_) return;
        restore_ = save_();
        if (restore_) originPosition_ = bar_.value();
    });
}

QStyleOptionSlider scrollBarStyleOption(const QScrollBar& bar, int position) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = position;
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    return option;
}

QPoint BarGestureOrigin::thumbPixelAt(int position) const {
    const QStyleOptionSlider option = scrollBarStyleOption(bar_, position);
    return bar_.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar_).topLeft();
}

void BarGestureOrigin::keepTheThumbsPixels() {
    // A dragged thumb takes the position its pixel reads back as; where the bar holds more
    // positions than it has pixels, the pixel a position is drawn at reads back as another
    // position (with six positions to a pixel, 1360 may come back as 1355). The thumb brought
    // back to where it was pressed, or else to where the gestures began, stands there again.
    const int position = bar_.sliderPosition();
    for (const std::optional<int>& kept : {pressPosition_, originPosition_}) {
        if (!kept) continue;
        if (*kept == position) return;
        if (thumbPixelAt(*kept) != thumbPixelAt(position)) continue;
        // Within the bar's own action: the position is taken as the value once the action ends.
        bar_.setSliderPosition(*kept);
        return;
    }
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

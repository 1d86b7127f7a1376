/*
 * Sends a user's gestures to a real QScrollBar. Part rectangles come from the style's
 * subControlRect, using the option scrollBarStyleOption builds at the bar's slider position, so
 * clicks land where the parts are drawn. A drag is sent as raw press, move and release events, and
 * the wheel as one notch.
 */
#include "common/testing/scroll_bar_gestures.h"

#include "common/ui/bar_gesture_origin.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace tessmoor {

namespace {

// Sent at once. The left button is the event's button and `held` is the set of buttons down, so a
// release passes NoButton.
void sendMouse(QScrollBar& bar, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(bar.mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

}  // namespace

QRect scrollBarPartRect(const QScrollBar& bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = scrollBarStyleOption(bar, bar.sliderPosition());
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

void clickScrollBarPart(QScrollBar& bar, QStyle::SubControl part) {
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, scrollBarPartRect(bar, part).center());
}

void dragScrollBarThumb(QScrollBar& bar, int dx) {
    const QPoint from = scrollBarPartRect(bar, QStyle::SC_ScrollBarSlider).center();
    // Moves along the bar's axis: dx 30 on a vertical bar goes from (x, y) to (x, y+30).
    const QPoint to = from + (bar.orientation() == Qt::Horizontal ? QPoint(dx, 0) : QPoint(0, dx));
    sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void turnWheelOver(QScrollBar& bar, bool away) {
    const QPoint at = bar.rect().center();
    // 120 is one notch in eighths of a degree; a positive y means away from the user.
    QWheelEvent event(QPointF(at), QPointF(bar.mapToGlobal(at)), QPoint(), QPoint(0, away ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &event);
}

ArrowStep stepAwayAndBack(const QScrollBar& bar) {
    // With value 95, step 10 and maximum 100, 105 is past 100, so SubLine goes first.
    if (bar.value() + bar.singleStep() <= bar.maximum()) return {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine};
    return {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine};
}

}  // namespace tessmoor

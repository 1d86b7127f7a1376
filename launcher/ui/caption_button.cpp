/*
 * Keeps the caption colour in step with the focus. Gaining the focus turns the caption red and
 * then runs the focused callback, losing it turns the caption black, and each mouse move runs the
 * hovered callback after the button's own handling.
 */
#include "launcher/ui/caption_button.h"

#include <QPalette>

namespace zentaro {

CaptionButton::CaptionButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Without tracking, move events arrive only while a mouse button is held.
    setMouseTracking(true);
    setCaptionRed(false);
}

void CaptionButton::setCaptionRed(bool red) {
    red_ = red;
    QPalette palette = this->palette();
    palette.setColor(QPalette::ButtonText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    setPalette(palette);
}

void CaptionButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    setCaptionRed(true);
    if (focused_) focused_();
}

void CaptionButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    setCaptionRed(false);
}

void CaptionButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    if (hovered_) hovered_();
}

}  // namespace zentaro

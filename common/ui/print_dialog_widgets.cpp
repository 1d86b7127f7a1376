/*
 * Builds the dialog's status strip, its spin button and the replay input guard. The strip paints
 * its own background and progress bar. It holds a label that shows only while the status text is
 * not empty, and it reports a click through its callback on a left-button release inside it. The
 * spin button passes its two arrows' clicks on as its own signals. From construction to
 * destruction the guard filters input for the whole application, letting it through only to
 * allowed widgets, to the window's menu bar, or to a modal window other than the guarded one.
 */
#include "common/ui/print_dialog_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/qt_canvas_painter.h"

namespace tessmoor {

StatusStrip::StatusStrip(QWidget* parent)
    : QWidget(parent), label_(new QLabel(this)), back_(kStatusGrey), progressTextColor_(colors::blue) {
    setObjectName(QStringLiteral("Picture_Go"));
    label_->setObjectName(QStringLiteral("Label_Ready"));
    label_->setAlignment(Qt::AlignCenter);
    // Auto-fill makes the palette's Window colour paint the label's background, so the label shows
    // white on blue over the strip.
    label_->setAutoFillBackground(true);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::Window, toQColor(colors::blue));
    palette.setColor(QPalette::WindowText, toQColor(colors::white));
    label_->setPalette(palette);
    // It stays hidden until showStatus() gets text that is not empty.
    label_->hide();
}

// The press is taken, so that the release (over the label too, which passes both on) comes here.
void StatusStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// Acting on the release, not the press: a message the reset shows (no room left for the next
// figure) must not take the release that belongs to the click.
void StatusStrip::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the strip's rectangle, after a drag away, is not a click; without a
    // callback the release goes on to QWidget.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick_) {
        onClick_();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void StatusStrip::setBackColor(Color c) {
    back_ = c;
    update();
}

void StatusStrip::showStatus(const QString& text) {
    label_->setText(text);
    label_->setVisible(!text.isEmpty());
}

void StatusStrip::showProgress(int fill, int span, const QString& text, Color textColor) {
    fill_ = fill;
    span_ = span;
    progressText_ = text;
    progressTextColor_ = textColor;
    // repaint() paints at once instead of queuing like update(), so each step shows before control
    // returns to the event loop.
    repaint();
}

void StatusStrip::clearProgress() {
    fill_ = 0;
    span_ = 0;
    progressText_.clear();
    update();
}

void StatusStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The one-pixel inset keeps the bar and its text inside the border drawn last.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), toQColor(back_));
    if (span_ > 0) {
        // The fill is clamped to the span and divided as integers, rounding down: an inner width
        // of 198 with fill 30 of span 120 gives 198*30/120 = 49 pixels.
        const int filled = inner.width() * std::min(fill_, span_) / span_;
        p.fillRect(QRect(inner.left(), inner.top(), filled, inner.height()), toQColor(colors::blue));
        p.setPen(toQColor(progressTextColor_));
        p.drawText(inner, Qt::AlignCenter, progressText_);
    }
    p.setPen(Qt::darkGray);
    // Shrinking by one on the right and bottom keeps the border's last lines inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

SpinButton::SpinButton(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    setObjectName(QStringLiteral("Spin_Thickness"));
    up_->setObjectName(QStringLiteral("Up"));
    down_->setObjectName(QStringLiteral("Down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(up_);
    column->addWidget(down_);
    // The Ignored policy lets the layout stretch both arrows to split the widget's height,
    // whatever their size hints.
    for (QToolButton* b : {up_, down_}) b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

ReplayInputGuard::ReplayInputGuard(QWidget& window, std::vector<QWidget*> allowed)
    : window_(window), allowed_(std::move(allowed)) {
    // Null entries are removed so the loop in allowed() can call isAncestorOf on each entry.
    std::erase(allowed_, nullptr);
    // Installed on the application, the filter sees the events of every object, not only those of
    // the guarded window.
    qApp->installEventFilter(this);
}

ReplayInputGuard::~ReplayInputGuard() { qApp->removeEventFilter(this); }

bool ReplayInputGuard::allowed(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events for objects that are not widgets always pass.
    if (!widget) return true;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window_) {
        // Any widget of a modal window other than the guarded one takes input.
        if (widget->window() == modal) return true;
    }
    for (QWidget* a : allowed_) {
        if (widget == a || a->isAncestorOf(widget)) return true;
    }
    // The menu bar and its menus hold Close; the menus are windows of their own.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<QMenuBar*>(w) && w->window() == &window_) return true;
    }
    return false;
}

bool ReplayInputGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        // Returning true swallows the event before it reaches the watched widget.
        return !allowed(watched);
    case QEvent::Close:
        // The dialog's own close box is Close; other windows stay open.
        if (watched == &window_ || !watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow() ||
            allowed(watched))
            return false;
        // Ignoring the close and filtering it out keeps that window open.
        event->ignore();
        return true;
    default:
        return false;
    }
}

}  // namespace tessmoor

/*
 * Gathers the window kit's helpers. TwipsScale turns twips into pixels at a screen's logical DPI,
 * falling back to the primary screen and then to a fixed 96. The placement functions size and move
 * windows in twips and keep their frames inside the screen's available area, reading the frame
 * through frameAllowance. CaptionKeeper widens a window to its caption. ViewTimer runs a window's
 * tick from a precise QTimer and catches up on due ticks against its own clock. The rest binds
 * speed bars, context menus, close handling, option items and the About box.
 */
#include "common/ui/window_kit.h"

#include "common/core/numbers.h"
#include "common/core/tick_schedule.h"
#include "common/core/vector_state.h"
#include "common/ui/app_context.h"
#include "common/ui/event_handler.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/window_showing.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace tessmoor {

namespace {

// Used only when there is no screen at all, so twips still convert.
constexpr double kFallbackDpi = 96.0;

int toInt(std::int64_t v) {
    // Clamped to int's range so a large value does not wrap when handed to Qt's geometry.
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

const QScreen* screenOrPrimary(const QScreen* screen) {
    return screen ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

TwipsScale TwipsScale::ofScreen(const QScreen* screen) {
    const QScreen* s = screenOrPrimary(screen);
    if (!s) return TwipsScale(kFallbackDpi, kFallbackDpi);
    return TwipsScale(s->logicalDotsPerInchX(), s->logicalDotsPerInchY());
}

// Twips are scaled by dots per inch over twips per inch and rounded to a whole pixel. With 1440
// twips to the inch at 96 DPI, 1440 twips give 96 pixels.
std::int64_t TwipsScale::toPixelsX(double twips) const { return nearestInteger(twips * dpiX_ / kTwipsPerInch); }

std::int64_t TwipsScale::toPixelsY(double twips) const { return nearestInteger(twips * dpiY_ / kTwipsPerInch); }

QRect TwipsScale::toPixels(double left, double top, double width, double height) const {
    return QRect(toInt(toPixelsX(left)), toInt(toPixelsY(top)), toInt(toPixelsX(width)), toInt(toPixelsY(height)));
}

ScreenTwips screenSizeTwips(const QScreen* screen) {
    const QScreen* s = screenOrPrimary(screen);
    if (!s) return {};
    const TwipsScale scale = TwipsScale::ofScreen(s);
    // The screen's whole geometry is converted here, not the available area that the placement
    // functions keep to.
    return {nearestInteger(scale.toTwipsX(s->geometry().width())), nearestInteger(scale.toTwipsY(s->geometry().height()))};
}

void placeInTwips(QWidget& widget, double left, double top, double width, double height, const TwipsScale& scale) {
    widget.setGeometry(scale.toPixels(left, top, width, height));
}

void setMinimumSizeInTwips(QWidget& widget, double width, double height, const TwipsScale& scale) {
    widget.setMinimumSize(toInt(scale.toPixelsX(width)), toInt(scale.toPixelsY(height)));
}

void setLeastOuterSizeInTwips(QWidget& window, double width, double height, const TwipsScale& scale) {
    setMinimumSizeInTwips(window, width - kFrameTwipsWidth, height - kFrameTwipsHeight, scale);
}

void placePictureOnClient(const QWidget& client, QWidget& picture, double sideTwips, double topTwips,
                          double bottomTwips) {
    const TwipsScale scale = TwipsScale::ofScreen();
    // The picture fills the client less `side` at left and right, `top` above and `bottom` below.
    // A 400x300 client with margins of 10, 20 and 30 pixels gives 380x250 at (10, 20), and the
    // size is never less than 1x1.
    const int side = static_cast<int>(scale.toPixelsX(sideTwips));
    const int top = static_cast<int>(scale.toPixelsY(topTwips));
    const int bottom = static_cast<int>(scale.toPixelsX(bottomTwips));
    picture.setGeometry(side, top, std::max(1, client.width() - 2 * side), std::max(1, client.height() - top - bottom));
}

void moveOnScreenInTwips(QWidget& window, double left, double top, const TwipsScale& scale) {
    moveOnScreen(window, QPoint(toInt(scale.toPixelsX(left)), toInt(scale.toPixelsY(top))));
}

QSize sizeAsPlaced(const QWidget& window) {
    // A window never shown nor resized has no size of its own yet: its layout's size stands for it.
    const bool sized = window.isVisible() || window.testAttribute(Qt::WA_Resized);
    return sized ? window.size() : window.sizeHint();
}

void moveOnScreen(QWidget& window, QPoint at) {
    if (const QScreen* screen = screenOrPrimary(window.screen())) {
        const QRect area = screen->availableGeometry();
        // The frame allowance is added so that the whole frame, not only the client, stays within
        // the available area.
        const QSize size = sizeAsPlaced(window) + frameAllowance(window);
        // The right limit is taken first and the left second, so a window wider than the area
        // starts at its left edge. With an area of 0..1919 and a width of 800, an x of 1500
        // becomes 1120.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - size.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - size.height())));
    }
    window.move(at);
}

void moveClearOf(QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    // A window already clear of `area` stays where it is.
    if (!frame.intersects(area)) return;
    const QScreen* screen = screenOrPrimary(window.screen());
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    // The frame's corner at each side of `area`; move() places the window by its frame's corner.
    const QPoint sides[] = {{area.right() + 1, frame.top()},
                            {area.left() - frame.width(), frame.top()},
                            {frame.left(), area.bottom() + 1},
                            {frame.left(), area.top() - frame.height()}};
    // The right, left, below and above positions are tried in that order, and the first whose
    // whole frame fits the available area wins; if none fits, the window does not move.
    for (const QPoint corner : sides) {
        if (room.contains(QRect(corner, frame.size()))) {
            window.move(corner);
            return;
        }
    }
}

QPoint keptWithTitleBarOnScreen(const QWidget& window, QPoint at, QSize size) {
    const QScreen* screen = screenOrPrimary(window.screen());
    if (!screen) return at;
    const QRect area = screen->availableGeometry();
    if (!area.isValid()) return at;
    const QSize frame = frameAllowance(window);
    // Only a shown window whose frame geometry differs from its geometry counts as having a known
    // frame.
    const bool framed = window.isVisible() && window.frameGeometry() != window.geometry();
    // Without a known frame, `at` is taken as the client's corner with the title bar `above`
    // pixels over it. Both the top and bottom limits then shift down by that amount, while a
    // framed window is placed by its frame's corner.
    const int above = framed ? 0 : kWindowFrame.height() - kWindowFrame.width() / 2;
    const int lowest = area.bottom() + 1 - (size.height() + frame.height() - above);
    const int rightmost = area.right() + 1 - (size.width() + frame.width());
    return {std::max(area.left(), std::min(at.x(), rightmost)), std::max(area.top() + above, std::min(at.y(), lowest))};
}

QRect keptWholeOnScreen(const QWidget& window, QRect geometry) {
    const QScreen* screen = screenOrPrimary(window.screen());
    if (!screen || !screen->availableGeometry().isValid()) return geometry;
    const QSize room = screen->availableGeometry().size() - frameAllowance(window);
    // The size shrinks to the available area less the frame but never below the window's minimum,
    // which wins where the two conflict.
    const QSize size = geometry.size().boundedTo(room).expandedTo(window.minimumSize());
    return {keptWithTitleBarOnScreen(window, geometry.topLeft(), size), size};
}

void placeByScreenFraction(QWidget& window, double left, double top, double width, double height,
                           const ScreenTwips& screen, const TwipsScale& scale) {
    const auto w = static_cast<double>(screen.width);
    const auto h = static_cast<double>(screen.height);
    // Fractions become twips of the screen: a left of 0.25 on a 28800-twip-wide screen gives 7200
    // twips.
    placeInTwips(window, left * w, top * h, width * w, height * h, scale);
}

void placeByScreenFractionWithTitleBar(QWidget& window, double left, double top, double width, double height,
                                       const ScreenTwips& screen) {
    placeByScreenFraction(window, left, top, width, height, screen);
    // Only the position is corrected; the size set from the fractions stays.
    window.setGeometry(QRect(keptWithTitleBarOnScreen(window, window.geometry().topLeft(), window.size()), window.size()));
}

namespace {

// The room a title bar gives its icon and its minimise, maximise and close buttons.
constexpr int kTitleBarButtons = 100;

class CaptionKeeper final : public QObject {
public:
    // Applied once at construction, so the window is widened before any event comes.
    explicit CaptionKeeper(QWidget& window) : QObject(&window), window_(window) { apply(); }

    bool eventFilter(QObject*, QEvent* event) override {
        // The program's own show (a restore from the task bar is the window manager's, and keeps
        // the width the user left).
        const bool ownShow = event->type() == QEvent::Show && !event->spontaneous();
        // Narrower than this keeper left it, the window was made so by the user, who may: a
        // caption its new size brings (a magnification) leaves it so.
        const bool caption = event->type() == QEvent::WindowTitleChange && window_.width() >= leftWidth_;
        // A widened window that its own layout then makes wider still stays on the screen too.
        const bool widenedResize = event->type() == QEvent::Resize && widened_;
        // Every other event passes on, and the filter never consumes one, since each path returns
        // false.
        if (!ownShow && !caption && !widenedResize) return false;
        // A window the window manager maximised, minimised or made full-screen has the size it
        // gave: a move or resize of ours would take that state away. The caption a maximised
        // window's new size brings may come before Qt knows the state.
        if (inAWindowManagersState(window_)) return false;
        if (widenedResize) {
            keepOnScreen();
        } else {
            apply();
        }
        return false;
    }

private:
    // Widens a narrower window; the user may still make it narrower by hand.
    void apply() {
        const int width = titleBarWidth(window_.windowTitle());
        // It only widens: a window already as wide as its caption keeps its width.
        if (window_.width() < width) {
            const QScreen* screen = window_.screen();
            // The width is capped at the available width less the frame, so the widened frame
            // still fits; without a screen, the caption width alone is used.
            const int room = screen ? screen->availableGeometry().width() - frameAllowance(window_).width() : width;
            widened_ = true;
            window_.resize(std::min(width, room), window_.height());
        }
        // Once the window has been widened, every later apply also pulls it back onto the screen.
        if (widened_) keepOnScreen();
        // The width left here is what later caption changes are compared against.
        leftWidth_ = window_.width();
    }

    // Moves the window left as far as its frame passes the screen's right edge.
    void keepOnScreen() {
        const QScreen* screen = window_.screen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        // With x 1600, width 400, a frame width of 10 and the area's right edge at 1919, the
        // overhang is 90, so the window moves to x 1510; it is never moved past the area's left
        // edge.
        const int overhang = window_.x() + window_.width() + frameAllowance(window_).width() - (area.right() + 1);
        if (overhang > 0) window_.move(std::max(area.left(), window_.x() - overhang), window_.y());
    }

    QWidget& window_;
    bool widened_ = false;
    int leftWidth_ = 0;
};

}  // namespace

QSize frameAllowance(const QWidget& window) {
    const QSize real = window.frameGeometry().size() - window.size();
    // Before the window is shown, or while Qt reports no frame, the fixed kWindowFrame is used.
    return window.isVisible() && !real.isNull() ? real : kWindowFrame;
}

int titleBarWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    // The caption's width in the bold application font, plus a fixed room for the title bar's icon
    // and buttons.
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarButtons;
}

void keepCaptionWhole(QWidget& window) { window.installEventFilter(new CaptionKeeper(window)); }

void setFrameWithoutMaximise(QWidget& window, MinimiseButton minimise) {
    // A child widget becomes a top-level window, while a window keeps its own type.
    const Qt::WindowType type = window.isWindow() ? window.windowType() : Qt::Window;
    // With CustomizeWindowHint only the listed hints apply, so no maximise button is asked for.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise == MinimiseButton::Shown) flags |= Qt::WindowMinimizeButtonHint;
    // Qt hides a visible widget when its flags change, so a shown window must be shown again after
    // this call.
    window.setWindowFlags(flags);
}

ViewTimer::ViewTimer(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx), timer_(new QTimer(this)) {
    // PreciseTimer keeps millisecond accuracy for short intervals.
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &ViewTimer::catchUp);
    // The schedule runs on this clock, independent of when the QTimer actually fires.
    clock_.start();
    setInterval(interval_);
}

void ViewTimer::setInterval(int milliseconds) {
    // At least 1 ms, which also keeps the division in catchUp from being by zero.
    interval_ = std::max(1, milliseconds);
    // The QTimer wakes no more often than kShortestWakeMilliseconds; a shorter interval is made up
    // by catchUp running several due ticks on one wake.
    timer_->setInterval(std::max(interval_, kShortestWakeMilliseconds));
    // A running QTimer restarts with the new interval; so does the schedule.
    nextDue_ = clock_.nsecsElapsed() + qint64{interval_} * 1'000'000;
}

int ViewTimer::wakeInterval() const { return timer_->interval(); }

void ViewTimer::start() {
    timer_->start();
    // Starting measures the first due time from now, not from when the interval was set.
    nextDue_ = clock_.nsecsElapsed() + qint64{interval_} * 1'000'000;
}

void ViewTimer::stop() { timer_->stop(); }

bool ViewTimer::isActive() const { return timer_->isActive(); }

void ViewTimer::tick() {
    // Guards against re-entry, since processEvents inside a tick may deliver another timeout.
    if (ticking_) return;
    ticking_ = true;
    // A running test that reports idle stops the timer without calling the work; with no test set,
    // the work runs on every tick.
    if (running_ && !running_()) {
        stop();
    } else if (work_) {
        clearUpperVectorState();
        work_();
    }
    if (yieldAfterTick_) ctx_.processEvents();
    ticking_ = false;
}

void ViewTimer::catchUp() {
    if (ticking_ || catchingUp_) return;
    // The last argument is kCatchUpMilliseconds divided by the interval, but at least 1: an
    // interval longer than kCatchUpMilliseconds gives 0 from the division, so 1 is used.
    const TickCatchUp run = ticksDue(clock_.nsecsElapsed(), nextDue_, qint64{interval_} * 1'000'000,
                                     std::max(1, kCatchUpMilliseconds / interval_));
    nextDue_ = run.nextDue;
    // Keeps the events run between ticks from starting a second catch-up inside this one.
    catchingUp_ = true;
    for (std::int64_t i = 0; i < run.ticks; ++i) {
        // Between two ticks events run as they would between two timeouts, even for a window
        // whose tick does not let them run itself.
        if (i > 0 && !yieldAfterTick_) ctx_.processEvents();
        // A tick, or the events run between ticks, may stop the timer; the ticks still due are
        // then dropped.
        if (!timer_->isActive()) break;
        tick();
    }
    catchingUp_ = false;
}

void configureSpeedBar(QScrollBar& bar, int slowestInterval, int smallChange, int largeChange, int interval) {
    // The bar holds negated intervals from -slowest to -1, so moving it right shortens the
    // interval and speeds the window up. A slowest of 100 gives the range -100..-1, and an
    // interval of 20 sits at -20.
    bar.setRange(-std::max(1, slowestInterval), -1);
    bar.setInvertedAppearance(false);
    bar.setInvertedControls(false);
    bar.setSingleStep(smallChange);
    bar.setPageStep(largeChange);
    bar.setTracking(true);
    setSpeedBarInterval(bar, interval);
}

int speedBarInterval(const QScrollBar& bar) { return -bar.value(); }

void setSpeedBarInterval(QScrollBar& bar, int interval) { bar.setValue(-interval); }

void connectSpeedBar(QScrollBar& bar, ViewTimer& timer) {
    timer.setInterval(speedBarInterval(bar));
    // Tracking is on, so each change during a drag too resets the interval and, through
    // setInterval, the schedule.
    QObject::connect(&bar, &QScrollBar::valueChanged, &timer, [&timer](int value) { timer.setInterval(-value); });
}

namespace {

class ContextMenuTrigger final : public QObject {
public:
    ContextMenuTrigger(AppContext& ctx, QMenu& menu) : QObject(&menu), ctx_(ctx), menu_(&menu) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons, and presses, pass on; only the right button's release opens the menu, and
        // that release is consumed.
        if (mouse->button() != Qt::RightButton || !menu_) return false;
        ctx_.dialogs().popupMenu(mouse->globalPosition().toPoint(), menu_->actions());
        return true;
    }

private:
    AppContext& ctx_;
    QPointer<QMenu> menu_;
};

}  // namespace

void installContextMenu(AppContext& ctx, QMenu& menu, std::initializer_list<QWidget*> targets) {
    // One trigger serves every target in the list, and null targets are skipped; each call makes a
    // new trigger parented to the menu.
    auto* trigger = new ContextMenuTrigger(ctx, menu);
    for (QWidget* target : targets) {
        if (target) target->installEventFilter(trigger);
    }
}

void putAwayOnClose(QWidget& window, std::function<void()> putAway) {
    handleWindowEvents(window, [putAway = std::move(putAway)](QEvent& event) {
        if (event.type() != QEvent::Close) return false;
        // Ignoring the close keeps the window open; `putAway` does its work instead, and the event
        // is reported handled.
        event.ignore();
        putAway();
        return true;
    });
}

// Checked gives -1 and unchecked gives 0, the values these flags are stored with.
std::int16_t checkFlag(const QAction& item) { return item.isChecked() ? -1 : 0; }

void bindOptionToggle(QAction& item, std::int16_t& flag, std::function<void()> after) {
    item.setCheckable(true);
    // Any non-zero flag shows as checked.
    item.setChecked(flag != 0);
    QObject::connect(&item, &QAction::triggered, &item, [&item, &flag, after = std::move(after)] {
        // The option's work (a reset) takes the boxes as the window shows them; a box's warning
        // stops it, the mark as it was.
        if (after && !commitEditedEntries(item)) {
            item.setChecked(flag != 0);
            return;
        }
        flag = checkFlag(item);
        if (after) after();
    });
}

void bindThickLines(QAction& item, int& lineWidth) {
    item.setCheckable(true);
    item.setChecked(lineWidth >= 2);
    // checkFlag is -1 when checked, so the width becomes 2 when checked and 1 when not; at
    // binding, a width of 2 or more shows as checked.
    QObject::connect(&item, &QAction::triggered, &item, [&item, &lineWidth] { lineWidth = 1 - checkFlag(item); });
}

void bindDarkSkyPair(QAction& item, QCheckBox& box, std::int16_t& flag, std::function<void()> applySky) {
    item.setCheckable(true);
    item.setChecked(flag != 0);
    {
        // Blocked so that no handler already connected to the box reacts to its starting state.
        const QSignalBlocker quiet(&box);
        box.setChecked(flag != 0);
    }
    // The item goes through the box, whose change stores the flag or, refused, puts both back.
    QObject::connect(&item, &QAction::triggered, &box, [&item, &box, &flag] {
        const bool on = item.isChecked();
        // The box already matches, so no toggled signal will come; the flag is stored here.
        if (box.isChecked() == on) {
            flag = on ? -1 : 0;
            return;
        }
        // setChecked emits toggled at once, so the box's handler has stored the flag, or refused
        // and put both back, before the next line. That line then makes the item agree with the
        // flag either way.
        box.setChecked(on);
        item.setChecked(flag != 0);
    });
    QObject::connect(&box, &QCheckBox::toggled, &item, [&item, &box, &flag, applySky = std::move(applySky)](bool on) {
        // The sky's redraw (a reset) takes the boxes as the window shows them; a box's warning
        // stops it, the sky as it was.
        if (applySky && !commitEditedEntries(box)) {
            // Blocked so that putting the box back does not run this handler again.
            const QSignalBlocker quiet(&box);
            box.setChecked(flag != 0);
            item.setChecked(flag != 0);
            return;
        }
        flag = on ? -1 : 0;
        item.setChecked(on);
        if (applySky) applySky();
    });
}

QString aboutText() {
    return QStringLiteral(
        "Kavrelon\n\n"
        "Пакет учебных программ по небесной механике: двойные звезды, планеты и их спутники, "
        "законы Кеплера, маневры космических аппаратов, баллистические запуски.");
}

void showAboutBox(AppContext& ctx) {
    // The title is a UTF-8 char array, hence fromUtf8.
    ctx.dialogs().message(aboutText(), QString::fromUtf8(kAboutTitle), Dialogs::Icon::Information);
}

}  // namespace tessmoor

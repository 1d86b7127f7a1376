#include "common/ui/window_showing.h"

#include "common/ui/objects_of_type.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tessmoor {

namespace {

// Whether a window has been on the screen since Qt last showed it, and whether it still is: a
// window visible to Qt that was on the screen and is not any more was unmapped by someone else
// (the window manager, or another client), and stays so until it is mapped again.
class ExposureWatch final : public QObject {
public:
    explicit ExposureWatch(QWidget& window) : QObject(&window), window_(window) {}

    static ExposureWatch* of(QWidget& window) { return childOfType<ExposureWatch>(window); }

    // Starts watching the window's platform window, which exists once the window was shown.
    void watch() {
        QWindow* handle = window_.windowHandle();
        if (!handle || handle == watched_) return;
        if (watched_) watched_->removeEventFilter(this);
        watched_ = handle;
        handle->installEventFilter(this);
        onScreenSinceShown_ = handle->isExposed();
    }

    bool unmappedBehindQtsBack() const {
        return watched_ && window_.isVisible() && !window_.isMinimized() && onScreenSinceShown_ && !watched_->isExposed();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == watched_) {
            if (event->type() == QEvent::Show) onScreenSinceShown_ = false;
            if (event->type() == QEvent::Expose && watched_->isExposed()) onScreenSinceShown_ = true;
        }
        return false;
    }

private:
    QWidget& window_;
    QPointer<QWindow> watched_;
    bool onScreenSinceShown_ = false;
};

}  // namespace

void WindowsShownAtEnd::hold(QWidget& window) {
    if (window.isVisible()) return;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    held_.emplace_back(&window);
}

WindowsShownAtEnd::~WindowsShownAtEnd() {
    QWidget* front = nullptr;
    for (const QPointer<QWidget>& window : held_) {
        if (!window) continue;
        // Hidden while still held, so that no request goes out; then shown for real, once.
        const bool shown = window->isVisible();
        if (shown) window->hide();
        window->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (!shown) continue;
        window->show();
        front = window;
    }
    if (!front) return;
    front->raise();
    front->activateWindow();
}

void bringToFront(QWidget& window) {
    ExposureWatch* watch = ExposureWatch::of(window);
    // Asked before the window leaves the minimised state: a minimised window is unmapped too, and
    // leaving that state maps it again by itself.
    const bool unmapped = watch && watch->unmappedBehindQtsBack();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (unmapped) window.hide();
    window.show();
    window.raise();
    window.activateWindow();
    if (!watch) watch = new ExposureWatch(window);
    watch->watch();
}

void waitUntilInFront(QWidget& window) {
    const QPointer<QWidget> watched(&window);
    const auto inFront = [&watched] {
        // A window held off the screen (a start-up not yet ended) is never exposed.
        return !watched || !watched->isVisible() || watched->testAttribute(Qt::WA_DontShowOnScreen) ||
               (watched->isActiveWindow() && watched->windowHandle() && watched->windowHandle()->isExposed());
    };
    if (inFront()) return;
    const QDeadlineTimer bound(kFrontWaitMs);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (inFront() || bound.hasExpired()) loop.quit();
    });
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tessmoor

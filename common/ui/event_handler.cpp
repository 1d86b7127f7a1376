/*
 * Runs a function over a window's own events by installing a filter object that is the window's
 * child, so Qt deletes it with the window; events of other watched objects are passed on
 * untouched.
 */
#include "common/ui/event_handler.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace tessmoor {

namespace {

class WindowEventHandler final : public QObject {
public:
    WindowEventHandler(QWidget& window, std::function<bool(QEvent&)> handle)
        : QObject(&window), handle_(std::move(handle)) {}

    bool eventFilter(QObject* watched, QEvent* event) override { return watched == parent() && handle_(*event); }

private:
    std::function<bool(QEvent&)> handle_;
};

}  // namespace

void handleWindowEvents(QWidget& window, std::function<bool(QEvent&)> handle) {
    window.installEventFilter(new WindowEventHandler(window, std::move(handle)));
}

}  // namespace tessmoor

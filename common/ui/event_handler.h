#pragma once
// A window's own events handled by a function, for the small rules a window keeps (a key it
// answers, a close it refuses) without a filter class of their own.

#include <functional>

class QEvent;
class QWidget;

namespace tessmoor {

// Calls `handle` with every event `window` itself receives, before the window does; `handle`
// returns true to end the event there. Events of the window's children are not seen, except
// those (keys) that a child leaves and that so come up to the window. The handler lives as
// long as the window.
void handleWindowEvents(QWidget& window, std::function<bool(QEvent&)> handle);

}  // namespace tessmoor

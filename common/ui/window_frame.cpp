/*
 * Converts between a window's client size in pixels and its outer size in twips by adding or
 * removing the fixed frame twips. It also holds windows at their minimum size through an
 * application-wide resize filter. LeastClientPixels builds on both conversions, and
 * ClientAreaWidget uses it for its minimum and reports its resizes to a callback.
 */
#include "common/ui/window_frame.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ui/window_kit.h"
#include "common/ui/window_showing.h"

namespace tessmoor {

namespace {

std::int32_t ToInt32(double v) {
    // The negated test also sends NaN to 0; values above the int32 range are cut to its largest.
    if (!(v > 0)) return 0;
    return static_cast<std::int32_t>(std::min<double>(std::round(v), std::numeric_limits<std::int32_t>::max()));
}

int ToPixels(std::int64_t v) {
    // A negative count, as from an outer size smaller than the frame, becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

class LeastSizeHolder final : public QObject {
public:
    explicit LeastSizeHolder(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Resize || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow()) return false;
        // Taken per side: a 300x500 size with a 400x300 minimum is held at 400x500.
        const QSize held = window->size().expandedTo(window->minimumSize());
        if (held == window->size() || inAWindowManagersState(*window)) return false;
        // The resize sends the window the held size at once; the smaller one, which its layout
        // would otherwise take after it, goes no further.
        window->resize(held);
        return true;
    }
};

}  // namespace

TwipsSize OuterTwipsOfClient(QSize clientPixels, const TwipsScale& scale) {
    return {ToInt32(scale.toTwipsX(clientPixels.width()) + kFrameTwipsX),
            ToInt32(scale.toTwipsY(clientPixels.height()) + kFrameTwipsY)};
}

QSize ClientPixelsOfOuter(TwipsSize outer, const TwipsScale& scale) {
    return {ToPixels(scale.toPixelsX(static_cast<double>(outer.Width) - kFrameTwipsX)),
            ToPixels(scale.toPixelsY(static_cast<double>(outer.Height) - kFrameTwipsY))};
}

QSize LeastClientPixels(TwipsSize least, const TwipsScale& scale) {
    // Rounding to the nearest pixel may leave the outer size a little short; each loop then adds
    // one pixel until the converted width or height reaches `least`.
    QSize client = ClientPixelsOfOuter(least, scale);
    while (OuterTwipsOfClient(client, scale).Width < least.Width) client.rwidth() += 1;
    while (OuterTwipsOfClient(client, scale).Height < least.Height) client.rheight() += 1;
    return client;
}

void holdEveryWindowAtItsLeast(QCoreApplication& app) { app.installEventFilter(new LeastSizeHolder(&app)); }

void ClientAreaWidget::holdAtLeast(TwipsSize least, const TwipsScale& scale) {
    setMinimumSize(LeastClientPixels(least, scale));
}

void ClientAreaWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The callback may be empty.
    if (resized_) resized_();
}

}  // namespace tessmoor

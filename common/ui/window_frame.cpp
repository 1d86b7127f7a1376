#include "common/ui/window_frame.h"

#include <QEvent>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

std::int32_t ToInt32(double v) {
    if (!(v > 0)) return 0;
    return static_cast<std::int32_t>(std::min<double>(std::round(v), std::numeric_limits<std::int32_t>::max()));
}

int ToPixels(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max()));
}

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
    QSize client = ClientPixelsOfOuter(least, scale);
    while (OuterTwipsOfClient(client, scale).Width < least.Width) client.rwidth() += 1;
    while (OuterTwipsOfClient(client, scale).Height < least.Height) client.rheight() += 1;
    return client;
}

void ClientAreaWidget::holdAtLeast(TwipsSize least, const TwipsScale& scale) {
    setMinimumSize(LeastClientPixels(least, scale));
    if (window() != this) window()->installEventFilter(this);
}

void ClientAreaWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized_) resized_();
}

bool ClientAreaWidget::eventFilter(QObject* watched, QEvent* event) {
    QWidget* frame = window();
    if (watched == frame && event->type() == QEvent::Resize && !frame->isMinimized()) {
        const QSize held = frame->size().expandedTo(frame->minimumSize());
        if (held != frame->size()) frame->resize(held);
    }
    return false;
}

}  // namespace tessmoor

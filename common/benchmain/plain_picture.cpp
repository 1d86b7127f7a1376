#include "common/benchmain/plain_picture.h"

#include <QPaintEvent>

#include <algorithm>

namespace tessmoor {

PlainPicture::PlainPicture(QSize size) : image_(size, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    image_.fill(Qt::black);
    painter_.begin(&image_);
}

void PlainPicture::marker(QPoint at, int disc, int ring, QColor fill) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(Qt::white);
    painter_.setBrush(fill);
    painter_.drawEllipse(at, disc, disc);
    if (ring > disc) {
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(at, ring, ring);
    }
    const int reach = std::max(disc, ring);
    update(QRect(at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1));
}

void PlainPicture::rayedMarker(QPoint at, int disc, int ring, QColor fill) {
    marker(at, disc, ring, fill);
    const int a = 2 * disc, d1 = (14 * disc) / 10, d2 = d1 / 2;
    for (const QPoint dir : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        painter_.drawLine(at + dir * a, at + dir * disc);
    for (const QPoint dir : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
        painter_.drawLine(at + dir * d1, at + dir * d2);
    const int reach = std::max(a, d1);
    update(QRect(at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1));
}

void PlainPicture::segment(QPoint from, QPoint to, QColor colour, int width) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(colour, width));
    painter_.drawLine(from, to);
    update(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
               .adjusted(-width, -width, width, width));
}

void PlainPicture::paintEvent(QPaintEvent* event) {
    QPainter screen(this);
    for (const QRect& r : event->region()) screen.drawImage(r, image_, r);
}

}  // namespace tessmoor

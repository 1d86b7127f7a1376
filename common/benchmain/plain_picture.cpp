/*
 * Implements the plain-Qt reference picture. Every drawing call paints into image_ through the one
 * painter that stays open, or writes the pixels directly, and then marks the touched rectangle for
 * repaint. paintEvent copies only those rectangles to the screen.
 */
#include "common/benchmain/plain_picture.h"

#include <QPaintEvent>

#include <algorithm>
#include <cstdlib>

namespace tessmoor {

// Every paintEvent covers its whole region from the image, so the widget is marked opaque and Qt
// skips erasing the background.
PlainPicture::PlainPicture(QSize size) : image_(size, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
    image_.fill(Qt::black);
    // The painter stays active on image_ for the widget's whole life.
    painter_.begin(&image_);
}

void PlainPicture::marker(QPoint at, int disc, int ring, QColor fill) {
    painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter_.setPen(Qt::white);
    painter_.setBrush(fill);
    painter_.drawEllipse(at, disc, disc);
    // A ring no larger than the disc is skipped; the disc's white outline already stands there.
    if (ring > disc) {
        painter_.setBrush(Qt::NoBrush);
        painter_.drawEllipse(at, ring, ring);
    }
    const int reach = std::max(disc, ring);
    // The square spans the reach on each side plus the centre pixel: disc 4 with ring 8 gives a 17
    // by 17 square.
    update(QRect(at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1));
}

void PlainPicture::rayedMarker(QPoint at, int disc, int ring, QColor fill) {
    marker(at, disc, ring, fill);
    // The rays keep marker's exclusive-or mode and white pen. For disc 5: straight rays run from 5
    // to 10 and diagonal rays from 3 to 7 along each diagonal step.
    const int a = 2 * disc, d1 = (14 * disc) / 10, d2 = d1 / 2;
    for (const QPoint dir : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        painter_.drawLine(at + dir * a, at + dir * disc);
    for (const QPoint dir : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)})
        painter_.drawLine(at + dir * d1, at + dir * d2);
    const int reach = std::max(a, d1);
    update(QRect(at.x() - reach, at.y() - reach, 2 * reach + 1, 2 * reach + 1));
}

void PlainPicture::segment(QPoint from, QPoint to, QColor colour, int width) {
    // Copy mode here is SourceOver with an opaque colour.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(colour, width));
    painter_.drawLine(from, to);
    // The rectangle is widened by the pen width so that thick ends are repainted.
    update(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
               .adjusted(-width, -width, width, width));
}

void PlainPicture::spanLine(QPoint from, QPoint to, QColor colour, bool exclusiveOr) {
    // Bresenham's walk with dy negative and error = dx + dy. The loop stops on reaching `to`
    // without writing that pixel. Pixels outside the image are skipped one by one.
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    // Alpha is masked off, so exclusive-or flips only the colour bits, while copy writes the
    // colour fully opaque.
    const QRgb rgb = colour.rgb() & 0xFFFFFFu;
    auto* pixels = reinterpret_cast<QRgb*>(image_.bits());
    // The stride is measured in 4-byte pixels.
    const qsizetype stride = image_.bytesPerLine() / 4;
    int x = from.x(), y = from.y(), error = dx + dy;
    while (x != to.x() || y != to.y()) {
        if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
            QRgb& p = pixels[y * stride + x];
            p = exclusiveOr ? p ^ rgb : 0xFF000000u | rgb;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    update(QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                 QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y()))));
}

void PlainPicture::text(QPoint at, const QString& text, QColor colour) {
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(colour);
    // boundingRect is relative to the baseline, so it is moved down by the ascent to put its top
    // left at `at`. The light grey box is filled before the text is drawn.
    const QRect area = painter_.fontMetrics().boundingRect(text).translated(at + QPoint(0, painter_.fontMetrics().ascent()));
    painter_.fillRect(area, Qt::lightGray);
    painter_.drawText(at + QPoint(0, painter_.fontMetrics().ascent()), text);
    update(area);
}

void PlainPicture::paintEvent(QPaintEvent* event) {
    QPainter screen(this);
    for (const QRect& r : event->region()) screen.drawImage(r, image_, r);
}

}  // namespace tessmoor

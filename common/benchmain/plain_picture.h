#pragma once
// The plain reference of the tick benchmarks: a widget that keeps an image and draws into it
// with one open QPainter in integer coordinates (Qt's fast raster paths), asking Qt to repaint
// each rectangle drawn, so that the events run after a tick present it as a plain Qt program
// would. Markers are drawn with the exclusive-or raster operation, traces in copy mode.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace tessmoor {

class PlainPicture final : public QWidget {
public:
    explicit PlainPicture(QSize size);

    // A disc of radius `disc` inside a ring of radius `ring` (none when no larger than the disc),
    // exclusive-or.
    void marker(QPoint at, int disc, int ring, QColor fill);
    // A disc with its ring and the four straight and four diagonal rays of a star, exclusive-or.
    void rayedMarker(QPoint at, int disc, int ring, QColor fill);
    // A line `width` pixels wide (a window's thick traces).
    void segment(QPoint from, QPoint to, QColor colour, int width = 1);
    // A one-pixel line written span by span straight into the image (Bresenham's walk), as a
    // plain program that draws its own lines would, in copy or exclusive-or mode.
    void spanLine(QPoint from, QPoint to, QColor colour, bool exclusiveOr = false);
    // Text with its top left corner at `at`.
    void text(QPoint at, const QString& text, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QPainter painter_;
};

}  // namespace tessmoor

#pragma once
// A picture area of a window: a canvas that keeps its own image. Drawing goes into a
// persistent 32-bit RGB image, and the widget only ever paints that image, so covering and
// uncovering the window, or any other repaint, shows exactly what was drawn. Each drawing call
// reports the rectangle it drew into; the picture gathers them (pending_region.h) and presents
// their union to Qt as one region at the program's next display frame (frame_clock.h): a run
// drawing a thousand ticks a second is shown sixty times a second, and a single drawing as soon
// as control returns to the event loop.
//
// The image follows the widget's size: on a change it keeps its content at the top left
// corner and fills new room with the back colour. Twips per pixel is 1440 over the screen's
// logical dpi.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <optional>

#include "common/ui/pending_region.h"
#include "common/ui/qt_canvas_painter.h"

namespace tessmoor {

class PictureBox : public QWidget, public QtCanvasPainter {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // The picture's font is the canvas font; QWidget's own stays reachable through QWidget.
    using QtCanvasPainter::setFont;

    int pixelWidth() const override { return width(); }
    int pixelHeight() const override { return height(); }
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;

    // The colour of a pixel of the image; nothing outside the picture.
    std::optional<Color> pixel(int x, int y) const;
    // A copy of the image as it stands.
    QImage snapshot() const;

    // Between the two calls the drawing calls' rectangles are gathered into their bounding
    // rectangle, which is reported once at the end (calls nest): a tick that draws hundreds of
    // long lines over one area (a fan of radii) pays for one rectangle.
    void beginBoundedDrawing();
    void endBoundedDrawing();

protected:
    // Called for every rectangle a drawing call changed; gathers it for the next presentation.
    virtual void requestRepaint(const QRect& area);
    // Hands Qt the region drawn into since the last presentation, in one repaint request.
    virtual void present(const QRegion& drawn);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPainter* beginDrawing() override;
    QImage* exclusiveOrTarget() override { return &image_; }
    void drawn(const QRect& area) override;
    const QPaintDevice* metricsDevice() const override { return this; }

private:
    // Brings the image to the widget's size; the image is never shared, so the painter that
    // stays open on it between calls always draws into the pixels this widget shows.
    void fitImage() const;
    // The frame's presentation of what was gathered.
    void presentGathered();

    mutable QImage image_;
    mutable QPainter painter_;
    PendingRegion pending_;
    bool presentationRequested_ = false;
    int boundedDepth_ = 0;
    QRect bounded_;
};

// Gathers the picture's drawing for its lifetime into one bounding rectangle.
class BoundedDrawing {
public:
    explicit BoundedDrawing(PictureBox& picture) : picture_(picture) { picture_.beginBoundedDrawing(); }
    ~BoundedDrawing() { picture_.endBoundedDrawing(); }
    BoundedDrawing(const BoundedDrawing&) = delete;
    BoundedDrawing& operator=(const BoundedDrawing&) = delete;

private:
    PictureBox& picture_;
};

}  // namespace tessmoor

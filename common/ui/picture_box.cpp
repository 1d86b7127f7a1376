/*
 * Keeps the picture's drawing in a persistent image sized to the widget and copies it to the
 * screen. Drawing calls reach the image through one painter that beginDrawing leaves open between
 * calls. Each call reports its rectangle to drawn, which either widens the bounded rectangle or
 * adds it to the pending region. The first report of a frame asks the frame clock for one
 * presentGathered call, which hands the gathered region to update.
 */
#include "common/ui/picture_box.h"

#include <QPaintEvent>
#include <cmath>

#include "common/ui/frame_clock.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

// A dpi times this gives dots per meter: 96 dpi gives lround(3779.5), which is 3780.
constexpr double kInchesPerMeter = 1.0 / 0.0254;

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PictureBox::~PictureBox() {
    releaseScratch();
    if (painter_.isActive()) painter_.end();
}

double PictureBox::twipsPerPixelX() const { return kTwipsPerInch / logicalDpiX(); }
double PictureBox::twipsPerPixelY() const { return kTwipsPerInch / logicalDpiY(); }

void PictureBox::fitImage() const {
    if (image_.size() == size()) return;
    // The painter draws on the old image's pixels, so it must end before image_ is replaced; the
    // next beginDrawing reopens it.
    if (painter_.isActive()) painter_.end();
    QImage resized(size(), QImage::Format_RGB32);
    // A zero-size widget gives a null image, and beginDrawing then returns nullptr.
    if (resized.isNull()) {
        image_ = QImage();
        return;
    }
    // Fonts are measured on the widget, so the image takes the widget's resolution.
    resized.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() * kInchesPerMeter)));
    resized.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() * kInchesPerMeter)));
    const Color back = state().backColor;
    resized.fill(QColor(back.r, back.g, back.b));
    if (!image_.isNull()) {
        QPainter copier(&resized);
        // Source mode copies the old pixels unchanged, so new room keeps the back colour.
        copier.setCompositionMode(QPainter::CompositionMode_Source);
        copier.drawImage(0, 0, image_);
    }
    image_ = std::move(resized);
}

QPainter* PictureBox::beginDrawing() {
    fitImage();
    if (image_.isNull()) return nullptr;
    if (!painter_.isActive() && !painter_.begin(&image_)) return nullptr;
    return &painter_;
}

std::optional<Color> PictureBox::pixel(int x, int y) const {
    fitImage();
    if (!image_.valid(x, y)) return std::nullopt;
    const QRgb p = image_.pixel(x, y);
    return rgb(qRed(p), qGreen(p), qBlue(p));
}

QImage PictureBox::snapshot() const {
    fitImage();
    return image_.copy();
}

void PictureBox::beginBoundedDrawing() { ++boundedDepth_; }

void PictureBox::endBoundedDrawing() {
    // Only the outermost end reports: depth 2 drops to 1 and returns, and an end at depth 0 does
    // nothing.
    if (boundedDepth_ == 0 || --boundedDepth_ > 0) return;
    const QRect area = bounded_;
    bounded_ = QRect();
    requestRepaint(area);
}

void PictureBox::drawn(const QRect& area) {
    if (boundedDepth_ > 0) {
        bounded_ |= area;
        return;
    }
    requestRepaint(area);
}

void PictureBox::requestRepaint(const QRect& area) {
    if (area.isEmpty()) return;
    // Resizing on each report keeps the bits matched to a widget resized since the last frame.
    pending_.resize(size());
    pending_.add(area);
    if (presentationRequested_) return;
    presentationRequested_ = true;
    FrameClock::instance().request(this, [this] { presentGathered(); });
}

void PictureBox::presentGathered() {
    // Cleared before presenting, so drawing from here on schedules the next frame.
    presentationRequested_ = false;
    const QRegion drawn = pending_.take();
    if (!drawn.isEmpty()) present(drawn);
}

void PictureBox::present(const QRegion& drawn) { update(drawn); }

void PictureBox::paintEvent(QPaintEvent* event) {
    fitImage();
    QPainter screen(this);
    for (const QRect& r : event->region()) screen.drawImage(r, image_, r);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    fitImage();
    QWidget::resizeEvent(event);
}

}  // namespace tessmoor

#include "common/ui/picture_box.h"

#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "common/ui/window_kit.h"

namespace tessmoor {

namespace {

constexpr double kInchesPerMeter = 1.0 / 0.0254;
// Beyond this many separate rectangles they are folded into the region, so gathering stays cheap.
constexpr std::size_t kMostPendingRepaints = 32;
// A display frame at 60 Hz, in milliseconds: the shortest time between two presentations.
constexpr qint64 kFrameMilliseconds = 16;

qint64 areaOf(const QRect& r) { return qint64{r.width()} * r.height(); }

// Repainting the bounding box of two rectangles (neither empty) costs no more than repainting
// both apart.
bool worthJoining(const QRect& a, const QRect& b) {
    const qint64 width = qint64{std::max(a.right(), b.right())} - std::min(a.left(), b.left()) + 1;
    const qint64 height = qint64{std::max(a.bottom(), b.bottom())} - std::min(a.top(), b.top()) + 1;
    return width * height <= areaOf(a) + areaOf(b);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), presentTimer_(new QTimer(this)) {
    // The image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    presentTimer_->setSingleShot(true);
    presentTimer_->setTimerType(Qt::PreciseTimer);
    connect(presentTimer_, &QTimer::timeout, this, &PictureBox::presentGathered);
}

PictureBox::~PictureBox() {
    releaseScratch();
    if (painter_.isActive()) painter_.end();
}

double PictureBox::twipsPerPixelX() const { return kTwipsPerInch / logicalDpiX(); }
double PictureBox::twipsPerPixelY() const { return kTwipsPerInch / logicalDpiY(); }

void PictureBox::fitImage() const {
    if (image_.size() == size()) return;
    if (painter_.isActive()) painter_.end();
    QImage resized(size(), QImage::Format_RGB32);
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

void PictureBox::requestRepaint(const QRect& area) {
    if (area.isEmpty()) return;
    QRect joined = area;
    for (std::size_t i = 0; i < pendingRepaints_.size();) {
        if (!worthJoining(pendingRepaints_[i], joined)) {
            ++i;
            continue;
        }
        joined |= pendingRepaints_[i];
        pendingRepaints_[i] = pendingRepaints_.back();
        pendingRepaints_.pop_back();
        // The larger rectangle may now join one passed over.
        i = 0;
    }
    if (pendingRepaints_.size() >= kMostPendingRepaints) {
        for (const QRect& r : pendingRepaints_) pendingRegion_ += r;
        pendingRepaints_.clear();
    }
    pendingRepaints_.push_back(joined);
    schedulePresentation();
}

void PictureBox::schedulePresentation() {
    if (presentTimer_->isActive()) return;
    const qint64 waited = sincePresented_.isValid() ? sincePresented_.elapsed() : kFrameMilliseconds;
    presentTimer_->start(static_cast<int>(std::max<qint64>(0, kFrameMilliseconds - waited)));
}

void PictureBox::presentGathered() {
    QRegion drawn = std::move(pendingRegion_);
    pendingRegion_ = QRegion();
    for (const QRect& r : pendingRepaints_) drawn += r;
    pendingRepaints_.clear();
    sincePresented_.start();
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

/*
 * Records drawing calls instead of painting them, then plays them onto a printer sheet. Each call
 * becomes an Op that points into shared flat arrays of points, draw states, texts and clip boxes,
 * and pageStarts_ marks the op at which each new page begins. beginFigure, keepFigure and
 * dropFigure bracket one figure, so a figure can be taken off again by cutting every array back to
 * its earlier size. Text is measured on the device canvas and converted from its pixels to the
 * sheet's own pixel size. drawOnto replays everything and scales to the target printer when its
 * resolution differs.
 */
#include "common/ui/print_dialog_sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "common/ui/printer_sheet.h"

namespace tessmoor {

DeferredSheet::DeferredSheet(Canvas& device, double twipsPerPixelX, double twipsPerPixelY)
    : device_(device), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

int DeferredSheet::pixelWidth() const {
    // Device pixels are converted to sheet pixels through their twip sizes: a 4800-pixel device at
    // 3 twips per pixel on a sheet of 15 twips per pixel gives 4800 * 3 / 15 = 960.
    return static_cast<int>(device_.pixelWidth() * device_.twipsPerPixelX() / twipsPerPixelX_);
}

int DeferredSheet::pixelHeight() const {
    return static_cast<int>(device_.pixelHeight() * device_.twipsPerPixelY() / twipsPerPixelY_);
}

void DeferredSheet::beginFigure() {
    // Stores the current length of every array, so that dropFigure can cut each one back to this
    // point.
    figureStart_ = Mark{ops_.size(), points_.size(), states_.size(), texts_.size(), clips_.size(), pageStarts_.size()};
}

void DeferredSheet::keepFigure() {
    figureStart_.reset();
    clip_.reset();
}

void DeferredSheet::dropFigure() {
    // The clip is cleared even when no figure was begun.
    clip_.reset();
    if (!figureStart_) return;
    // Entries added after the mark are removed, including new draw states and clips; ops left
    // standing only refer to entries that lie before the mark.
    ops_.resize(figureStart_->ops);
    points_.resize(figureStart_->points);
    states_.resize(figureStart_->states);
    texts_.resize(figureStart_->texts);
    clips_.resize(figureStart_->clips);
    pageStarts_.resize(figureStart_->pages);
    figureStart_.reset();
}

// Stores the index of the next op to be recorded; drawOnto starts a new page just before that op.
void DeferredSheet::newPage() { pageStarts_.push_back(ops_.size()); }

void DeferredSheet::clearAll() {
    ops_.clear();
    points_.clear();
    states_.clear();
    texts_.clear();
    clips_.clear();
    pageStarts_.clear();
    clip_.reset();
    figureStart_.reset();
}

void DeferredSheet::clipTo(std::optional<PixelBox> box) {
    clip_ = box;
    // Clearing the clip adds no entry, and every box set adds a new one, even a repeated box;
    // later ops refer to the last entry.
    if (box) clips_.push_back(*box);
}

// Tests the points' bounding box, widened by reach, against the clip. For a line from (10,5) to
// (20,5) with reach 1.5 and a clip whose Left is 25, 20 + 1.5 < 25, so the line is skipped. With
// no clip, or with no points, the op is recorded.
bool DeferredSheet::clippedAway(std::span<const CanvasPoint> points, double reach) const {
    if (!clip_ || points.empty()) return false;
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const CanvasPoint& p : points) {
        // A coordinate that is not a number draws nothing anyway.
        if (std::isnan(p.x) || std::isnan(p.y)) return true;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return right + reach < clip_->Left || left - reach > clip_->Right || bottom + reach < clip_->Top ||
           top - reach > clip_->Bottom;
}

DeferredSheet::Op& DeferredSheet::add(OpKind kind, Color color, std::span<const CanvasPoint> points) {
    // A draw state is appended only when it differs from the last one stored, so a run of ops
    // drawn with the same settings shares a single entry.
    if (states_.empty() || !(states_.back() == state())) states_.push_back(state());
    Op op;
    op.kind = kind;
    op.state = static_cast<std::uint32_t>(states_.size() - 1);
    op.color = color;
    op.firstPoint = static_cast<std::uint32_t>(points_.size());
    op.pointCount = static_cast<std::uint32_t>(points.size());
    // Without an active clip, the op's clip field keeps its default value.
    if (clip_) op.clip = static_cast<std::uint32_t>(clips_.size() - 1);
    points_.insert(points_.end(), points.begin(), points.end());
    ops_.push_back(op);
    return ops_.back();
}

void DeferredSheet::paintLine(CanvasPoint from, CanvasPoint to, Color color) {
    const CanvasPoint ends[2] = {from, to};
    if (clippedAway(ends, penReach())) return;
    add(OpKind::line, color, ends);
}

void DeferredSheet::paintPolyline(std::span<const CanvasPoint> points, Color color) {
    if (clippedAway(points, penReach())) return;
    add(OpKind::polyline, color, points);
}

void DeferredSheet::paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) {
    const CanvasPoint corners[2] = {corner1, corner2};
    if (clippedAway(corners, penReach())) return;
    add(OpKind::box, color, corners).boxFill = fill;
}

void DeferredSheet::paintCircle(CanvasPoint centre, double radius, Color color) {
    // The radius is taken as an absolute value, so a negative radius still widens the reach.
    if (clippedAway({&centre, 1}, std::abs(radius) + penReach())) return;
    add(OpKind::circle, color, {&centre, 1}).radius = radius;
}

void DeferredSheet::paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                             Color color) {
    if (clippedAway({&centre, 1}, std::abs(radius) + penReach())) return;
    Op& op = add(OpKind::arc, color, {&centre, 1});
    op.radius = radius;
    op.startAngle = startAngle;
    op.endAngle = endAngle;
}

void DeferredSheet::paintPoint(CanvasPoint at, Color color) {
    if (clippedAway({&at, 1}, penReach())) return;
    add(OpKind::point, color, {&at, 1});
}

void DeferredSheet::paintText(CanvasPoint topLeft, std::string_view text) {
    // Text is skipped only when its whole measured box lies outside the clip; no pen reach is
    // added.
    if (clip_) {
        const CanvasPoint corners[2] = {
            topLeft, {topLeft.x + textPixelWidth(text), topLeft.y + textPixelHeight(text)}};
        if (clippedAway(corners, 0)) return;
    }
    // Text is recorded with the current foreground colour, because paintText takes no colour of
    // its own.
    Op& op = add(OpKind::text, state().foreColor, {&topLeft, 1});
    op.text = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
}

// Sheet pixels per device pixel of the measuring printer.
double DeferredSheet::measureScale() const { return device_.twipsPerPixelX() / twipsPerPixelX_; }

// The device is switched to pixel scale, and its width is converted to sheet pixels: 100 device
// pixels at 3 twips per pixel on a 15-twip sheet give 20.
double DeferredSheet::textPixelWidth(std::string_view text) const {
    device_.setScalePixels();
    device_.setFont(state().font);
    return device_.textWidth(text) * measureScale();
}

double DeferredSheet::textPixelHeight(std::string_view text) const { return textHeightIn(state().font, text); }

double DeferredSheet::textHeightIn(const FontChoice& font, std::string_view text) const {
    device_.setScalePixels();
    device_.setFont(font);
    return device_.textHeight(text) * device_.twipsPerPixelY() / twipsPerPixelY_;
}

// Returns the lowest y that the recorded ink reaches, across every page, or nothing when the sheet
// holds no ops.
std::optional<double> DeferredSheet::lowestPixel() const {
    std::optional<double> lowest;
    const auto reach = [&lowest](double y) {
        if (!lowest || y > *lowest) lowest = y;
    };
    for (const Op& op : ops_) {
        const DrawState& s = states_[op.state];
        const std::span<const CanvasPoint> points(points_.data() + op.firstPoint, op.pointCount);
        const double pen = s.penWidth / 2.0;
        switch (op.kind) {
        case OpKind::text: reach(points[0].y + textHeightIn(s.font, texts_[op.text])); break;
        case OpKind::circle:
        case OpKind::arc: reach(points[0].y + std::abs(op.radius) + pen); break;
        // A point is given the full pen width below it, while lines and curves get half.
        case OpKind::point: reach(points[0].y + s.penWidth); break;
        case OpKind::line:
        case OpKind::polyline:
        case OpKind::box:
            for (const CanvasPoint& p : points) reach(p.y + pen);
            break;
        case OpKind::clear: break;
        }
    }
    return lowest;
}

void DeferredSheet::applyState(Canvas& target, const DrawState& s) const {
    target.setForeColor(s.foreColor);
    target.setBackColor(s.backColor);
    target.setFillColor(s.fillColor);
    target.setFillStyle(s.fillStyle);
    target.setPenWidth(s.penWidth);
    target.setPenStyle(s.penStyle);
    // Replay always uses copy mode, whatever mode was in effect when the op was recorded.
    target.setDrawMode(DrawMode::copy);
    target.setFont(s.font);
}

void DeferredSheet::drawOnto(PrinterSheet& target) const {
    // At an equal resolution the sheet's pixels are used directly. Otherwise the user scale
    // spreads the sheet's pixel extent over the target: 9600 pixels at 1.5 twips per pixel for a
    // 15-twip sheet gives a width of 960.
    const bool sameResolution = std::abs(target.twipsPerPixelX() - twipsPerPixelX_) < 1e-9 &&
                                std::abs(target.twipsPerPixelY() - twipsPerPixelY_) < 1e-9;
    if (sameResolution) {
        target.setScalePixels();
    } else {
        target.setUserScale(0, 0, target.pixelWidth() * target.twipsPerPixelX() / twipsPerPixelX_,
                            target.pixelHeight() * target.twipsPerPixelY() / twipsPerPixelY_);
    }
    // Both start values differ from any real index, so the first op always applies its state; its
    // clip is set only when it has one.
    std::uint32_t applied = UINT32_MAX;
    std::uint32_t appliedClip = kNoClip;
    std::vector<CanvasPoint> chain;
    auto nextPage = pageStarts_.begin();
    const auto pageStartsAt = [&](std::size_t i) { return nextPage != pageStarts_.end() && *nextPage == i; };
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        // A loop is used because several page starts can share one index when pages were begun
        // with nothing drawn between them.
        while (pageStartsAt(i)) {
            target.newPage();
            ++nextPage;
        }
        const Op& op = ops_[i];
        if (op.state != applied) {
            applyState(target, states_[op.state]);
            applied = op.state;
        }
        if (op.clip != appliedClip) {
            target.clipTo(deviceClip(target, op.clip));
            appliedClip = op.clip;
        }
        const CanvasPoint* p = points_.data() + op.firstPoint;
        switch (op.kind) {
        case OpKind::line: {
            // Consecutive lines with the same state, clip and colour, each starting where the last
            // one ended, are joined into one polyline, and the chain stops at a page start. For
            // example, (0,0)-(5,0) followed by (5,0)-(5,5) becomes a three-point polyline.
            chain.assign({p[0], p[1]});
            while (i + 1 < ops_.size() && !pageStartsAt(i + 1)) {
                const Op& next = ops_[i + 1];
                if (next.kind != OpKind::line || next.state != op.state || next.clip != op.clip ||
                    !(next.color == op.color) ||
                    !(points_[next.firstPoint] == chain.back()))
                    break;
                chain.push_back(points_[next.firstPoint + 1]);
                ++i;
            }
            if (chain.size() == 2) {
                target.line(chain[0].x, chain[0].y, chain[1].x, chain[1].y, op.color);
            } else {
                target.polyline(chain, op.color);
            }
            break;
        }
        case OpKind::polyline: target.polyline({p, op.pointCount}, op.color); break;
        case OpKind::box: target.box(p[0].x, p[0].y, p[1].x, p[1].y, op.boxFill, op.color); break;
        case OpKind::circle: target.circle(p[0].x, p[0].y, op.radius, op.color); break;
        case OpKind::arc: target.arc(p[0].x, p[0].y, op.radius, op.startAngle, op.endAngle, op.color); break;
        case OpKind::point: target.point(p[0].x, p[0].y, op.color); break;
        case OpKind::text:
            target.setCurrentPosition(p[0].x, p[0].y);
            target.print(texts_[op.text], TextEnd::sameLine);
            break;
        case OpKind::clear: break;
        }
    }
    // The clip is lifted after the replay, so later drawing on the target is not confined to the
    // last figure's box.
    target.clipTo(std::nullopt);
}

// A pixel's ink reaches half a pixel beyond its centre, so the clip's edge pixels print whole.
std::optional<QRectF> DeferredSheet::deviceClip(const Canvas& target, std::uint32_t clip) const {
    // The sheet-pixel box is converted to target pixels, and normalising keeps its corners ordered
    // even if the mapping flips an axis.
    if (clip == kNoClip) return std::nullopt;
    const PixelBox& box = clips_[clip];
    const CanvasPoint topLeft = target.toPixels(box.Left - 0.5, box.Top - 0.5);
    const CanvasPoint bottomRight = target.toPixels(box.Right + 0.5, box.Bottom + 0.5);
    return QRectF(QPointF(topLeft.x, topLeft.y), QPointF(bottomRight.x, bottomRight.y)).normalized();
}

// How far beyond its points the current pen reaches, pixels.
double DeferredSheet::penReach() const { return state().penWidth / 2.0 + 1; }

}  // namespace tessmoor

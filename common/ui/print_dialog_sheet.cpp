#include "common/ui/print_dialog_sheet.h"

#include <cmath>

namespace tessmoor {

DeferredSheet::DeferredSheet(Canvas& device, double twipsPerPixelX, double twipsPerPixelY)
    : device_(device), twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY) {}

int DeferredSheet::pixelWidth() const {
    return static_cast<int>(device_.pixelWidth() * device_.twipsPerPixelX() / twipsPerPixelX_);
}

int DeferredSheet::pixelHeight() const {
    return static_cast<int>(device_.pixelHeight() * device_.twipsPerPixelY() / twipsPerPixelY_);
}

void DeferredSheet::beginFigure() {
    figureStart_ = Mark{ops_.size(), points_.size(), states_.size(), texts_.size()};
}

void DeferredSheet::keepFigure() { figureStart_.reset(); }

void DeferredSheet::dropFigure() {
    if (!figureStart_) return;
    ops_.resize(figureStart_->ops);
    points_.resize(figureStart_->points);
    states_.resize(figureStart_->states);
    texts_.resize(figureStart_->texts);
    figureStart_.reset();
}

void DeferredSheet::clearAll() {
    ops_.clear();
    points_.clear();
    states_.clear();
    texts_.clear();
    figureStart_.reset();
}

DeferredSheet::Op& DeferredSheet::add(OpKind kind, Color color, std::span<const CanvasPoint> points) {
    if (states_.empty() || !(states_.back() == state())) states_.push_back(state());
    Op op;
    op.kind = kind;
    op.state = static_cast<std::uint32_t>(states_.size() - 1);
    op.color = color;
    op.firstPoint = static_cast<std::uint32_t>(points_.size());
    op.pointCount = static_cast<std::uint32_t>(points.size());
    points_.insert(points_.end(), points.begin(), points.end());
    ops_.push_back(op);
    return ops_.back();
}

void DeferredSheet::paintLine(CanvasPoint from, CanvasPoint to, Color color) {
    const CanvasPoint ends[2] = {from, to};
    add(OpKind::line, color, ends);
}

void DeferredSheet::paintPolyline(std::span<const CanvasPoint> points, Color color) {
    add(OpKind::polyline, color, points);
}

void DeferredSheet::paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) {
    const CanvasPoint corners[2] = {corner1, corner2};
    add(OpKind::box, color, corners).boxFill = fill;
}

void DeferredSheet::paintCircle(CanvasPoint centre, double radius, Color color) {
    add(OpKind::circle, color, {&centre, 1}).radius = radius;
}

void DeferredSheet::paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                             Color color) {
    Op& op = add(OpKind::arc, color, {&centre, 1});
    op.radius = radius;
    op.startAngle = startAngle;
    op.endAngle = endAngle;
}

void DeferredSheet::paintPoint(CanvasPoint at, Color color) { add(OpKind::point, color, {&at, 1}); }

void DeferredSheet::paintText(CanvasPoint topLeft, std::string_view text) {
    Op& op = add(OpKind::text, state().foreColor, {&topLeft, 1});
    op.text = static_cast<std::uint32_t>(texts_.size());
    texts_.emplace_back(text);
}

// Sheet pixels per device pixel of the measuring printer.
double DeferredSheet::measureScale() const { return device_.twipsPerPixelX() / twipsPerPixelX_; }

double DeferredSheet::textPixelWidth(std::string_view text) const {
    device_.setScalePixels();
    device_.setFont(state().font);
    return device_.textWidth(text) * measureScale();
}

double DeferredSheet::textPixelHeight(std::string_view text) const {
    device_.setScalePixels();
    device_.setFont(state().font);
    return device_.textHeight(text) * device_.twipsPerPixelY() / twipsPerPixelY_;
}

void DeferredSheet::applyState(Canvas& target, const DrawState& s) const {
    target.setForeColor(s.foreColor);
    target.setBackColor(s.backColor);
    target.setFillColor(s.fillColor);
    target.setFillStyle(s.fillStyle);
    target.setPenWidth(s.penWidth);
    target.setPenStyle(s.penStyle);
    target.setDrawMode(DrawMode::copy);
    target.setFont(s.font);
}

void DeferredSheet::drawOnto(Canvas& target) const {
    const bool sameResolution = std::abs(target.twipsPerPixelX() - twipsPerPixelX_) < 1e-9 &&
                                std::abs(target.twipsPerPixelY() - twipsPerPixelY_) < 1e-9;
    if (sameResolution) {
        target.setScalePixels();
    } else {
        target.setUserScale(0, 0, target.pixelWidth() * target.twipsPerPixelX() / twipsPerPixelX_,
                            target.pixelHeight() * target.twipsPerPixelY() / twipsPerPixelY_);
    }
    std::uint32_t applied = UINT32_MAX;
    std::vector<CanvasPoint> chain;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        if (op.state != applied) {
            applyState(target, states_[op.state]);
            applied = op.state;
        }
        const CanvasPoint* p = points_.data() + op.firstPoint;
        switch (op.kind) {
        case OpKind::line: {
            chain.assign({p[0], p[1]});
            while (i + 1 < ops_.size()) {
                const Op& next = ops_[i + 1];
                if (next.kind != OpKind::line || next.state != op.state || !(next.color == op.color) ||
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
}

}  // namespace tessmoor

/*
 * Draws the print replay's figure on a page: ticks arrive through PageSink, which maps each body
 * to page pixels and extends its trace, and PrintScene draws axes, conics and markers before and
 * after the replay. FitScaleAndOrigin and StartAtTimeZero must run before any tick so geometry_
 * and the point arrays hold one entry per body. current_ and previous_ keep each body's page point
 * at the latest and preceding map; a trace segment joins them. Traces are buffered per body as
 * kept points plus an undecided tail and are flushed before anything else is drawn. A merge
 * removes the lost body's index from every per-body array so indices stay aligned with the
 * record's.
 */
#include "planetsystem/draw/replay_figure.h"

#include <algorithm>
#include <cmath>

namespace planetsystem {

namespace {

// Whether the line from `from` to the tail's last point passes within half a device pixel of
// every point of the tail before it (and the tail is short enough to test each tick).
bool TailFitsChord(tessmoor::CanvasPoint from, const std::vector<tessmoor::CanvasPoint>& tail) {
    // Past 64 points the tail always fails, forcing a kept point, which bounds the cost of the
    // per-tick scan.
    constexpr std::size_t kLongestTail = 64;
    constexpr double kTolerance = 0.5;
    if (tail.size() > kLongestTail) return false;
    const tessmoor::CanvasPoint to = tail.back();
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    for (std::size_t k = 0; k + 1 < tail.size(); ++k) {
        const double px = tail[k].x - from.x, py = tail[k].y - from.y;
        // Perpendicular distance from the chord via the cross product over its length; a
        // zero-length chord falls back to the straight distance from `from`.
        const double off = length > 0 ? std::fabs(px * dy - py * dx) / length : std::hypot(px, py);
        // A point behind either end would be cut off the line altogether.
        const double along = px * dx + py * dy;
        // The projection must lie in 0..length^2: with a chord 10 pixels long, along has to stay
        // within 0..100.
        if (off >= kTolerance || along < 0 || along > length * length) return false;
    }
    return true;
}

}  // namespace

void ReplayFigure::FitScaleAndOrigin(const FigureBox& box) {
    std::vector<BodySize> bodies;
    // Bodies 0 through PlanetCount, the star first as the free function expects.
    for (int i = 0; i <= s_.PlanetCount; ++i) bodies.push_back({s_.BodyMass[i], s_.BodyRadius[i]});
    // The three ViewNormScale entries fill Scale, OriginX and OriginY in that order.
    geometry_ = planetsystem::FitScaleAndOrigin(
        box, {s_.ViewNormScale[0], s_.ViewNormScale[1], s_.ViewNormScale[2]}, bodies);
}

void ReplayFigure::StartAtTimeZero() {
    geoOriginFell_ = false;
    pendingTrace_.clear();
    pendingWidth_.clear();
    pendingTail_.clear();
    // Both point arrays restart at one default entry per body before any mapping.
    current_.assign(static_cast<std::size_t>(s_.PlanetCount) + 1, {});
    previous_ = current_;
    // Mapping twice puts the time-zero positions in both previous_ and current_, so the first
    // tick's segment starts at the true start rather than at a default point.
    MapBodiesToPage();
    MapBodiesToPage();
}

PagePoint ReplayFigure::FramePoint(int i) const {
    const PhasePoint& b = s_.BodyState[i];
    double x = b.x, y = b.y;
    // Heliocentric subtracts the star's position, geocentric the stored origin; any other frame
    // draws raw coordinates.
    if (frameMode_ == frame::Helio) {
        x -= s_.BodyState[0].x;
        y -= s_.BodyState[0].y;
    } else if (frameMode_ == frame::Geo) {
        x -= geoOrigin_.x;
        y -= geoOrigin_.y;
    }
    // y is subtracted because page y runs downwards.
    return {geometry_.ReplayOriginX + x * geometry_.ReplayScale, geometry_.ReplayOriginY - y * geometry_.ReplayScale};
}

void ReplayFigure::MapBodiesToPage() {
    // Follows planet 1 at every map until a merge removes it, then stays at its last mapped state;
    // with no planets the origin is zero.
    if (!geoOriginFell_) geoOrigin_ = s_.PlanetCount >= 1 ? s_.BodyState[1] : tessmoor::PhasePoint{};
    const std::size_t n = static_cast<std::size_t>(s_.PlanetCount) + 1;
    current_.resize(n);
    previous_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // previous_ takes the old page point before current_ is overwritten; the resizes above
        // keep both arrays the length of the current body count.
        previous_[i] = current_[i];
        current_[i] = FramePoint(static_cast<int>(i));
    }
}

void ReplayFigure::PrintScene(tessmoor::Canvas& page, std::int32_t lineWidth) {
    // Pending traces go down first so the axes, conics and markers drawn after them lie on top.
    FlushTraces(page);
    const ReplayGeometry& g = geometry_;
    page.setScalePixels();
    page.setDrawMode(tessmoor::DrawMode::copy);
    page.setPenWidth(1);
    page.setPenStyle(tessmoor::PenStyle::solid);
    page.setForeColor(tessmoor::colors::black);
    page.setFillStyle(tessmoor::FillStyle::transparent);
    page.line(g.Box.Left, g.ReplayOriginY, g.Box.Left + g.Box.Width, g.ReplayOriginY);
    page.line(g.ReplayOriginX, g.Box.Top, g.ReplayOriginX, g.Box.Top + g.Box.Height);
    // No conics in the geocentric frame.
    if (IsSet(s_.OsculOrbitsFlag) && frameMode_ != frame::Geo) {
        const PhasePoint& star = s_.BodyState[0];
        const double m0 = s_.BodyMass[0];
        for (int i = 1; i <= s_.PlanetCount; ++i) {
            const PhasePoint& b = s_.BodyState[i];
            const double m = s_.BodyMass[i];
            if (frameMode_ == frame::Center) {
                // Centre frame: positions as they stand, velocities scaled by (1 + m/m0) /
                // sqrt(m0); m0 = 1, m = 0.001 gives 1.001.
                const double factor = (1 + m / m0) / std::sqrt(m0);
                PrintOsculatingOrbit(page, g, g.ReplayOriginX, g.ReplayOriginY, b.x, b.y, b.vx * factor, b.vy * factor);
            } else {
                // Otherwise position and velocity relative to the star, velocity divided by
                // sqrt(m0 + m).
                const double divisor = std::sqrt(m0 + m);
                PrintOsculatingOrbit(page, g, g.ReplayOriginX, g.ReplayOriginY, b.x - star.x, b.y - star.y,
                                     (b.vx - star.vx) / divisor, (b.vy - star.vy) / divisor);
            }
        }
    }
    page.setForeColor(tessmoor::colors::black);
    // k = 2 adds the r0 - 2 and r0 + 1 circles to the star.
    PrintStarSymbol(page, g, current_[0].x, current_[0].y, 2);
    page.setPenWidth(1);
    page.setFillStyle(tessmoor::FillStyle::transparent);
    for (int i = 1; i <= s_.PlanetCount; ++i) {
        const PagePoint p = current_[static_cast<std::size_t>(i)];
        const double r = g.ReplayMarkerRadius[static_cast<std::size_t>(i)];
        page.circle(p.x, p.y, r);
        // The inner ring is drawn only when lineWidth is positive.
        if (lineWidth > 0) page.circle(p.x, p.y, r - 2);
    }
}

void ReplayFigure::DrawTraces(tessmoor::Canvas& page, std::int32_t lineWidth) {
    const std::size_t n = static_cast<std::size_t>(s_.PlanetCount) + 1;
    // The pending arrays only grow here; RemoveBody shrinks them at a merge.
    if (pendingTrace_.size() < n) {
        pendingTrace_.resize(n);
        pendingWidth_.resize(n, 0);
        pendingTail_.resize(n);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The star sits fixed at the heliocentric origin and planet 1 at the geocentric one, so
        // neither leaves a trace there.
        if (i == 0 && frameMode_ == frame::Helio) continue;
        if (i == 1 && frameMode_ == frame::Geo) continue;
        int width = lineWidth;
        // The star and planets from index 2 with at least half the star's mass draw one wider;
        // lineWidth 2 gives them 3, and lineWidth 0 gives every body 1 after the max.
        if (i == 0 || (i >= 2 && s_.BodyMass[i] >= 0.5 * s_.BodyMass[0])) width = lineWidth + 1;
        width = std::max(1, width);
        const PagePoint a = previous_[i];
        const PagePoint b = current_[i];
        std::vector<tessmoor::CanvasPoint>& trace = pendingTrace_[i];
        std::vector<tessmoor::CanvasPoint>& tail = pendingTail_[i];
        // The buffered trace ends at the tail's last point when there is one, else at the last
        // kept point.
        const tessmoor::CanvasPoint end = tail.empty() ? (trace.empty() ? tessmoor::CanvasPoint{} : trace.back()) : tail.back();
        // A segment extends the buffer only if it starts where the buffer ends and keeps its
        // width; a jump or width change flushes and restarts it.
        const bool continues = !trace.empty() && end == tessmoor::CanvasPoint{a.x, a.y} && pendingWidth_[i] == width;
        if (!continues) FlushTrace(page, i);
        if (trace.empty()) trace.push_back({a.x, a.y});
        tail.push_back({b.x, b.y});
        // When the chord no longer covers the tail, the tail's second-to-last point, the last that
        // did fit, becomes kept and the tail shrinks to the newest point.
        if (!TailFitsChord(trace.back(), tail)) {
            trace.push_back(tail[tail.size() - 2]);
            tail.erase(tail.begin(), tail.end() - 1);
        }
        pendingWidth_[i] = width;
    }
}

void ReplayFigure::FlushTrace(tessmoor::Canvas& page, std::size_t i) {
    std::vector<tessmoor::CanvasPoint>& trace = pendingTrace_[i];
    std::vector<tessmoor::CanvasPoint>& tail = pendingTail_[i];
    // The tail's last point is the trace's true end, so it joins the polyline before drawing.
    if (!trace.empty() && !tail.empty()) trace.push_back(tail.back());
    tail.clear();
    // A single point draws nothing.
    if (trace.size() >= 2) {
        page.setForeColor(tessmoor::colors::black);
        page.setPenWidth(pendingWidth_[i]);
        page.polyline(trace);
    }
    trace.clear();
}

void ReplayFigure::FlushTraces(tessmoor::Canvas& page) {
    for (std::size_t i = 0; i < pendingTrace_.size(); ++i) FlushTrace(page, i);
}

void ReplayFigure::DrawMergeStart(tessmoor::Canvas& page) {
    FlushTraces(page);
    // CollisionLow and CollisionHigh name the two merging bodies; the body at CollisionHigh is
    // later dropped by RemoveBody.
    const int l = s_.CollisionLow;
    const int h = s_.CollisionHigh;
    auto& radius = geometry_.ReplayMarkerRadius;
    page.setPenWidth(1);
    const PagePoint hc = current_[static_cast<std::size_t>(h)];
    page.circle(hc.x, hc.y, radius[static_cast<std::size_t>(h)] - 2);
    // A lighter survivor takes the removed body's marker size.
    if (s_.BodyMass[l] < s_.BodyMass[h]) radius[static_cast<std::size_t>(l)] = radius[static_cast<std::size_t>(h)];
}

void ReplayFigure::RemoveBody(int h) {
    auto& radius = geometry_.ReplayMarkerRadius;
    radius.erase(radius.begin() + h);
    // Pending arrays are erased only when they reach index h, as DrawTraces may not have grown
    // them yet.
    if (pendingTrace_.size() > static_cast<std::size_t>(h)) {
        pendingTrace_.erase(pendingTrace_.begin() + h);
        pendingWidth_.erase(pendingWidth_.begin() + h);
        pendingTail_.erase(pendingTail_.begin() + h);
    }
    current_.erase(current_.begin() + h);
    previous_.erase(previous_.begin() + h);
}

void ReplayFigure::PrintMarks(tessmoor::Canvas& page) {
    // Flushes before remapping so the trace buffers end at the positions already drawn.
    FlushTraces(page);
    MapBodiesToPage();
    page.setPenWidth(1);
    for (int i = 0; i <= s_.PlanetCount; ++i) {
        const PagePoint p = current_[static_cast<std::size_t>(i)];
        const double r = geometry_.ReplayMarkerRadius[static_cast<std::size_t>(i)];
        page.circle(p.x, p.y, r);
        // Two rings per body, radius r and r - 2, mark the moment.
        page.circle(p.x, p.y, r - 2);
    }
}

PlanetarySink& ReplayFigure::Drawing(tessmoor::Canvas& page, std::int32_t lineWidth) {
    // The sink keeps a pointer to `page`, so the page must outlive the replay calls made through
    // it.
    sink_.page = &page;
    sink_.lineWidth = lineWidth;
    return sink_;
}

void ReplayFigure::PageSink::Moved() {
    figure_.MapBodiesToPage();
    figure_.DrawTraces(*page, lineWidth);
}

void ReplayFigure::PageSink::Touched() {
    figure_.MapBodiesToPage();
    figure_.DrawTraces(*page, lineWidth);
    // The beep rings only with the sounds flag on and a callback set; the merge rings follow it.
    if (IsSet(figure_.s_.SoundsFlag) && figure_.beep_) figure_.beep_();
    figure_.DrawMergeStart(*page);
}

void ReplayFigure::PageSink::Merged(const MergeOutcome& outcome) {
    // When planet 1 is removed, the geocentric origin stays where it was last mapped.
    if (outcome.high == 1) figure_.geoOriginFell_ = true;
    figure_.RemoveBody(outcome.high);
}

void ReplayFigure::PageSink::TimeMark() {
    if (figure_.s_.MarksStyle != 0) figure_.PrintMarks(*page);
}

}  // namespace planetsystem

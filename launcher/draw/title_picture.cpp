/*
 * Lays out the title picture once, then draws it: the backdrop and the velocity arrow at the
 * start, and the trails once per frame. Every function maps model coordinates, with y up, to
 * pixels, with y down, through StarX, StarY and Scale. ResetTitleTrails must fill the trails
 * before DrawTitleVelocityArrow, which starts from the newest ellipse entry, and before the first
 * DrawTitleTrails, whose strokes read entries up to 19 frames back.
 */
#include "launcher/draw/title_picture.h"
#include "launcher/draw/launcher_colors.h"

#include "common/core/numbers.h"
#include "common/core/uniform_random.h"

#include <cmath>

namespace zentaro {

namespace {

using tessmoor::Color;
using tessmoor::roundToInt16;


int RandomComponent(tessmoor::UniformRandom& random) {
    return roundToInt16(255 * random.next());
}

// Takes five values from `random` for each dot, in the order x, y, red, green, blue; changing that
// order or count moves every later dot.
void DrawStarDot(tessmoor::Canvas& canvas, tessmoor::UniformRandom& random, const TitlePicture& p, int width) {
    const double x = p.Width * random.next();
    const double y = p.Height * random.next();
    const int red = RandomComponent(random);
    const int green = RandomComponent(random);
    const int blue = RandomComponent(random);
    canvas.setPenWidth(width);
    canvas.point(x, y, Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                             static_cast<std::uint8_t>(blue)});
}

void Segment(tessmoor::Canvas& canvas, float x1, float y1, float x2, float y2, Color color) {
    canvas.line(x1, y1, x2, y2, color);
}

}  // namespace

TitlePicture LayOutTitlePicture(const TitleAnimation& a, int width, int height) {
    TitlePicture p;
    p.Width = roundToInt16(width);
    p.Height = roundToInt16(height);
    const float semiMajor = a.SemiMajor;
    const float semiMinor = a.SemiMinor;
    // Fits the ellipse's width 2a to 80 % of the width, or fits its height 2b to 80 % of the
    // height if that is tighter. For 400 x 200 pixels with a = 1.5 and b = 1, the width gives
    // 106.7, but 106.7 > 80, so Scale = 80.
    p.Scale = static_cast<float>(0.4 * p.Width / semiMajor);
    if (semiMinor * p.Scale > static_cast<float>(0.4 * p.Height)) p.Scale = static_cast<float>(0.4 * p.Height / semiMinor);
    // The star is the ellipse's left focus; its centre lies a - 1 to the right of the star.
    p.StarY = roundToInt16(p.Height / 2.0);
    p.StarX = roundToInt16(p.Width / 2.0 - (semiMajor - 1.0) * p.Scale);
    // At a speed of TitleSpeed the arrow is 45 % of the height long, its head is 9 % of the
    // height, and the head's half width is a third of that.
    p.ArrowScale = static_cast<float>(0.45 * p.Height / a.TitleSpeed);
    p.ArrowHeadLength = roundToInt16(0.2 * a.TitleSpeed * p.ArrowScale);
    p.ArrowHalfWidth = roundToInt16(p.ArrowHeadLength / 3.0);
    p.StarRadius = roundToInt16(0.5 * p.Scale);
    return p;
}

void DrawTitleBackdrop(tessmoor::Canvas& canvas, const TitlePicture& p) {
    canvas.setScalePixels();
    canvas.setDrawMode(tessmoor::DrawMode::copy);
    canvas.setBackColor(palette::black);
    canvas.clear();
    // Never seeded: the same dots at every start.
    tessmoor::UniformRandom random;
    for (int pass = 0; pass < 21; ++pass) {
        DrawStarDot(canvas, random, p, 2);
        DrawStarDot(canvas, random, p, 1);
    }
    canvas.setPenWidth(1);
    canvas.setFillStyle(tessmoor::FillStyle::solid);
    canvas.setFillColor(palette::orange);
    canvas.circle(p.StarX, p.StarY, p.StarRadius, palette::white);
    canvas.setFillStyle(tessmoor::FillStyle::transparent);
    canvas.line(p.StarX, 0, p.StarX, p.Height, palette::grey);
    canvas.line(0, p.StarY, p.Width, p.StarY, palette::grey);
}

void ResetTitleTrails(TitlePicture& p, const TitleAnimation& a) {
    const float ellipseX = static_cast<float>(p.StarX + p.Scale * a.Planet.x);
    const float ellipseY = static_cast<float>(p.StarY - p.Scale * a.Planet.y);
    // The circling body sits kCircleRadius units from the star, at angle Phase measured clockwise
    // from straight up: above the star at Phase 0, to its right at π/2.
    const float circleX = static_cast<float>(p.StarX + kCircleRadius * p.Scale * std::sin(a.Phase));
    const float circleY = static_cast<float>(p.StarY - kCircleRadius * p.Scale * std::cos(a.Phase));
    // Every entry takes the same point, so the first frames draw zero-length segments and no
    // strokes from stale positions.
    p.EllipseTrailX.fill(ellipseX);
    p.EllipseTrailY.fill(ellipseY);
    p.CircleTrailX.fill(circleX);
    p.CircleTrailY.fill(circleY);
}

void DrawTitleVelocityArrow(tessmoor::Canvas& canvas, TitlePicture& p, const TitleAnimation& a) {
    using tessmoor::roundToInt16;
    const double vx = a.Planet.vx;
    const double vy = a.Planet.vy;
    p.SpeedNow = static_cast<float>(std::sqrt(vx * vx + vy * vy));
    // The negated test also returns on NaN, and a zero speed returns before it is divided by.
    if (!(p.SpeedNow > 0)) return;
    const float ux = static_cast<float>(vx / p.SpeedNow);
    const float uy = static_cast<float>(vy / p.SpeedNow);
    const double k = p.ArrowScale;
    const double length = p.ArrowHeadLength;
    const double halfWidth = p.ArrowHalfWidth;
    const float startX = p.EllipseTrailX[0];
    const float startY = p.EllipseTrailY[0];
    const int tipX = roundToInt16(startX + k * vx);
    const int tipY = roundToInt16(startY - k * vy);
    // The head's base lies ArrowHeadLength back from the tip along the velocity. The barbs stand
    // ArrowHalfWidth to either side of the base, and barb2 mirrors barb1 through it; for a
    // velocity (1, 0) they lie straight above and below the base.
    const int baseX = roundToInt16(tipX - length * ux);
    const int baseY = roundToInt16(tipY + length * uy);
    const int barb1X = roundToInt16(baseX - halfWidth * uy);
    const int barb1Y = roundToInt16(baseY - halfWidth * ux);
    const int barb2X = 2 * baseX - barb1X;
    const int barb2Y = 2 * baseY - barb1Y;
    canvas.setPenWidth(1);
    canvas.line(startX, startY, tipX, tipY, palette::white);
    canvas.line(tipX, tipY, barb1X, barb1Y, palette::white);
    canvas.line(tipX, tipY, barb2X, barb2Y, palette::white);
}

std::int16_t TitleTailIndex(float speed) {
    // Speed 2 gives 10/2 + 3 = 8, and speed 0.5 gives 23, clamped to 19. The bounds keep tail and
    // tail - 1 inside the 20-entry ellipse trail.
    const std::int16_t index = tessmoor::roundToInt16(10 / speed + 3, 19);
    if (index > 19) return 19;
    if (index < 3) return 3;
    return index;
}

void DrawTitleTrails(tessmoor::Canvas& canvas, TitlePicture& p, const TitleAnimation& a) {
    // Shifted from the end downward, so that each entry is read before it is overwritten.
    for (std::size_t i = p.EllipseTrailX.size() - 1; i > 0; --i) {
        p.EllipseTrailX[i] = p.EllipseTrailX[i - 1];
        p.EllipseTrailY[i] = p.EllipseTrailY[i - 1];
    }
    for (std::size_t i = p.CircleTrailX.size() - 1; i > 0; --i) {
        p.CircleTrailX[i] = p.CircleTrailX[i - 1];
        p.CircleTrailY[i] = p.CircleTrailY[i - 1];
    }
    p.EllipseTrailX[0] = static_cast<float>(p.StarX + p.Scale * a.Planet.x);
    p.EllipseTrailY[0] = static_cast<float>(p.StarY - p.Scale * a.Planet.y);
    p.CircleTrailX[0] = static_cast<float>(p.StarX + kCircleRadius * p.Scale * std::sin(a.Phase));
    p.CircleTrailY[0] = static_cast<float>(p.StarY - kCircleRadius * p.Scale * std::cos(a.Phase));
    p.SpeedNow = static_cast<float>(std::sqrt(a.Planet.vx * a.Planet.vx + a.Planet.vy * a.Planet.vy));
    p.TailIndex = TitleTailIndex(p.SpeedNow);

    const auto& ex = p.EllipseTrailX;
    const auto& ey = p.EllipseTrailY;
    const auto& cx = p.CircleTrailX;
    const auto& cy = p.CircleTrailY;
    const std::size_t tail = static_cast<std::size_t>(p.TailIndex);
    // With tail 8 (speed 2), the white head covers entries 0..4 and is blacked out as it passes
    // 5..4; the green trace is laid at 8..7, three frames later. At the least tail of 3, the head
    // is a single segment, erased right behind it.
    const std::size_t headEnd = tail / 2;
    canvas.setScalePixels();
    canvas.setDrawMode(tessmoor::DrawMode::copy);
    // The thick heads: what lies behind them is rubbed out, the newest stretch drawn white.
    canvas.setPenWidth(3);
    // A thick white stroke stays for six frames before this black stroke covers it, and the thin
    // red trace is laid two frames after that.
    Segment(canvas, cx[7], cy[7], cx[6], cy[6], palette::black);
    Segment(canvas, cx[1], cy[1], cx[0], cy[0], palette::white);
    Segment(canvas, ex[headEnd + 1], ey[headEnd + 1], ex[headEnd], ey[headEnd], palette::black);
    Segment(canvas, ex[1], ey[1], ex[0], ey[0], palette::white);
    // The thin traces, laid behind the erased stretch.
    canvas.setPenWidth(1);
    Segment(canvas, cx[9], cy[9], cx[8], cy[8], palette::red);
    Segment(canvas, ex[tail], ey[tail], ex[tail - 1], ey[tail - 1], palette::green);
}

}  // namespace zentaro

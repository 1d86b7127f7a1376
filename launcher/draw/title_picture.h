#pragma once
// The title picture of the launcher: a backdrop of star dots, the star with its axes and the
// planet's start velocity, kept in the picture's image; over it, each frame, the heads of the
// two bodies as thick white strokes that leave thin coloured traces (red for the circle, green
// for the ellipse) a few frames behind. Positions are pixels of the picture.

#include "common/core/canvas.h"
#include "launcher/model/title_animation.h"

#include <array>
#include <cstdint>

namespace zentaro {

struct TitlePicture {
    std::int16_t Width = 0, Height = 0;  // inner size of the picture, pixels
    float Scale = 0;                     // pixels per unit length
    float ArrowScale = 0;                // pixels per unit of speed
    std::int16_t StarX = 0, StarY = 0, StarRadius = 0;
    std::int16_t ArrowHeadLength = 0, ArrowHalfWidth = 0;
    float SpeedNow = 0;           // the planet's speed at the last trail update
    std::int16_t TailIndex = 3;   // trail entry at which the ellipse trace is laid, 3..19
    std::array<float, 20> EllipseTrailX{}, EllipseTrailY{};  // the last 20 frame ends, 0 newest
    std::array<float, 10> CircleTrailX{}, CircleTrailY{};
};

// Scale, star position and arrow sizes for a picture of `width` x `height` pixels, so that the
// ellipse fills 80 % of the picture's smaller extent and its centre is the picture's centre.
TitlePicture LayOutTitlePicture(const TitleAnimation& a, int width, int height);

// Clears the picture and draws the star dots (the same at every start), the star and the axes.
void DrawTitleBackdrop(tessmoor::Canvas& canvas, const TitlePicture& p);

// Fills both trails with the bodies' present positions (after ResetTitleOrbit).
void ResetTitleTrails(TitlePicture& p, const TitleAnimation& a);

// The planet's velocity as an arrow from its start position.
void DrawTitleVelocityArrow(tessmoor::Canvas& canvas, TitlePicture& p, const TitleAnimation& a);

// One frame: the trails shift by one entry, take the new heads and are drawn.
void DrawTitleTrails(tessmoor::Canvas& canvas, TitlePicture& p, const TitleAnimation& a);

// The ellipse trace's trail entry for a planet moving at `speed`: fast near the star, the
// trace follows closer.
std::int16_t TitleTailIndex(float speed);

// The picture as the tick's sink.
class TitleTrailsSink final : public TitleAnimationSink {
public:
    TitleTrailsSink(tessmoor::Canvas& canvas, TitlePicture& picture) : canvas_(canvas), picture_(picture) {}
    void titleFrame(const TitleAnimation& a) override { DrawTitleTrails(canvas_, picture_, a); }

private:
    tessmoor::Canvas& canvas_;
    TitlePicture& picture_;
};

}  // namespace zentaro

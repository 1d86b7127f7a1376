#pragma once
// The launch scene on the main picture: sky and stars, the atmosphere ring, the planet, the
// clock dial, the axes, the theoretical trajectories and the envelope, the start of each launch,
// and what the run draws between its steps (it is the tick's sink). Heads move by the
// exclusive-or pen, so drawing one twice at a pixel removes it; everything that stays is drawn
// with the copy pen. The picture remembers which heads stand on it, so a head is only ever
// removed where it was drawn.

#include "ballistics/draw/scene_geometry.h"
#include "ballistics/draw/sky_palette.h"
#include "ballistics/model/ballistic_state.h"
#include "ballistics/model/launch_run.h"
#include "common/core/canvas.h"
#include "common/core/uniform_random.h"

#include <vector>

namespace ballistics {

// The picture's own options (the menu items that only the picture reads).
struct SceneOptions {
    Flag DarkSky = kTrue;
    Flag StarsOn = kTrue;
    Flag TracesFlag = kTrue;
    int TraceWidth = 1;  // 2 with thick traces
};

struct Pixel {
    int x = 0, y = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

class LaunchScenePicture final : public LaunchSink {
public:
    LaunchScenePicture(tessmoor::Canvas& canvas, const BallisticModel& model, const SceneOptions& options);

    const SceneGeometry& geometry() const { return geometry_; }
    const SkyPalette& palette() const { return palette_; }
    int headRadius() const { return headRadius_; }
    Pixel sequentialPixel() const { return now_; }
    Pixel bodyPixel(int i) const { return bodiesNow_[static_cast<std::size_t>(i - 1)]; }
    Pixel dialHand() const { return hand_; }
    // The model point (x, y) of the run's frame on the picture.
    Pixel toPixel(double x, double y) const;

    // The palette of the sky option; the picture is cleared to the sky.
    void ApplySkyColors();
    // The picture's pixels for the scene extent just computed.
    void FitScale(const SceneExtent& extent);
    // The picture's pixels as given (the magnifier's).
    void SetGeometry(const SceneGeometry& geometry) { geometry_ = geometry; }

    // The scene from nothing: stars (`starPairs` pairs) or the plain sky, the atmosphere ring,
    // the planet, the dial with its hand at twelve, the axes; no launch.
    void DrawScene(tessmoor::UniformRandom& random, int starPairs);
    void DrawStars(tessmoor::UniformRandom& random, int starPairs);
    // The drag-free conic of launch i through the body `body` (in the run's frame) in `color`;
    // nothing for a launch with a of 60 or more.
    void DrawTheoreticalTrajectory(int i, const BodyState& body, Color color);
    // Every launch's conic from its start in the theory colour, and the envelope of a family.
    void DrawAllTheoreticalTrajectories();

    // The start of the prepared sequential launch: the line from the centre to it and the dial
    // hand at twelve.
    void SequentialPrepared();
    // The heads standing are removed and the picture follows the sequential body from where it
    // is now, drawing nothing of it yet.
    void TrackSequentialBody();
    // The sequential body's marks drawn afresh where it is now: the velocity arrow (above speed
    // 0.125), a sky disc over the head and the head. A `fresh` picture (the magnifier just
    // redrawn) also gets the dashed line from the planet's centre and the head's ring; otherwise
    // the ring that stands is kept.
    void RenewBodyMarks(bool fresh);
    // Start/Pause of a fresh sequential launch: the velocity arrow (above speed 0.125), the start
    // marker and the head.
    void DrawSequentialStart();
    // The prepared simultaneous run: every start line, the arrows above speed 0.25 and the
    // start marks. No heads.
    void SimultaneousPrepared();
    // Start of a prepared simultaneous run: the dial at twelve (when the clock is 0) and the
    // heads at their start pixels (when no step was made).
    void DrawSimultaneousStart(bool dialAtTwelve, bool heads);

    // The bright-point option: the heads that stand are drawn again in the new style.
    void RestyleHeads();

    // The tick's sink.
    void dialMoved() override;
    void timeMark() override;
    void traceStep() override;
    void launchEnded(LaunchEnd how) override;
    void dataRow() override {}
    void dataLaunchEnded() override {}
    void bodyEnded(int i) override;
    void bodiesTimeMark() override;
    void bodiesMoved() override;
    void runPrepared() override;

private:
    // The head style of the bright-point option; `factor` of the mark radius when bright.
    void styleHeads(double factor);
    void head(Pixel at);  // exclusive-or: drawing it twice removes it
    void disc(Pixel at, int radius, Color fill, Color edge);
    // A disc far wider than the picture (a scene far smaller than a pixel), clipped row by row.
    void hugeDisc(double cx, double cy, double r, Color fill, Color edge);
    void hand(Pixel from, Pixel to, Color color);
    void arrow(Pixel from, double vx, double vy, bool rounded);
    void marker(Pixel at, int radius, Color fill);
    void line(double x1, double y1, double x2, double y2, Color color);
    Pixel dialTop() const;
    bool inFlight(int i) const;

    tessmoor::Canvas& canvas_;
    const BallisticModel& model_;
    const SceneOptions& options_;
    SkyPalette palette_;
    SceneGeometry geometry_;
    int headRadius_ = 3;
    Color headFill_{};
    bool ring_ = false;  // the hollow ring around the head while the bright point is off
    Pixel now_, before_;
    bool headShown_ = false;
    std::vector<Pixel> bodiesNow_;
    std::vector<Pixel> bodiesBefore_;
    std::vector<std::uint8_t> bodyHeadShown_;
    Pixel hand_;
};

}  // namespace ballistics

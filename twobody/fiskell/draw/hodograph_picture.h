#pragma once
// The hodograph figure: the orbit with its velocity vectors in one picture and the same vectors
// drawn from one point in the other, whose tips trace the hodograph; while live printing is
// armed, the same figure on the page, the orbit in the left half of the figure box and velocity
// space in the right half. The tick of the run (hodograph_run.h) feeds it as its sink.
//
// No exclusive-or: the moving vector is erased by drawing it again in the sky's colour, and the
// vector at the start of each segment is drawn again every frame, so one vector stays at every
// segment boundary. The newest 19 segments of each trace are red; older ones take the trace's
// own colour.

#include "common/core/canvas.h"
#include "common/core/uniform_random.h"
#include "twobody/fiskell/draw/hodograph_geometry.h"
#include "twobody/fiskell/model/hodograph_run.h"

#include <array>

namespace fiskell {

using tessmoor::Color;
using tessmoor::PixelPoint;

struct HodographPalette {
    Color Erase, Head, OrbitTail, HodographTail, BodyFill, BodyEdge, MarkFill, MarkEdge, Arrow, Theory, Label;
    static HodographPalette forSky(bool dark);
};

// The options the figure follows, kept by the window.
struct HodographOptions {
    bool Theory = true;       // the analytic orbit and hodograph circle at the start
    int TraceWidth = 2;
};

// The live printing the figure mirrors onto a page.
struct PageSettings {
    FigureBox Box;
    int LineWidth = 2;   // 1 to 4
    bool Frame = false;
};

// A velocity vector as drawn: in the orbit picture from the body, and the same offsets from the
// velocity origin in the other picture (or on the page from the page's origins).
struct VelocityArrow {
    PixelPoint Body, Tip, Barb1, Barb2;
    PixelPoint VelocityTip, VelocityBarb1, VelocityBarb2;
};

inline constexpr int kTrailLength = 20;

class HodographPicture final : public HodographSink {
public:
    HodographPicture(tessmoor::Canvas& orbit, tessmoor::Canvas& velocity, const HodographRun& run,
                     const HodographOptions& options);

    const HodographPalette& palette() const { return palette_; }
    const HodographGeometry& geometry() const { return geometry_; }
    const PageGeometry& pageGeometry() const { return pageGeometry_; }
    const std::array<PixelPoint, kTrailLength>& orbitTrail() const { return orbitTrail_; }
    const std::array<PixelPoint, kTrailLength>& velocityTrail() const { return velocityTrail_; }
    const VelocityArrow& movingArrow() const { return moving_; }
    std::int32_t circleCentreX() const { return circleCentreX_; }
    bool printing() const { return page_ != nullptr; }

    void ApplyPalette(bool dark) { palette_ = HodographPalette::forSky(dark); }

    // Mirrors the figure onto `page` from the next reset on; the page must outlive the arming.
    void ArmPage(tessmoor::Canvas& page, const PageSettings& settings);
    void ReleasePage();

    // The picture of a reset: both pictures cleared, `starPairs` + 1 pairs of stars in the orbit
    // picture when `stars`, the theoretical curves when that option is on, the central body, the
    // start mark and the axes, the first vector; on the armed page the same start.
    void DrawStart(tessmoor::UniformRandom* stars, std::int32_t starPairs);

    void segmentBegins() override;
    void frameBegins() override;
    void callDone() override;
    void frameEnds() override;
    void segmentEnds() override;
    void halfTurned() override;
    void runCompleted() override;

private:
    PixelPoint orbitPoint() const;
    PixelPoint velocityPoint() const;
    PixelPoint pageOrbitPoint() const;
    PixelPoint pageVelocityPoint() const;
    VelocityArrow buildArrow(PixelPoint body, PixelPoint velocityOrigin, float scale, std::int32_t head,
                             std::int32_t halfWidth) const;
    VelocityArrow startArrow(PixelPoint body, PixelPoint velocityOrigin, float scale, std::int32_t head,
                             std::int32_t halfWidth) const;
    void drawArrow(const VelocityArrow& a, Color colour);
    void drawPageArrow(const VelocityArrow& a);
    void drawMark();
    void drawPageMark();
    void drawTheoreticalCurves();
    void drawPageCurves();
    void drawHodographAxes();
    void drawPageAxes();
    void drawInfinityVectors(bool onPage);
    void repaintTrailHeads();
    void redrawOrbitAxes();

    tessmoor::Canvas& orbit_;
    tessmoor::Canvas& velocity_;
    tessmoor::Canvas* page_ = nullptr;
    PageSettings pageSettings_;
    const HodographRun& run_;
    const HodographOptions& options_;
    HodographPalette palette_;
    HodographGeometry geometry_;
    PageGeometry pageGeometry_;
    std::array<PixelPoint, kTrailLength> orbitTrail_{};
    std::array<PixelPoint, kTrailLength> velocityTrail_{};
    VelocityArrow moving_{}, previous_{}, fixed_{};
    PixelPoint pagePos_, pageVel_;
    std::int32_t circleCentreX_ = 0;
    std::int32_t pageCircleCentreX_ = 0;
};

}  // namespace fiskell

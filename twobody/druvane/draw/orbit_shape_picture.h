#pragma once
// The orbit-shape figure: the orbit with the centre at a focus, the empty focus (or the
// parabola's directrix) and the body's distances to them in one picture; the same distances as
// bars at equal times, with a running curve of the distance, in the other; while a figure is
// printed, the elliptic figure on the page. The tick of the run (orbit_shape_run.h) feeds it.
//
// No exclusive-or: the trail's eight newest segments are drawn in the head colour and each older
// one is drawn over in the trace colour.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/core/uniform_random.h"
#include "common/draw/head_trail.h"
#include "twobody/druvane/draw/orbit_shape_geometry.h"
#include "twobody/druvane/model/orbit_shape_run.h"

#include <array>

namespace druvane {

using tessmoor::Color;
using tessmoor::HeadTrail;
using tessmoor::PixelPoint;

struct ShapePalette {
    Color Back, Fore, Head, Trace, SunFill, SunEdge, BodyFill, BodyEdge, Radius, SecondFocus, Axis;
    static ShapePalette forSky(bool dark);
};

struct ShapeOptions {
    bool Predicted = true;  // the predicted conic at every reset
    int TraceWidth = 2;
};

struct ShapePageSettings {
    FigureBox Box;
    int LineWidth = 2;  // 1 to 4
};

class OrbitShapePicture final : public OrbitShapeSink {
public:
    OrbitShapePicture(tessmoor::Canvas& orbit, tessmoor::Canvas& chart, const OrbitShapeRun& run,
                      const ShapeOptions& options);

    void ApplyPalette(bool dark) { palette_ = ShapePalette::forSky(dark); }
    const ShapePalette& palette() const { return palette_; }
    const ShapeGeometry& geometry() const { return geometry_; }
    const ShapePageGeometry& pageGeometry() const { return page_geometry_; }
    const HeadTrail& trail() const { return trail_; }
    std::int32_t barX() const { return barX_; }
    double curveX() const { return curveX_; }
    std::int32_t curveY() const { return curveY_; }
    bool printing() const { return page_ != nullptr; }

    // Mirrors an elliptic run onto `page` from the next start on; the page must outlive the arming.
    void ArmPage(tessmoor::Canvas& page, const ShapePageSettings& settings);
    void ReleasePage() { page_ = nullptr; }

    // The start of a run: both pictures cleared, `starPairs` + 1 pairs of stars in the orbit
    // picture when `stars` is given, the frame, the start mark, the predicted conic when that
    // option is on; on an armed page the page frame and the start mark.
    void DrawStart(tessmoor::UniformRandom* stars, std::int32_t starPairs);
    // The pictures cleared (with their stars) and the frame drawn again; the run goes on.
    void Erase(tessmoor::UniformRandom* stars, std::int32_t starPairs);

    void callDone() override;
    void motionTickEnds() override;
    void markReached() override;
    void halfTurned() override;
    void runCompleted() override;

private:
    PixelPoint screenPoint() const;
    PixelPoint pagePoint() const;
    std::int32_t curveValue() const;
    void clearWithStars(tessmoor::UniformRandom* stars, std::int32_t starPairs);
    void drawFociFrame();
    void drawPageFrame();
    void drawPredictedOrbit();
    void drawDirectrixLabel();
    void drawMark();
    void drawPageMark();
    void drawTrailStep();
    void repaintHead();

    tessmoor::Canvas& orbit_;
    tessmoor::Canvas& chart_;
    tessmoor::Canvas* page_ = nullptr;
    ShapePageSettings page_settings_;
    const OrbitShapeRun& run_;
    const ShapeOptions& options_;
    ShapePalette palette_;
    ShapeGeometry geometry_;
    ShapePageGeometry page_geometry_;
    HeadTrail trail_{};
    std::int32_t barX_ = 0;
    double curveX_ = 0;
    std::int32_t curveY_ = 0;
    PixelPoint pageBody_;
    std::int32_t pageBarX_ = 0;
    double pageCurveX_ = 0;
    std::int32_t pageCurveY_ = 0;
};

}  // namespace druvane

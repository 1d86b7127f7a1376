#pragma once
// The pictures of the area law: the orbit picture, where every step of a sector draws the
// body's trail and a radius from the body to the sun, so that the sector fills with a fan of
// radii in its colour, and the window's own surface, where the theoretical figure stands and
// the row of sector figures is printed, red while a sector runs and black once it is complete.
// Both draw from the run record, which they never change.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/core/uniform_random.h"
#include "common/draw/head_trail.h"
#include "twobody/calmoth/draw/area_law_layout.h"
#include "twobody/calmoth/model/area_law_run.h"

#include <array>
#include <cstdint>
#include <string>

namespace calmoth {

struct AreaLawPalette {
    tessmoor::Color Head, Trace, SunFill, SunEdge, BodyFill, BodyEdge, RadiusA, RadiusB, Conic;
    tessmoor::Color Sky;   // the picture's background
    tessmoor::Color Text;  // the picture's text
};
AreaLawPalette AreaLawPaletteFor(bool darkSky);

struct AreaLawOptions {
    bool Stars = true;
    bool Predicted = true;
    bool VelocityArrows = false;
    int TraceWidth = 2;
};

// The area row on the window's surface, in twips.
struct AreaRow {
    double RowX = 120, RowY = 940;
    double RowHeight = 0, FigureWidth = 0;
    double PrintEnd = 0;  // where the last text printed on the row ended
    std::string LastFigure;  // the text of the last figure printed
    bool LastFigureComplete = false;
    std::string TheoryText;
};

inline constexpr char kTheoryCaption[] = "Площадь (теор.): ";
inline constexpr char kRowCaption[] = "Площадь:";

class AreaLawPicture final : public AreaLawSink {
public:
    // `surface` is the window's own surface, drawn on in twips over a background `windowBack`.
    AreaLawPicture(tessmoor::Canvas& picture, tessmoor::Canvas& surface, const AreaLawState& run,
                   const AreaLawOptions& options);

    void ApplyPalette(bool darkSky, tessmoor::Color windowBack);
    const AreaLawPalette& palette() const { return palette_; }

    // The row's sizes from the window font: a figure's height (1.1 times the height of "5") and
    // width (that of "55555").
    void MeasureRow();

    // The start picture of a reset run, laid out anew for the run and the picture's size: stars
    // (`pairs` of them from `random`, or a cleared picture without it), the sun with its axes, the
    // label, the predicted conic, the body and (for a start faster than 0.6) its velocity arrow;
    // on the surface the theoretical figure and an empty area row.
    void DrawStart(tessmoor::UniformRandom* random, std::int32_t pairs);

    // The analytic conic of the run's start values.
    void DrawPredictedOrbit();
    void DrawVelocityArrow();

    void bodyStepped() override;
    void sectorFigureShown(double figure, bool complete) override;
    void sectorBegins() override;
    void halfTurned() override;
    void runEnded() override;

    const AreaLawLayout& layout() const { return layout_; }
    const AreaRow& row() const { return row_; }
    const tessmoor::HeadTrail& trail() const { return trail_; }
    tessmoor::Color radiusColor() const { return radiusColor_; }

private:
    tessmoor::PixelPoint bodyPixel() const;
    void startRow();
    void advanceRow();
    void drawSunOutline();

    tessmoor::Canvas& picture_;
    tessmoor::Canvas& surface_;
    const AreaLawState& run_;
    const AreaLawOptions& options_;
    AreaLawPalette palette_;
    AreaLawLayout layout_;
    tessmoor::Color windowBack_ = tessmoor::rgb(240, 240, 240);
    tessmoor::HeadTrail trail_{};
    tessmoor::Color radiusColor_;
    AreaRow row_;
};

// The figure as the row prints it: a whole number of at least four digits ("0250", "2332").
std::string FigureText(double figure);

}  // namespace calmoth

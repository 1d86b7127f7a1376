/*
 * Draws an area-law run on two canvases: the orbit picture in pixels and the window's surface in
 * twips. DrawStart lays the picture out anew and keeps the result in layout_, which every later
 * callback reads. The AreaLawSink callbacks then draw each step's trail and radius, mark sector
 * boundaries and the half turn, and print the sector figures. row_ carries the print position on
 * the surface from one callback to the next. The row needs MeasureRow to have set its sizes before
 * DrawStart, as the tests do after ApplyPalette.
 */
#include "twobody/calmoth/draw/area_law_picture.h"

#include "common/core/numbers.h"
#include "common/draw/figure_elements.h"
#include "common/draw/head_trail.h"
#include "common/draw/pane_mapping.h"
#include "common/draw/star_field.h"
#include "common/draw/sun_and_axes.h"
#include "twobody/calmoth/draw/predicted_conic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace calmoth {

using tessmoor::nearestInteger;
using tessmoor::Color;
using tessmoor::rgb;

namespace {

constexpr Color kSilver = rgb(192, 192, 192);
// The window's font; the theoretical figure is printed in its regular weight.
const tessmoor::FontChoice kSurfaceFont{"MS Sans Serif", 7.8, true};

// Where a radius from `body` meets the sun's edge, half a pixel out so that the nearest pixel
// never falls inside the disc; none while the body stands on the disc.
std::optional<tessmoor::PixelPoint> SunEdgeToward(const AreaLawLayout& l, tessmoor::PixelPoint body) {
    // Offsets of the body from the sun's centre, in pixels.
    const double dx = body.X - l.FocusX, dy = body.Y - l.FocusY;
    const double d = std::hypot(dx, dy);
    // For example, with SunRadius 8 and the body 20 pixels straight right of the sun, the point
    // lies 8.5 pixels right of FocusX. A body within 8.5 pixels gets no radius at all.
    const double edge = l.SunRadius + 0.5;
    if (!(d > edge)) return std::nullopt;
    return tessmoor::PixelPoint{tessmoor::PixelValue(l.FocusX + dx * edge / d),
                                tessmoor::PixelValue(l.FocusY + dy * edge / d)};
}

}  // namespace

// The values follow AreaLawPalette's field order: Head, Trace, SunFill, SunEdge, BodyFill,
// BodyEdge, RadiusA, RadiusB, Conic, Sky, Text. On the dark sky the two sector colours are blue
// and silver; on the light sky they are silver and rgb(128, 128, 0).
AreaLawPalette AreaLawPaletteFor(bool darkSky) {
    if (darkSky)
        return {tessmoor::colors::red,  rgb(255, 255, 0), rgb(255, 128, 0),         tessmoor::colors::white,
                tessmoor::colors::red,  tessmoor::colors::white, tessmoor::colors::blue, kSilver,
                kSilver,                tessmoor::colors::black, tessmoor::colors::white};
    return {tessmoor::colors::red, tessmoor::colors::black, tessmoor::colors::blue, tessmoor::colors::black,
            tessmoor::colors::red, tessmoor::colors::blue,  kSilver,                rgb(128, 128, 0),
            kSilver,               tessmoor::colors::white, tessmoor::colors::black};
}

std::string FigureText(double figure) { return tessmoor::formatNumber(figure, "0000", false); }

// The picture keeps references to both canvases, the run and the options, so all four must outlive
// it. Options are read at each draw, so a change takes effect at the next one. It starts on the
// dark palette until ApplyPalette is called.
AreaLawPicture::AreaLawPicture(tessmoor::Canvas& picture, tessmoor::Canvas& surface, const AreaLawState& run,
                               const AreaLawOptions& options)
    : picture_(picture), surface_(surface), run_(run), options_(options), palette_(AreaLawPaletteFor(true)),
      radiusColor_(palette_.RadiusA) {}

// Nothing is redrawn here. The new colours show from the next draw on, and the radius colour only
// from the next DrawStart, sectorBegins or halfTurned.
void AreaLawPicture::ApplyPalette(bool darkSky, Color windowBack) {
    palette_ = AreaLawPaletteFor(darkSky);
    windowBack_ = windowBack;
}

// The scale and font are set first because text sizes depend on them. Without this call RowHeight
// and FigureWidth stay 0, the figure boxes clear nothing and advanceRow never wraps.
void AreaLawPicture::MeasureRow() {
    surface_.setScaleTwips();
    surface_.setFont(kSurfaceFont);
    row_.RowHeight = nearestInteger(1.1 * surface_.textHeight("5"));
    row_.FigureWidth = nearestInteger(surface_.textWidth("55555"));
}

// Run lengths times Scale give pixels, and y is negated because picture rows grow downward. For
// example, Scale 10, focus (164, 100) and body (1, 2) give the pixel (174, 80).
tessmoor::PixelPoint AreaLawPicture::bodyPixel() const {
    const AreaLawLayout& l = layout_;
    return {tessmoor::PixelValue(l.FocusX + run_.body.x * l.Scale), tessmoor::PixelValue(l.FocusY - run_.body.y * l.Scale)};
}

void AreaLawPicture::DrawStart(tessmoor::UniformRandom* random, std::int32_t pairs) {
    // The layout is recomputed from the picture's current size, so a resized picture takes effect
    // at the next start.
    layout_ = LayOutAreaLaw(run_, picture_.pixelWidth(), picture_.pixelHeight());
    const AreaLawLayout& l = layout_;
    picture_.setScalePixels();
    picture_.setDrawMode(tessmoor::DrawMode::copy);
    picture_.setPenWidth(1);
    picture_.setBackColor(palette_.Sky);
    picture_.setForeColor(palette_.SunEdge);
    // With no random source the picture is only cleared to the sky colour. The tests use this so
    // that no star operations are recorded.
    if (random) {
        tessmoor::Canvas* pictures[] = {&picture_};
        tessmoor::DrawStarField(pictures, picture_.pixelWidth(), picture_.pixelHeight(), pairs, *random);
    } else {
        picture_.clear();
    }
    tessmoor::DrawSunAndAxes(picture_, l.FocusX, l.FocusY, l.SunRadius, palette_.SunFill, palette_.SunEdge,
                             palette_.BodyFill);

    // The label in the top left corner, on the sky's colour.
    std::vector<std::string> lines;
    // The label is split at newlines. Its box is as wide as the widest line and as tall as all
    // lines together, filled with the sky so that no star shows under the text.
    std::istringstream label(run_.Label);
    for (std::string line; std::getline(label, line);) lines.push_back(line);
    double width = 0, height = 0;
    for (const std::string& line : lines) {
        width = std::max(width, picture_.textWidth(line));
        height += picture_.textHeight(line);
    }
    picture_.box(0, 0, width, height, tessmoor::BoxFill::filled, palette_.Sky);
    picture_.setCurrentPosition(0, 0);
    picture_.setForeColor(palette_.SunEdge);
    for (const std::string& line : lines) picture_.print(line);

    // The conic is drawn before the body's disc, so the disc lies over the curve's first point.
    if (options_.Predicted) DrawPredictedOrbit();

    const tessmoor::PixelPoint body = bodyPixel();
    tessmoor::DrawDisc(picture_, body, l.BodyRadius, palette_.BodyFill, palette_.BodyEdge);
    radiusColor_ = palette_.RadiusA;
    // Every trail entry becomes the start pixel, so the first step's segment begins at the body
    // and not at a stale point.
    trail_.fill(body);
    // The threshold is strict: 0.6 draws no arrow and 0.61 does.
    if (run_.InitialSpeed > 0.6) DrawVelocityArrow();

    // The theoretical figure, regular, and the empty row, bold, on a surface all of the
    // window's colour.
    surface_.setScaleTwips();
    // The whole surface is cleared to the window colour. Then a 2000 × 200 twip box at (3800, 600)
    // is filled for the theoretical figure.
    surface_.setBackColor(windowBack_);
    surface_.clear();
    surface_.setFont(kSurfaceFont);
    surface_.setFontBold(false);
    surface_.box(3800, 600, 3800 + 2000, 600 + 200, tessmoor::BoxFill::filled, windowBack_);
    surface_.setCurrentPosition(3800, 600);
    surface_.setForeColor(tessmoor::colors::black);
    row_.TheoryText = kTheoryCaption + FigureText(run_.TheoryArea);
    surface_.print(row_.TheoryText);
    // Bold is switched on before startRow, so the caption and every later figure print bold.
    surface_.setFontBold(true);
    startRow();
}

// The row's whole band, from x = 120 to 60 twips short of the right edge, is cleared. This removes
// the previous run's figures before the caption is printed.
void AreaLawPicture::startRow() {
    row_.RowX = 120;
    row_.RowY = 940;
    surface_.box(120, row_.RowY, surface_.scaleWidth() - 60, row_.RowY + row_.RowHeight, tessmoor::BoxFill::filled,
                 windowBack_);
    surface_.setCurrentPosition(120, row_.RowY);
    surface_.setForeColor(tessmoor::colors::black);
    surface_.print(kRowCaption, tessmoor::TextEnd::sameLine);
    row_.PrintEnd = surface_.currentX();
    // The first figure slot starts 120 twips after the caption's end.
    row_.RowX = nearestInteger(row_.PrintEnd + 120);
    row_.LastFigure.clear();
}

// Figures of one sector are reprinted in the same slot. Only a sector boundary or the half turn
// moves on, to 120 twips past the last printed text. The slot wraps when the figure would end
// within 100 twips of the right edge.
void AreaLawPicture::advanceRow() {
    row_.RowX = nearestInteger(row_.PrintEnd + 120);
    if (row_.RowX + row_.FigureWidth <= surface_.scaleWidth() - 100) return;
    // The row is full: it starts again at its caption, and the next figures overwrite the first.
    // The caption is cleared first: printed over itself its letters would thicken.
    surface_.box(120, row_.RowY, 120 + surface_.textWidth(kRowCaption), row_.RowY + row_.RowHeight,
                 tessmoor::BoxFill::filled, windowBack_);
    surface_.setCurrentPosition(120, row_.RowY);
    surface_.setForeColor(tessmoor::colors::black);
    surface_.print(kRowCaption, tessmoor::TextEnd::sameLine);
    row_.PrintEnd = surface_.currentX();
    row_.RowX = nearestInteger(row_.PrintEnd + 120);
}

void AreaLawPicture::DrawPredictedOrbit() { DrawPredictedConic(picture_, run_, layout_, palette_.Conic); }

void AreaLawPicture::DrawVelocityArrow() {
    // The arrow starts at trail_[0], the body's latest pixel. It is drawn in the sun's edge
    // colour, which is how the tests count arrows.
    DrawVelocityArrowAt(picture_, run_, layout_, trail_[0], palette_.SunEdge);
}

// The ring is redrawn at each boundary and at the run's end over the radii, which stop half a
// pixel outside the disc.
void AreaLawPicture::drawSunOutline() {
    const AreaLawLayout& l = layout_;
    tessmoor::DrawRing(picture_, {l.FocusX, l.FocusY}, l.SunRadius, palette_.SunEdge);
    picture_.setFillStyle(tessmoor::FillStyle::solid);
}

void AreaLawPicture::bodyStepped() {
    // DrawTrailStep takes the new body pixel. trail_[0] is read after it as the body's current
    // position.
    tessmoor::DrawTrailStep(picture_, trail_, bodyPixel(), options_.TraceWidth, palette_.Head, palette_.Trace);
    // The radius ends at the sun's edge: the fan leaves the disc whole.
    if (const std::optional<tessmoor::PixelPoint> edge = SunEdgeToward(layout_, trail_[0]))
        picture_.line(trail_[0].X, trail_[0].Y, edge->X, edge->Y, radiusColor_);
}

// The slot is cleared first, so a new figure in the same place leaves no trace of the previous
// one. PrintEnd then records where this figure ended for advanceRow.
void AreaLawPicture::sectorFigureShown(double figure, bool complete) {
    surface_.box(row_.RowX, row_.RowY, row_.RowX + row_.FigureWidth, row_.RowY + row_.RowHeight,
                 tessmoor::BoxFill::filled, windowBack_);
    surface_.setCurrentPosition(row_.RowX, row_.RowY);
    surface_.setForeColor(complete ? tessmoor::colors::black : tessmoor::colors::red);
    row_.LastFigure = FigureText(figure);
    row_.LastFigureComplete = complete;
    surface_.print(row_.LastFigure, tessmoor::TextEnd::sameLine);
    row_.PrintEnd = surface_.currentX();
}

void AreaLawPicture::sectorBegins() {
    advanceRow();
    // Odd sector indices take RadiusB and even ones RadiusA, so neighbouring fans differ in
    // colour.
    radiusColor_ = run_.SectorIndex % 2 != 0 ? palette_.RadiusB : palette_.RadiusA;
    // A disc at the boundary point marks where the sector ended. It comes before the sun's
    // outline, which closes over the old sector's radii.
    tessmoor::DrawDisc(picture_, trail_[0], layout_.BodyRadius, palette_.BodyFill, palette_.BodyEdge);
    drawSunOutline();
    if (options_.VelocityArrows) DrawVelocityArrow();
}

void AreaLawPicture::halfTurned() {
    advanceRow();
    // The incoming half starts with RadiusA whatever the last outgoing sector's colour was.
    radiusColor_ = palette_.RadiusA;
    // The trail starts afresh at the mirrored point: a line from the last outgoing point would
    // cross the picture.
    trail_.fill(bodyPixel());
}

void AreaLawPicture::runEnded() {
    // At the end the sun's ring is restored. The trail is drawn as trace, so no head colour
    // remains.
    drawSunOutline();
    tessmoor::DrawTrailAsTrace(picture_, trail_, options_.TraceWidth, palette_.Trace);
}

}  // namespace calmoth

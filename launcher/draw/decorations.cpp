/*
 * Draws the launcher's two small pictures onto a canvas in pixel units. Each first clears the
 * whole canvas to its background colour, so either picture can be redrawn alone at any size. Both
 * draw their filled round shapes through Disc.
 */
#include "launcher/draw/decorations.h"
#include "launcher/draw/launcher_colors.h"


#include <algorithm>
#include <cmath>

namespace zentaro {

namespace {


// Fills and outlines a circle in `color`, then sets the fill back to transparent so that shapes
// drawn after it stay unfilled.
void Disc(tessmoor::Canvas& canvas, double x, double y, double radius, tessmoor::Color color) {
    canvas.setFillStyle(tessmoor::FillStyle::solid);
    canvas.setFillColor(color);
    canvas.circle(x, y, radius, color);
    canvas.setFillStyle(tessmoor::FillStyle::transparent);
}

}  // namespace

void DrawOrbitEmblem(tessmoor::Canvas& canvas) {
    canvas.setScalePixels();
    canvas.setBackColor(palette::night);
    canvas.clear();
    const double w = canvas.pixelWidth();
    const double h = canvas.pixelHeight();
    const double a = 0.42 * w;
    const double b = 0.36 * h;
    const double cx = w / 2;
    const double cy = h / 2;
    // The distance of each focus from the centre, clamped at zero for a tall canvas where b
    // exceeds a; on a 100 x 100 canvas a = 42, b = 36 and focus ≈ 21.6.
    const double focus = std::sqrt(std::max(0.0, a * a - b * b));
    constexpr int kSegments = 72;
    canvas.setPenWidth(1);
    // Starts at angle 0, and the 72nd segment returns there to close the ellipse; y is subtracted
    // because the canvas's y grows downward.
    canvas.setCurrentPosition(cx + a, cy);
    for (int i = 1; i <= kSegments; ++i) {
        const double t = 2 * 3.14159265358979 * i / kSegments;
        canvas.lineTo(cx + a * std::cos(t), cy - b * std::sin(t), palette::orbit);
    }
    Disc(canvas, cx - focus, cy, std::max(2.0, 0.08 * h), palette::sun);
    Disc(canvas, cx + a * std::cos(1.0), cy - b * std::sin(1.0), std::max(1.0, 0.05 * h), palette::planet);
}

void DrawHelpMark(tessmoor::Canvas& canvas, std::string_view letter) {
    canvas.setScalePixels();
    canvas.setBackColor(palette::silver);
    canvas.clear();
    const double w = canvas.pixelWidth();
    const double h = canvas.pixelHeight();
    // Less one pixel, so that the disc's outline stays inside the smaller side.
    const double radius = std::min(w, h) / 2 - 1;
    Disc(canvas, w / 2, h / 2, radius, palette::navy);
    canvas.setFont({"Times New Roman", 12, true});
    canvas.setForeColor(palette::white);
    canvas.setCurrentPosition((w - canvas.textWidth(letter)) / 2, (h - canvas.textHeight(letter)) / 2);
    canvas.print(letter);
}

}  // namespace zentaro

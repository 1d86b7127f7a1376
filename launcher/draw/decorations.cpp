#include "launcher/draw/decorations.h"


#include <algorithm>
#include <cmath>

namespace zentaro {

namespace {

constexpr tessmoor::Color kNight{0, 0, 64};
constexpr tessmoor::Color kSun{255, 200, 0};
constexpr tessmoor::Color kOrbit{0, 255, 255};
constexpr tessmoor::Color kPlanet{0, 160, 255};
constexpr tessmoor::Color kSilver{192, 192, 192};
constexpr tessmoor::Color kNavy{0, 0, 128};
constexpr tessmoor::Color kWhite{255, 255, 255};

void Disc(tessmoor::Canvas& canvas, double x, double y, double radius, tessmoor::Color color) {
    canvas.setFillStyle(tessmoor::FillStyle::solid);
    canvas.setFillColor(color);
    canvas.circle(x, y, radius, color);
    canvas.setFillStyle(tessmoor::FillStyle::transparent);
}

}  // namespace

void DrawOrbitEmblem(tessmoor::Canvas& canvas) {
    canvas.setScalePixels();
    canvas.setBackColor(kNight);
    canvas.clear();
    const double w = canvas.pixelWidth();
    const double h = canvas.pixelHeight();
    const double a = 0.42 * w;
    const double b = 0.36 * h;
    const double cx = w / 2;
    const double cy = h / 2;
    const double focus = std::sqrt(std::max(0.0, a * a - b * b));
    constexpr int kSegments = 72;
    canvas.setPenWidth(1);
    canvas.setCurrentPosition(cx + a, cy);
    for (int i = 1; i <= kSegments; ++i) {
        const double t = 2 * 3.14159265358979 * i / kSegments;
        canvas.lineTo(cx + a * std::cos(t), cy - b * std::sin(t), kOrbit);
    }
    Disc(canvas, cx - focus, cy, std::max(2.0, 0.08 * h), kSun);
    Disc(canvas, cx + a * std::cos(1.0), cy - b * std::sin(1.0), std::max(1.0, 0.05 * h), kPlanet);
}

void DrawHelpMark(tessmoor::Canvas& canvas, std::string_view letter) {
    canvas.setScalePixels();
    canvas.setBackColor(kSilver);
    canvas.clear();
    const double w = canvas.pixelWidth();
    const double h = canvas.pixelHeight();
    const double radius = std::min(w, h) / 2 - 1;
    Disc(canvas, w / 2, h / 2, radius, kNavy);
    canvas.setFont({"Times New Roman", 12, true});
    canvas.setForeColor(kWhite);
    canvas.setCurrentPosition((w - canvas.textWidth(letter)) / 2, (h - canvas.textHeight(letter)) / 2);
    canvas.print(letter);
}

}  // namespace zentaro

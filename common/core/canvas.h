#pragma once
// The drawing surface of the programs: a screen picture, a printer page, or the recording
// canvas of tests. Figures are drawn through this interface only, so one routine serves all.
//
// Coordinates are in the units of the current scale: pixels, twips (1440 to the inch), or a
// user scale whose left, top, width and height the program chooses; a negative height puts
// y upwards. Each call draws with the state set before it (colours, fill, pen, draw mode,
// font) and leaves the current position where the classic picture boxes leave it: a line
// at its end, a box at its second corner, a circle or arc at its centre, a point on itself,
// printed text after itself or at the start of the next line.
//
// Pixel rules. A coordinate is turned into a device pixel by rounding, halves to the even
// neighbour. A line of width 1 covers its first pixel and not its last, so a trace drawn as
// consecutive segments covers every pixel once; wider lines have round ends. A circle of
// radius r pixels spans 2r + 1 pixels. A box covers both corners. A point covers one pixel,
// or a square of pen-width pixels whose lower right pixel is the point (a disc when wider
// than 2). In exclusive-or mode every pixel that a call covers becomes (pixel XOR colour),
// once per call even where the call's outline and fill meet, so drawing the same call twice
// restores every pixel exactly. Devices that cannot exclusive-or (the printer) draw in copy
// mode instead.
//
// Bad values change nothing: setters refuse them and report false, and a drawing call with a
// coordinate, radius or angle that is not a number draws nothing.

#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <optional>

#include "common/core/colors.h"

namespace tessmoor {

enum class ScaleMode { pixels, twips, user };
enum class FillStyle { solid, transparent };
enum class PenStyle { solid, dashed, dotted };
enum class DrawMode { copy, exclusiveOr };

// outline: the border in the line colour, the inside by the fill style and fill colour.
// filled: the whole box, border included, in the line colour.
enum class BoxFill { outline, filled };

// newLine: the next text starts at the left edge one text height lower.
// sameLine: the next text continues right after this one.
enum class TextEnd { newLine, sameLine };

// A font as the programs name it ("Times New Roman Cyr", "MS Sans Serif", ...); the devices
// map the name to an installed family with Cyrillic letters. Size in points.
struct FontChoice {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

struct CanvasPoint {
    double x = 0;
    double y = 0;
    friend constexpr bool operator==(CanvasPoint, CanvasPoint) = default;
};

// What a call draws with. Defaults are those of a fresh picture.
struct DrawState {
    Color foreColor = colors::black;
    Color backColor = colors::white;
    Color fillColor = colors::black;
    FillStyle fillStyle = FillStyle::transparent;
    int penWidth = 1;  // device pixels, whatever the scale
    PenStyle penStyle = PenStyle::solid;
    DrawMode drawMode = DrawMode::copy;
    FontChoice font;
    friend bool operator==(const DrawState&, const DrawState&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Device: the drawable size in pixels and the real twips per pixel (1440 / dpi, never
    // rounded: 2.4 on a 600 dpi printer).
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;

    // Scale. Pixels and twips have their origin at the top left corner, y downwards. A user
    // scale maps (left, top) to the top left corner and (left + width, top + height) to the
    // bottom right one; width and height must be non-zero numbers. The current position
    // moves to the scale's top left corner.
    void setScalePixels();
    void setScaleTwips();
    bool setUserScale(double left, double top, double width, double height);
    ScaleMode scaleMode() const { return mode_; }
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;  // in pixel and twips scale: the drawable size in those units
    double scaleHeight() const;

    // Device pixel position (unrounded) of a point in scale units, and back.
    CanvasPoint toPixels(double x, double y) const;
    CanvasPoint fromPixels(double px, double py) const;

    // State.
    const DrawState& state() const { return state_; }
    void setForeColor(Color c) { state_.foreColor = c; }
    // The colour of clear(); setting it does not clear.
    void setBackColor(Color c) { state_.backColor = c; }
    void setFillColor(Color c) { state_.fillColor = c; }
    void setFillStyle(FillStyle s) { state_.fillStyle = s; }
    bool setPenWidth(int pixels);  // 1 to 32767
    void setPenStyle(PenStyle s) { state_.penStyle = s; }
    void setDrawMode(DrawMode m) { state_.drawMode = m; }
    bool setFont(const FontChoice& font);  // a non-empty name, a size above 0 and below 1000 points
    bool setFontName(std::string_view name);
    bool setFontSize(double points);
    void setFontBold(bool bold) { state_.font.bold = bold; }

    // Current position, in scale units.
    double currentX() const { return current_.x; }
    double currentY() const { return current_.y; }
    bool setCurrentPosition(double x, double y);

    // Drawing. `color` defaults to the fore colour.
    void clear();  // the whole surface in the back colour; position to the top left corner
    void line(double x1, double y1, double x2, double y2, std::optional<Color> color = {});
    void lineTo(double x, double y, std::optional<Color> color = {});  // from the current position
    void polyline(std::span<const CanvasPoint> points, std::optional<Color> color = {});
    void box(double x1, double y1, double x2, double y2, BoxFill fill = BoxFill::outline,
             std::optional<Color> color = {});
    // Outline in `color`; inside by the fill style and fill colour. The radius is in units of
    // the horizontal scale.
    void circle(double x, double y, double radius, std::optional<Color> color = {});
    // Angles in radians, counter-clockwise on the screen from the rightward direction; the arc
    // runs counter-clockwise from start to end. Never filled.
    void arc(double x, double y, double radius, double startAngle, double endAngle,
             std::optional<Color> color = {});
    // A dot of the pen width's size.
    void point(double x, double y, std::optional<Color> color = {});
    // UTF-8 text in the fore colour, the top of its line at the current position.
    void print(std::string_view text, TextEnd end = TextEnd::newLine);

    // Size of a one-line text in the current font, in units of the current scale (always
    // zero or more, whichever way the scale's axes run).
    double textWidth(std::string_view text) const;
    double textHeight(std::string_view text) const;

protected:
    Canvas() = default;

    // The device side. Positions are device pixels, unrounded; `color` is the colour the
    // call draws its lines, dot or text with; state() gives the rest.
    virtual void paintClear() = 0;
    virtual void paintLine(CanvasPoint from, CanvasPoint to, Color color) = 0;
    virtual void paintPolyline(std::span<const CanvasPoint> points, Color color) = 0;
    virtual void paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) = 0;
    virtual void paintCircle(CanvasPoint centre, double radius, Color color) = 0;
    virtual void paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                          Color color) = 0;
    virtual void paintPoint(CanvasPoint at, Color color) = 0;
    virtual void paintText(CanvasPoint topLeft, std::string_view text) = 0;
    virtual double textPixelWidth(std::string_view text) const = 0;
    virtual double textPixelHeight(std::string_view text) const = 0;

private:
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    void moveTo(double x, double y) { current_ = {x, y}; }

    ScaleMode mode_ = ScaleMode::pixels;
    double userLeft_ = 0, userTop_ = 0, userWidth_ = 1, userHeight_ = 1;
    DrawState state_;
    CanvasPoint current_;
    std::vector<CanvasPoint> devicePoints_;  // reused by polyline
};

}  // namespace tessmoor

#pragma once
// The sheet of the print-layout dialog, kept in memory until it is sent: every drawing call is
// recorded in printer pixels with the state it was drawn with, figure by figure, so that a
// figure stopped before its end can be taken off the sheet again. Text is measured on the
// printer itself. Sending draws the kept calls onto the printer's canvas, page after page,
// consecutive segments of one pen joined into one polyline.
//
// A figure's own drawing is clipped to its box: whatever the host draws while a clip is set
// (a body, an axis or a trace that the view's zoom puts beyond the box) prints only inside it, so
// nothing of it reaches the header, the caption or the next figure. A call that lies wholly
// outside the clip is not kept at all.

#include "common/core/canvas.h"
#include "common/core/recording_canvas.h"
#include "common/draw/figure_elements.h"

#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace tessmoor {

class PrinterSheet;

class DeferredSheet final : public Canvas {
public:
    // `device` measures text and gives the page's size; `twipsPerPixelX/Y` are those of the
    // layout, which the recorded pixels keep even when a printer of another resolution is
    // chosen before the sheet is sent.
    DeferredSheet(Canvas& device, double twipsPerPixelX, double twipsPerPixelY);

    int pixelWidth() const override;
    int pixelHeight() const override;
    double twipsPerPixelX() const override { return twipsPerPixelX_; }
    double twipsPerPixelY() const override { return twipsPerPixelY_; }

    // Figures. Calls made after beginFigure() belong to the open figure until keepFigure()
    // or dropFigure().
    void beginFigure();
    void keepFigure();
    void dropFigure();
    // A figure begun and neither kept nor dropped (nor cleared with the whole sheet).
    bool figureOpen() const { return figureStart_.has_value(); }
    // What is drawn from now on goes on the next page (of the open figure, when one is open: a
    // figure dropped takes its page with it).
    void newPage();
    // The pages the sheet prints on.
    std::size_t pageCount() const { return pageStarts_.size() + 1; }
    // Nothing kept or drawn on the sheet.
    bool empty() const { return ops_.empty(); }
    std::size_t callCount() const { return ops_.size(); }
    void clearAll();

    // The calls from now on print only inside `box` (sheet pixels; a pixel on its edge is inside),
    // or anywhere again for none. Keeping, dropping or clearing the figure ends the clip.
    void clipTo(std::optional<PixelBox> box);
    const std::optional<PixelBox>& clip() const { return clip_; }

    // The lowest sheet pixel line anything on the sheet reaches (a text's foot, a pen's edge), or
    // none on an empty sheet.
    std::optional<double> lowestPixel() const;

    // Draws everything onto `target`, mapping the sheet's pixels to the target's when its
    // resolution differs.
    void drawOnto(PrinterSheet& target) const;

protected:
    void paintClear() override {}
    void paintLine(CanvasPoint from, CanvasPoint to, Color color) override;
    void paintPolyline(std::span<const CanvasPoint> points, Color color) override;
    void paintBox(CanvasPoint corner1, CanvasPoint corner2, BoxFill fill, Color color) override;
    void paintCircle(CanvasPoint centre, double radius, Color color) override;
    void paintArc(CanvasPoint centre, double radius, double startAngle, double endAngle,
                  Color color) override;
    void paintPoint(CanvasPoint at, Color color) override;
    void paintText(CanvasPoint topLeft, std::string_view text) override;
    double textPixelWidth(std::string_view text) const override;
    double textPixelHeight(std::string_view text) const override;

private:
    struct Op {
        OpKind kind = OpKind::line;
        std::uint32_t state = 0;
        Color color;
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        BoxFill boxFill = BoxFill::outline;
        std::uint32_t text = 0;
        std::uint32_t clip = kNoClip;  // index into clips_
    };
    static constexpr std::uint32_t kNoClip = UINT32_MAX;
    struct Mark {
        std::size_t ops = 0, points = 0, states = 0, texts = 0, clips = 0, pages = 0;
    };

    Op& add(OpKind kind, Color color, std::span<const CanvasPoint> points);
    // The call reaching `reach` pixels about `points` (its pen, a circle's radius) prints nothing
    // inside the clip.
    bool clippedAway(std::span<const CanvasPoint> points, double reach) const;
    double penReach() const;
    double textHeightIn(const FontChoice& font, std::string_view text) const;
    // The clip `clip` in the target's device pixels; none for kNoClip.
    std::optional<QRectF> deviceClip(const Canvas& target, std::uint32_t clip) const;
    void applyState(Canvas& target, const DrawState& state) const;
    double measureScale() const;

    Canvas& device_;
    double twipsPerPixelX_;
    double twipsPerPixelY_;
    std::vector<Op> ops_;
    std::vector<CanvasPoint> points_;
    std::vector<DrawState> states_;
    std::vector<std::string> texts_;
    std::vector<PixelBox> clips_;
    // The first call of each page after the first.
    std::vector<std::size_t> pageStarts_;
    std::optional<PixelBox> clip_;
    std::optional<Mark> figureStart_;
};

}  // namespace tessmoor

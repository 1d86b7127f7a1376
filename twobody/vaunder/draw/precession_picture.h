#pragma once
// Everything vaunder draws: the scene (stars, axes, the planet, the circles of the apsidal
// distances), the satellite's marker and trace, time marks, the unperturbed orbit, the conic
// through the current state, the osculating orbit, the velocity arrow, and the same figure on
// the printed page while a figure is printed. The marker is drawn with the exclusive-or pen, so
// drawing it twice at one place removes it; everything that stays is drawn with the copy pen.

#include "common/core/canvas.h"
#include "common/core/pixels.h"
#include "common/core/print_host.h"
#include "common/core/uniform_random.h"
#include "twobody/vaunder/draw/precession_geometry.h"
#include "twobody/vaunder/draw/precession_palette.h"
#include "twobody/vaunder/model/precession_run.h"

#include <functional>
#include <string_view>

namespace vaunder {

inline constexpr std::string_view kFallMessage = " Спутник упал на планету";

class PrecessionPicture final : public PrecessionSink {
public:
    PrecessionPicture(tessmoor::Canvas& screen, const PrecessionShared& shared, const PrecessionRun& run);

    // Where the figure is printed: the page while a figure is being printed, else null, and the
    // figure's box and pen on it. The page is asked at every drawing call, so it is drawn on only
    // while the print dialog has it armed.
    void setPageSource(std::function<tessmoor::Canvas*()> source, const tessmoor::PrintFigureBox& box) {
        pageSource_ = std::move(source);
        box_ = &box;
    }

    const ScreenGeometry& geometry() const { return geometry_; }
    const PrinterGeometry& printerGeometry() const { return printer_; }
    const PrecessionPalette& palette() const { return palette_; }
    tessmoor::PixelPoint satelliteCell() const { return now_; }

    // The colours of the run's dark-sky flag.
    void ApplySkyColors();
    // Scale and sizes for the picture's size and the last reset; the printer's while printing.
    void FitScale();
    // The zoom items: the scale times or over 1.25; sizes stay until the next reset.
    void ZoomIn();
    void ZoomOut();

    // Clears and draws the whole scene, with `starPairs` + 1 pairs of stars from `random` when
    // the stars are on, and the printer's scaffolding while printing.
    void RedrawPrecessionScene(tessmoor::UniformRandom& random, int starPairs);

    void satelliteMoved() override;  // DrawSatelliteMove
    void timeMark() override;

    void DrawUnperturbedOrbit();
    void DrawCurrentConic();
    void DrawOsculatingOrbit();
    void DrawVelocityArrow();
    // The fall's message at pixel (0, 20) in the text colour.
    void ShowFall();
    // The bright-point item: the marker is swapped to the style of `brightPoint`.
    void SwapMarkerStyle(bool brightPoint);

private:
    tessmoor::Canvas* page() const;
    bool printing() const { return page() != nullptr; }
    tessmoor::PixelPoint satelliteScreenPoint() const;
    tessmoor::CanvasPoint satellitePagePoint() const;
    int thinWidth() const;
    void xorMarker(tessmoor::PixelPoint at);
    void drawScaffolding();
    void whiteDiscOnPage();

    tessmoor::Canvas& screen_;
    std::function<tessmoor::Canvas*()> pageSource_;
    const tessmoor::PrintFigureBox* box_ = nullptr;  // set with pageSource_
    const PrecessionShared& shared_;
    const PrecessionRun& run_;
    PrecessionPalette palette_;
    ScreenGeometry geometry_;
    PrinterGeometry printer_;
    tessmoor::Color markerFill_ = PrecessionPalette::plainMarker;
    bool brightPoint_ = false;
    tessmoor::PixelPoint now_, before_;
};

}  // namespace vaunder

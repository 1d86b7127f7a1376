// The pictures of a view window: scaling, the full redraw with the star fields and titles,
// the zoom items and the zoom rectangle drawn with the mouse.

#include <QCursor>
#include <QPushButton>

#include <array>

#include "common/ui/app_context.h"
#include "common/ui/picture_box.h"
#include "planetsystem/draw/pane_drawing.h"
#include "planetsystem/draw/scaling.h"
#include "common/draw/star_field.h"
#include "planetsystem/draw/titles.h"
#include "planetsystem/ui/host.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem {

using tessmoor::ZoomSelection;

// Builds the orbit drawing style for one pane from the simulation's colours. The pixel reader
// captures the pane's picture pointer by value, so the returned style reads pixels from that
// picture for as long as the picture exists.
OrbitPicture PlanetViewWindow::OrbitStyle(int pane) {
    const PlanetarySim& s = sim();
    OrbitPicture style;
    style.orbitColour = s.OrbitColour;
    style.markerLineColour = s.MarkerLineColour;
    style.skyColour = s.SkyColour;
    tessmoor::PictureBox* pic = pictures_[pane];
    style.pixel = [pic](int x, int y) { return pic->pixel(x, y); };
    return style;
}

// Both scaling branches take width and height from picture 0 only, so a twin window's panes are
// sized as if they matched the first picture. Only the single-pane branch refreshes ViewNormScale;
// twin scaling leaves it unchanged.
void PlanetViewWindow::ScaleView() {
    PlanetarySim& s = sim();
    const int w = pictures_[0]->width(), h = pictures_[0]->height();
    if (traits_.paneCount == 1) {
        ScaleSingleView(s, panes_[0], pixels_, geometry_, w, h);
        s.ViewNormScale = NormScale(panes_[0], geometry_);
    } else {
        ScaleTwinView(s, panes_[0], panes_[1], pixels_, geometry_, w, h);
    }
}

// Gives this pane's scale over its partner's, where pane must be 0 or 1 because 1 - pane picks the
// partner. With scales 2 and 0.5, pane 0 gets 4 and pane 1 gets 0.25.
float PlanetViewWindow::PaneRatio(int pane) const {
    return panes_[pane].Scale / panes_[1 - pane].Scale;
}

std::string PlanetViewWindow::PaneTitle(int pane, int writer) {
    const PlanetarySim& s = sim();
    // Single-frame windows title a pane from its frame and the planet count alone. Twin titles
    // also depend on which pane writes, the scale ratio and the decimal-comma flag.
    if (!traits_.twin) return SingleFrameTitle(panes_[pane].frame, s.PlanetCount);
    std::string title =
        TwinPaneTitle(*traits_.twin, pane, writer, s.PlanetCount, PaneRatio(pane), IsSet(s.DecimalCommaFlag));
    // Bold while the bold title fits the pane.
    tessmoor::PictureBox& pic = *pictures_[pane];
    // Bold is switched on first so that textWidth measures the bold title. The next line keeps
    // bold only if that width fits PaneWidth, and otherwise falls back to the regular weight.
    pic.setFontBold(true);
    pic.setFontBold(pic.textWidth(title) <= geometry_.PaneWidth);
    return title;
}

void PlanetViewWindow::DrawPaneTitle(int pane, int writer) {
    const std::string title = PaneTitle(pane, writer);
    DrawTitle(*pictures_[pane], sim(), title);
}

void PlanetViewWindow::RedrawPane(int pane) {
    // The zoom selection is dropped before the repaint, so no rectangle from the old scale
    // survives on the new picture.
    selections_[pane].drop();
    const std::string title = PaneTitle(pane, pane);
    planetsystem::RedrawPane(*pictures_[pane], sim(), panes_[pane], pixels_, geometry_, title, OrbitStyle(pane));
    // In twin windows the partner's title is rewritten with this pane as writer, because its text
    // includes the scale ratio, which this pane may just have changed.
    if (traits_.twin) DrawPaneTitle(1 - pane, pane);
}

namespace {
// Stars scattered over one picture or the two panes of a window; without stars the pictures are only
// cleared, so a pane keeps the sky colour.
void ScatterStarsOrClear(std::span<tessmoor::Canvas* const> pictures, double width, double height,
                         std::int32_t pairs, tessmoor::UniformRandom& random, bool scatter) {
    // Without stars each picture is only cleared.
    if (!scatter) {
        for (tessmoor::Canvas* c : pictures) c->clear();
        return;
    }
    tessmoor::DrawStarField(pictures, width, height, pairs, random);
}
}  // namespace

void PlanetViewWindow::DrawOwnStarField(int pane) {
    PlanetarySim& s = sim();
    tessmoor::PictureBox& pic = *pictures_[pane];
    const std::array<tessmoor::Canvas*, 1> one{&pic};
    // A single-pane window always scatters stars on this path, whatever StarsFlag says; twin panes
    // follow StarsFlag. The number of star pairs comes from the picture width in twips measured
    // against ScreenWidth.
    const bool scatter = traits_.paneCount == 1 || IsSet(s.StarsFlag);
    ScatterStarsOrClear(one, pic.width(), pic.height(),
                        tessmoor::StarPairsFor(pic.width() * pic.twipsPerPixelX(), s.ScreenWidth), host_.random(),
                        scatter);
}

void PlanetViewWindow::DrawStarFields(bool shared) {
    PlanetarySim& s = sim();
    if (traits_.paneCount == 1) {
        if (IsSet(s.StarsFlag))
            DrawOwnStarField(0);
        else
            pictures_[0]->clear();
        return;
    }
    // When the field is shared or both scales are equal, one field spans both pictures, sized from
    // picture 0, so the stars match across the panes. Otherwise each pane gets its own field.
    if (shared || panes_[0].Scale == panes_[1].Scale) {
        const std::array<tessmoor::Canvas*, 2> both{pictures_[0], pictures_[1]};
        tessmoor::PictureBox& pic = *pictures_[0];
        ScatterStarsOrClear(both, pic.width(), pic.height(),
                            tessmoor::StarPairsFor(pic.width() * pic.twipsPerPixelX(), s.ScreenWidth),
                            host_.random(), IsSet(s.StarsFlag));
    } else {
        DrawOwnStarField(0);
        DrawOwnStarField(1);
    }
}

void PlanetViewWindow::RedrawWindow(bool sharedField) {
    // The star fields go down first so that the panes are redrawn over a fresh background.
    DrawStarFields(sharedField);
    for (int i = 0; i < traits_.paneCount; ++i) RedrawPane(i);
}

void PlanetViewWindow::ZoomIn() {
    PlanetarySim& s = sim();
    if (traits_.paneCount == 1) {
        const ZoomSelection& sel = selections_[0];
        const ZoomRect rect{sel.rect().left, sel.rect().top, sel.rect().right};
        // Without a shown rectangle, a null is passed and the pane zooms by one step. A TooFar
        // verdict beeps and returns before any state or picture changes.
        if (ZoomSingleIn(s, panes_[0], pixels_, geometry_, sel.shown() ? &rect : nullptr) == ZoomVerdict::TooFar) {
            host_.context().beep();
            return;
        }
        // ZoomExponent counts only the step zooms, not zooms into a rectangle.
        if (!sel.shown()) ++s.ZoomExponent;
        s.ViewNormScale = NormScale(panes_[0], geometry_);
        RedrawWindow();
        return;
    }
    // Here a is the pane zoomed first and b the other.
    const int a = traits_.zoomFirst, b = 1 - a;
    // Each pane that shows a rectangle zooms into it on its own, a before b. A pane that comes
    // back TooFar beeps and keeps its rectangle, while the other pane still zooms. ZoomExponent
    // stays unchanged on this path.
    if (selections_[a].shown() || selections_[b].shown()) {
        for (int p : {a, b}) {
            if (!selections_[p].shown()) continue;
            const auto& r = selections_[p].rect();
            if (ZoomPaneIntoRect(s, panes_[p], pixels_, geometry_, {r.left, r.top, r.right}) == ZoomVerdict::TooFar) {
                host_.context().beep();
                continue;
            }
            selections_[p].drop();
            // The zoomed pane gets its own star field because its scale now differs from its
            // partner's.
            DrawOwnStarField(p);
            RedrawPane(p);
        }
        return;
    }
    // Without any rectangle both panes zoom together, and the window is redrawn with a shared
    // field.
    if (ZoomTwinIn(s, panes_[a], panes_[b], pixels_, geometry_, traits_.secondTakesStarDisc) == ZoomVerdict::TooFar) {
        host_.context().beep();
        return;
    }
    ++s.ZoomExponent;
    RedrawWindow(true);
}

void PlanetViewWindow::ZoomOut() {
    PlanetarySim& s = sim();
    if (traits_.paneCount == 1) {
        // Zooming out has no TooFar check, so it always counts one step down.
        ZoomSingleOut(s, panes_[0], pixels_, geometry_);
        --s.ZoomExponent;
        s.ViewNormScale = NormScale(panes_[0], geometry_);
        RedrawWindow();
        return;
    }
    ZoomTwinOut(s, panes_[traits_.zoomFirst], panes_[1 - traits_.zoomFirst], pixels_, geometry_);
    --s.ZoomExponent;
    RedrawWindow(true);
}

void PlanetViewWindow::AutoScale() {
    // Resetting the exponent before ScaleView makes the window start again from the unzoomed
    // scale.
    sim().ZoomExponent = 0;
    ScaleView();
    RedrawWindow(true);
}

void PlanetViewWindow::PicturePress(int pane, ZoomSelection::Button button, double x, double y) {
    if (button == ZoomSelection::Button::right) return;
    // A running simulation is paused for the drag, and wasRunning_ remembers to restart it on
    // release.
    wasRunning_ = running();
    if (wasRunning_) ToggleRun();
    // When press returns true, the cursor is reset and the crosshair stays suppressed until the
    // button is released.
    if (selections_[pane].press(*pictures_[pane], button, x, y, sim().MarkerLineColour)) {
        pictures_[pane]->unsetCursor();
        crosshairAllowed_ = false;
    }
}

void PlanetViewWindow::PictureMove(int pane, double x, double y) {
    const ZoomSelection::Pointer pointer =
        selections_[pane].move(*pictures_[pane], x, y, sim().MarkerLineColour, crosshairAllowed_);
    switch (pointer) {
        case ZoomSelection::Pointer::arrow: pictures_[pane]->unsetCursor(); break;
        case ZoomSelection::Pointer::crosshair: pictures_[pane]->setCursor(Qt::CrossCursor); break;
        case ZoomSelection::Pointer::sizeAll: pictures_[pane]->setCursor(Qt::SizeAllCursor); break;
    }
}

void PlanetViewWindow::PictureRelease(int pane, ZoomSelection::Button button) {
    // Right-button releases are ignored, as their presses were.
    if (button == ZoomSelection::Button::right) return;
    crosshairAllowed_ = true;
    const PaneView& v = panes_[pane];
    // The pane's extent, its scale and the pane size go to the selection with the release.
    selections_[pane].release(*pictures_[pane], sim().MarkerLineColour,
                              {v.Extent, v.Scale, geometry_.PaneWidth, geometry_.PaneHeight});
    pictures_[pane]->unsetCursor();
    if (wasRunning_) {
        // The flag is cleared before restarting, so a later release without a fresh press cannot
        // toggle the run again.
        wasRunning_ = false;
        ToggleRun();
    }
}

void PlanetViewWindow::PictureDoubleClick(int pane) {
    // Only a double click inside the selection zooms, and ZoomIn then handles every pane that
    // shows a rectangle.
    if (selections_[pane].pointerInside()) ZoomIn();
}

}  // namespace planetsystem

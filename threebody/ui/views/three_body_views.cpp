/*
 * Builds the program's view windows lazily and routes work that spans more than one of them. The
 * first accessor call creates two magnified windows, then the MagnifiedFigures drawn on their
 * pictures, then one ViewWindow per view index, each with a ViewFigure that shares those magnified
 * figures. Accessors all pass through ensureWindows, so callers never meet a missing window. Show,
 * redraw and flag changes on the magnified windows also keep LightAuxFlag and HeavyAuxFlag in the
 * host's state consistent with the View menu items.
 */
#include "threebody/ui/views/three_body_views.h"

#include "common/ui/picture_box.h"
#include "threebody/model/star_frames.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/views/magnified_window.h"
#include "threebody/ui/views/view_window.h"

namespace threebody {

ThreeBodyViews::ThreeBodyViews(ViewsHost& host, const ViewsProfile& profile, PictureFactory pictures)
    : host_(host), profile_(profile), pictures_(std::move(pictures)) {}

ThreeBodyViews::~ThreeBodyViews() = default;

ThreeBodyState& ThreeBodyViews::state() { return host_.sim().state(); }

tessmoor::PictureBox* ThreeBodyViews::makePicture(QWidget* parent) {
    // The injected factory wins when set; otherwise a plain PictureBox is parented to `parent`.
    return pictures_ ? pictures_(parent) : new tessmoor::PictureBox(parent);
}

void ThreeBodyViews::ensureWindows() {
    // light_ being set marks creation as done. creating_ stops a nested call from starting a
    // second build while the constructors below are still running.
    if (creating_ || light_) return;
    creating_ = true;
    light_ = std::make_unique<MagnifiedWindow>(*this, AuxStar::Light, profile_.light);
    heavy_ = std::make_unique<MagnifiedWindow>(*this, AuxStar::Heavy, profile_.heavy);
    // The magnified windows must exist first: their pictures feed the MagnifiedFigures, and every
    // ViewFigure below is given *magnified_.
    magnified_ = createMagnifiedFigures(light_->picture(), heavy_->picture());
    for (int i = 0; i < view::Count; ++i) {
        auto& w = windows_[static_cast<std::size_t>(i)];
        w = createWindow(i);
        // A single-pane window passes nullptr as its second canvas.
        std::array<tessmoor::Canvas*, 2> panes{&w->picture(0), nullptr};
        if (w->paneCount() == 2) panes[1] = &w->picture(1);
        w->setFigure(createFigure(i, panes));
    }
    creating_ = false;
}

std::unique_ptr<ViewWindow> ThreeBodyViews::createWindow(int viewIndex) {
    return std::make_unique<ViewWindow>(*this, viewIndex, profile_.windows[static_cast<std::size_t>(viewIndex)]);
}

std::unique_ptr<ViewFigure> ThreeBodyViews::createFigure(int viewIndex, std::array<tessmoor::Canvas*, 2> panes) {
    return std::make_unique<ViewFigure>(viewIndex, panes, *magnified_, host_.random());
}

std::unique_ptr<MagnifiedFigures> ThreeBodyViews::createMagnifiedFigures(tessmoor::Canvas& light,
                                                                       tessmoor::Canvas& heavy) {
    return std::make_unique<MagnifiedFigures>(light, heavy, host_.random());
}

ViewWindow& ThreeBodyViews::window(int viewIndex) {
    ensureWindows();
    // Any index outside 0..view::Count-1 falls back to view::Helio rather than failing.
    if (viewIndex < 0 || viewIndex >= view::Count) viewIndex = view::Helio;
    return *windows_[static_cast<std::size_t>(viewIndex)];
}

MagnifiedWindow& ThreeBodyViews::magnifiedWindow(AuxStar star) {
    ensureWindows();
    return star == AuxStar::Light ? *light_ : *heavy_;
}

MagnifiedFigures& ThreeBodyViews::magnifiedFigures() {
    ensureWindows();
    return *magnified_;
}

// Returns the first visible window in view-index order.
ViewWindow* ThreeBodyViews::shownWindow() {
    ensureWindows();
    for (auto& w : windows_) {
        if (w->isVisible()) return w.get();
    }
    return nullptr;
}

// Sets pen and sky on both magnified pictures and on every pane of every main window, hidden or
// not.
void ThreeBodyViews::ApplySkyColorsToPictures(tessmoor::Color pen, tessmoor::Color sky) {
    ensureWindows();
    const auto paint = [pen, sky](tessmoor::PictureBox& p) {
        p.setForeColor(pen);
        p.setBackColor(sky);
    };
    paint(light_->picture());
    paint(heavy_->picture());
    for (auto& w : windows_) {
        for (int i = 0; i < w->paneCount(); ++i) paint(w->picture(i));
    }
}

// The list holds the view::Count main windows in index order, then the light and the heavy
// magnified window.
std::vector<QWidget*> ThreeBodyViews::Windows() {
    ensureWindows();
    std::vector<QWidget*> all;
    for (auto& w : windows_) all.push_back(w.get());
    all.push_back(light_.get());
    all.push_back(heavy_.get());
    return all;
}

// StopRun reaches every main window, kept included. With `kept` empty the comparison never
// matches, so all visible windows hide.
void ThreeBodyViews::HideMainWindows(std::optional<int> kept) {
    ensureWindows();
    for (auto& w : windows_) {
        w->StopRun();
        if (w->isVisible() && w->viewIndex() != kept) w->hide();
    }
}

void ThreeBodyViews::HideAuxWindows() {
    HideAuxWindow(AuxStar::Light);
    HideAuxWindow(AuxStar::Heavy);
}

void ThreeBodyViews::ShowMainWindow(int viewIndex, bool normalState) { window(viewIndex).ShowWindow(normalState); }

void ThreeBodyViews::StartViewAfterApply(int viewIndex) { window(viewIndex).StartViewAfterApply(); }

void ThreeBodyViews::PauseRun(int viewIndex) { window(viewIndex).PauseIfRunning(); }

void ThreeBodyViews::EnableStepItems() {
    ensureWindows();
    for (auto& w : windows_) w->EnableStepItems();
}

// Does nothing for an out-of-range target or the window already shown. Otherwise `from` pauses
// before it hides, its flag clears, and the magnified-window rule is applied to the pair. Then
// `to` is flagged, shown in the normal state and started.
void ThreeBodyViews::SwitchView(ViewWindow& from, int to) {
    if (to < 0 || to >= view::Count || to == from.viewIndex()) return;
    ThreeBodyState& s = state();
    const int fromIndex = from.viewIndex();
    from.PauseIfRunning();
    from.hide();
    s.ViewFlags[static_cast<std::size_t>(fromIndex)] = kFalse;

    const AuxOnSwitch aux = AuxWindowsOnSwitch(fromIndex, to);
    if (aux.ClearLight) s.LightAuxFlag = kFalse;
    if (aux.ClearHeavy) s.HeavyAuxFlag = kFalse;
    if (aux.Hide) HideAuxWindows();

    s.ViewFlags[static_cast<std::size_t>(to)] = kTrue;
    ViewWindow& target = window(to);
    target.ShowWindow(true);
    target.StartViewAfterApply();
}

// Example: from a single-frame view to HelCen hides both magnified windows and clears both flags.
// To GeoCen hides them and keeps the flags. Between two non-single-frame views, they hide only
// when leaving HelCen or GeoCen.
ThreeBodyViews::AuxOnSwitch ThreeBodyViews::AuxWindowsOnSwitch(int from, int to) const {
    if (view::IsSingleFrame(from)) {
        if (to == view::HelGeo || to == view::HelCen) return {true, true, true};
        return {to == view::GeoCen, false, false};
    }
    if (view::IsSingleFrame(to)) return {};
    return {from == view::HelCen || from == view::GeoCen, false, false};
}

bool ThreeBodyViews::AuxShown(AuxStar star) { return magnifiedWindow(star).isVisible(); }

// Visibility is asked only for a star whose flag is set.
AuxReach ThreeBodyViews::ShownAndWanted() {
    const AuxReach wanted = Wanted();
    return {wanted.Light && AuxShown(AuxStar::Light), wanted.Heavy && AuxShown(AuxStar::Heavy)};
}

AuxReach ThreeBodyViews::Wanted() {
    const ThreeBodyState& s = state();
    return {IsSet(s.LightAuxFlag), IsSet(s.HeavyAuxFlag)};
}

// The flag is written first. Fitting comes before the redraw, so the redraw uses the fitted scale.
void ThreeBodyViews::ToggleAuxWindow(AuxStar star, bool wanted, bool fit) {
    (star == AuxStar::Light ? state().LightAuxFlag : state().HeavyAuxFlag) = AsFlag(wanted);
    if (!wanted) {
        HideAuxWindow(star);
        return;
    }
    ShowAuxWindow(star);
    if (fit) FitAuxWindow(star);
    RedrawAuxWindow(star);
}

void ThreeBodyViews::CloseAuxWindow(AuxStar star) {
    HideAuxWindow(star);
    (star == AuxStar::Light ? state().LightAuxFlag : state().HeavyAuxFlag) = kFalse;
    // Unchecks the star's item in the Helio, Cen and Planet windows.
    for (const int v : {view::Helio, view::Cen, view::Planet}) window(v).SetAuxItemChecked(star, false);
}

void ThreeBodyViews::ShowAuxWindow(AuxStar star) { magnifiedWindow(star).ShowWindow(); }

// An already hidden window is left alone.
void ThreeBodyViews::HideAuxWindow(AuxStar star) {
    MagnifiedWindow& w = magnifiedWindow(star);
    if (w.isVisible()) w.hide();
}

void ThreeBodyViews::FitAuxWindow(AuxStar star) {
    MagnifiedFigures& figures = magnifiedFigures();
    if (star == AuxStar::Light) {
        figures.FitLightStarWindow(state());
    } else {
        figures.FitHeavyStarWindow(state());
    }
}

void ThreeBodyViews::RedrawAuxWindow(AuxStar star) {
    ThreeBodyState& s = state();
    MagnifiedWindow& w = magnifiedWindow(star);
    // This is true when any two-pane view (HelCen, HelGeo, GeoCen) is flagged. It blocks the heavy
    // window from being shown automatically.
    const bool twoPaneSelected =
        IsSet(s.ViewFlags[view::HelCen]) || IsSet(s.ViewFlags[view::HelGeo]) || IsSet(s.ViewFlags[view::GeoCen]);
    if (star == AuxStar::Heavy && !w.isVisible() && !twoPaneSelected) ShowAuxWindow(star);
    // Only the minimized bit is cleared; other window-state bits are kept.
    if (w.isMinimized()) w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    MagnifiedFigures& figures = magnifiedFigures();
    // The heavy star's osculating orbit is drawn from the planet's velocity about it, which a
    // reversal of time leaves behind until the next tick.
    if (star == AuxStar::Heavy && IsSet(s.OsculOrbitsFlag)) UpdatePlanetFromStars(s);
    // The redraw call returns the text used as the window's caption.
    w.setWindowTitle(QString::fromStdString(star == AuxStar::Light ? figures.RedrawLightStarWindow(s)
                                                                   : figures.RedrawHeavyStarWindow(s)));
}

void ThreeBodyViews::LabelAuxWindow(AuxStar star) {
    ThreeBodyState& s = state();
    MagnifiedFigures& figures = magnifiedFigures();
    // Relabels only: the caption comes from the label call, and no redraw is done.
    magnifiedWindow(star).setWindowTitle(QString::fromStdString(
        star == AuxStar::Light ? figures.LabelLightStarWindow(s) : figures.LabelHeavyStarWindow(s)));
}

}  // namespace threebody

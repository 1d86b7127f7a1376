/*
 * Runs the relative-motion window: a menu-bar window whose picture box is drawn by a
 * RelativePicture from the shared state s_, the random source and the view options. Each scale
 * change goes through applyGeometry, which pairs the window's geometry with the main picture's
 * Sizes. ScaleAsShown fits the recorded extents once ExtentsRecordedFlag is set, else the default
 * scale built with shownRadius_. Menu commands and resizes end in a Redraw, and closing runs
 * CloseView.
 */
#include "maneuvers/ui/relative_window.h"
#include "common/ui/utf8_text.h"

#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/help.h"
#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/window_kit.h"
#include "maneuvers/draw/maneuver_picture.h"
#include "maneuvers/ui/maneuver_window.h"

namespace maneuvers {

using tessmoor::utf8;
using tessmoor::addNamedItem;
using tessmoor::IsSet;

namespace {
// The least size of the window, in twips.
constexpr double kLeastWidth = 3000;
constexpr double kLeastHeight = 3500;
}  // namespace

RelativeWindow::RelativeWindow(tessmoor::AppContext& ctx, ManeuverShared& s, tessmoor::UniformRandom& random,
                               const ManeuverPicture& main, const ViewOptions& options)
    : ctx_(ctx), s_(s), random_(random), main_(main), options_(options) {
    setObjectName(QStringLiteral("Form_Rel"));
    setWindowTitle(utf8("Относительное движение"));
    tessmoor::setFrameWithoutMaximise(*this, tessmoor::MinimiseButton::Shown);
    // F1 opens the main window's topic.
    tessmoor::answerHelpKey(*this, [this] {
        // Until useContextMenuOf has handed over the main window's kit, F1 does nothing here.
        if (mainKit_) ctx_.showHelp(mainKit_->helpTopic());
    });
    picture_ = new tessmoor::PictureBox(this);
    picture_->setObjectName(QStringLiteral("Pic_Rel"));
    setCentralWidget(picture_);
    figure_ = std::make_unique<RelativePicture>(*picture_);

    QMenuBar* bar = menuBar();
    QMenu* view = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_View", utf8("&Вид"));
    connect(addNamedItem(*view, "Mnu_Global", "&Глобальный"), &QAction::triggered, this, [this] { ChooseView(true); });
    connect(addNamedItem(*view, "Mnu_Local", "&Локальный"), &QAction::triggered, this, [this] { ChooseView(false); });
    QMenu* scale = tessmoor::addNamedMenu(*this, nullptr, bar, "Mnu_Scale", utf8("Масштаб"));
    // Rescale picks the scale again, from the recorded extents or the default, then redraws at it.
    connect(addNamedItem(*scale, "Mnu_Rescale", "Пересчитать"), &QAction::triggered, this, [this] {
        ScaleAsShown();
        Redraw();
    });
    // The two factors are reciprocal (0.8 × 1.25 = 1), so one step out and one in come back to the
    // same scale, up to float rounding.
    connect(addNamedItem(*scale, "Mnu_Out", "Уменьшить"), &QAction::triggered, this, [this] { Zoom(0.8); });
    connect(addNamedItem(*scale, "Mnu_In", "Увеличить"), &QAction::triggered, this, [this] { Zoom(1.25); });
    connect(addNamedItem(*bar, "Mnu_Erase", utf8("&Стереть")), &QAction::triggered, this, [this] { Redraw(); });
    connect(addNamedItem(*bar, "Mnu_Close", utf8("&Закрыть")), &QAction::triggered, this, [this] { CloseView(); });
    tessmoor::putAwayOnClose(*this, [this] { CloseView(); });

    tessmoor::setMinimumSizeInTwips(*this, kLeastWidth, kLeastHeight);
}

RelativeWindow::~RelativeWindow() = default;

void RelativeWindow::useContextMenuOf(tessmoor::RunWindowKit& kit) {
    mainKit_ = &kit;
    kit.addContextTargets({this, picture_});
}

// Every scale change comes through here, so the relative figure always receives the main picture's
// present Sizes along with its own geometry.
void RelativeWindow::applyGeometry(const RelativeGeometry& g) { figure_->setGeometry(g, main_.geometry().Sizes); }

void RelativeWindow::ScaleDefault() {
    applyGeometry(RelativeScaleDefault(picture_->width(), picture_->height(), s_, shownRadius_));
}

void RelativeWindow::ScaleFromExtents() {
    applyGeometry(RelativeScaleFromExtents(picture_->width(), picture_->height(), s_, shownRadius_));
}

void RelativeWindow::ScaleAsShown() {
    if (IsSet(s_.ExtentsRecordedFlag)) {
        ScaleFromExtents();
    } else {
        ScaleDefault();
    }
}

PlaneExtents RelativeWindow::shownExtents() const {
    const RelativeGeometry& g = figure_->geometry();
    if (IsSet(s_.RelativeViewGlobal)) {
        // In the global view the record's extents are returned only when the geometry was fitted
        // from extents and a fresh fit at the same width and height places it the same; otherwise
        // the extents the present geometry shows.
        const bool fitted = g.FromExtents && SamePlacing(g, RelativeScaleFromExtents(g.Width, g.Height, s_, shownRadius_));
        return fitted ? s_.RelativeExtents : ExtentsShowing(g);
    }
    // The local view's own geometry is not used: recorded extents if any, else those the global
    // default scale shows.
    if (IsSet(s_.ExtentsRecordedFlag)) return s_.RelativeExtents;
    return ExtentsShowing(RelativeScaleGlobalDefault(picture_->width(), picture_->height(), s_, shownRadius_));
}

QString RelativeWindow::ratioText() const {
    // Ratio of this picture's scale to the main one's, to two decimals, with a decimal comma when
    // its flag is set: scales 250 and 100 give 2.50 or 2,50.
    return QString::fromStdString(tessmoor::formatNumber(figure_->geometry().Scale / main_.geometry().Scale, "#0.00",
                                                         IsSet(s_.DecimalCommaFlag)));
}

void RelativeWindow::Redraw() {
    // The busy cursor stays for the whole redraw and goes when busy leaves scope.
    const tessmoor::BusyCursor busy;
    setWindowTitle(utf8("Относительное движение (") + ratioText() + utf8(": 1)"));
    // At the present scale, with the Earth of the flight and the main picture's markers.
    applyGeometry(KeepingScale(figure_->geometry(), s_));
    figure_->setPalette(SkyPalette(IsSet(options_.DarkSkyFlag)));
    // Zero pairs when stars are off; otherwise the count depends on the picture's width and the
    // screen's pixel width.
    const int pairs = IsSet(options_.StarsFlag) ? StarPairs(picture_->width(), screenPixelWidth(*this)) : 0;
    figure_->redraw(s_, random_, pairs, options_.TraceWidth);
}

void RelativeWindow::ShowMainZoomCaption() { setWindowTitle(utf8("Relative Motion (") + ratioText() + utf8(": 1)")); }

void RelativeWindow::ChooseView(bool global) {
    // Choosing global again does nothing, while choosing local always rescales to the default and
    // redraws, even when the view is local already.
    if (global && IsSet(s_.RelativeViewGlobal)) return;
    s_.RelativeViewGlobal = tessmoor::AsFlag(global);
    if (global && IsSet(s_.ExtentsRecordedFlag)) {
        ScaleFromExtents();
    } else {
        ScaleDefault();
    }
    Redraw();
}

void RelativeWindow::Zoom(double factor) {
    RelativeGeometry g = figure_->geometry();
    g.Scale = static_cast<float>(g.Scale * factor);
    applyGeometry(g);
    Redraw();
}

void RelativeWindow::CloseView() {
    // The state records the view as off, and the window is only hidden, so it can be shown again
    // with its figure kept.
    s_.RelativeViewOn = tessmoor::kFalse;
    hide();
}

void RelativeWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A minimised window keeps its geometry; the next resize to a normal size rescales and
    // redraws.
    if (isMinimized()) return;
    ScaleAsShown();
    Redraw();
}

}  // namespace maneuvers

/*
 * Builds the magnifier window: a client widget holding the picture, a menu bar with Rescale and
 * Close, and a starting size in twips. Redraw lays out the picture, fits the scale to its size,
 * then draws the scene. Close and resizes write model flags or ring the host's doorbell, so the
 * main window decides when to redraw.
 */
#include "ballistics/ui/magnifier_window.h"

#include "ballistics/draw/magnifier_view.h"
#include "common/ui/help.h"
#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"

#include <QMenuBar>
#include <QResizeEvent>

namespace ballistics {

namespace {

// The picture's margin around it in the client area, twips.
constexpr double kZoomPictureMargin = 120;
// The window's least client size, twips: room for the menu bar's two items.
constexpr double kZoomLeastWidth = 2400;
// Least width and height are set on the client widget, not on the window, so the menu bar is not
// counted in them.
constexpr double kZoomLeastHeight = 1200;

}  // namespace

// picture_ must exist before figure_, since LaunchScenePicture is built on *picture_.
MagnifierWindow::MagnifierWindow(BallisticModel& model, const SceneOptions& options, MagnifierHost host)
    : model_(model), host_(std::move(host)) {
    setObjectName(QStringLiteral("Form_Zoom"));
    // Only a placeholder; Redraw replaces it with the scale caption.
    setWindowTitle(QStringLiteral(" varnok (Zoom)"));
    tessmoor::setFrameWithoutMaximise(*this, tessmoor::MinimiseButton::None);
    // An empty help function is skipped, so F1 then does nothing.
    tessmoor::answerHelpKey(*this, [this] {
        if (host_.help) host_.help();
    });
    // The picture lives in this central widget, so layoutPicture places it inside the client area
    // under the menu bar.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form_Zoom_Client"));
    setCentralWidget(client);
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Picture_Zoom"));
    figure_ = std::make_unique<LaunchScenePicture>(*picture_, model_, options);

    QMenuBar* bar = menuBar();
    connect(tessmoor::addNamedItem(*bar, "Mnu_Rescale", QString::fromUtf8("&Масштабировать")), &QAction::triggered,
            this, [this] {
                // Rescale rings only once the run has steps (StepCount above zero); before that
                // the item does nothing.
                if (model_.shared.StepCount > 0) host_.ring();
            });
    connect(tessmoor::addNamedItem(*bar, "Mnu_Close", QString::fromUtf8("&Закрыть")), &QAction::triggered, this,
            [this] { Close(); });
    // Hidden, not discarded: it comes back where the user left it.
    tessmoor::putAwayOnClose(*this, [this] { Close(); });

    tessmoor::setMinimumSizeInTwips(*client, kZoomLeastWidth, kZoomLeastHeight);
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    // Starting size of 5520 by 7092 twips, converted to pixels with the screen's twips scale.
    resize(static_cast<int>(twips.toPixelsX(5520)), static_cast<int>(twips.toPixelsY(7092)));
}

MagnifierWindow::~MagnifierWindow() = default;

void MagnifierWindow::layoutPicture() {
    // One margin of 120 twips is passed for all three margin arguments.
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kZoomPictureMargin, kZoomPictureMargin,
                                   kZoomPictureMargin);
}

// The order matters: layout first so the picture's width and height are current, scale from them,
// geometry from the scale, caption from scale and main, colours before drawing, and tracking last.
void MagnifierWindow::Redraw(const SceneGeometry& main, tessmoor::UniformRandom& random, int starPairs,
                             bool decimalComma) {
    layoutPicture();
    scale_ = ComputeMagnifierScale(model_, picture_->width(), picture_->height());
    figure_->SetGeometry(MagnifierGeometry(main, scale_));
    setWindowTitle(QString::fromStdString(MagnifierCaption(scale_, main, decimalComma)));
    figure_->ApplySkyColors();
    figure_->DrawScene(random, starPairs);
    figure_->TrackSequentialBody();
}

// Hiding alone would leave the model thinking the magnifier is open; the skip flag makes the next
// doorbell ring do nothing.
void MagnifierWindow::Close() {
    hide();
    model_.shared.MagnifierOpen = tessmoor::kFalse;
    model_.shared.MagnifierRescaleSkip = tessmoor::kTrue;
}

void MagnifierWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPicture();
    // The picture is laid out even when minimised or maximised, but only a normal resize rings.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    // Rings only while this window is visible and the main window is shown.
    if (isVisible() && host_.mainVisible()) host_.ring();
}

}  // namespace ballistics

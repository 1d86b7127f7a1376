/*
 * Builds and drives one magnified view window for the heavy or the light star. The constructor
 * lays out a client area, a black picture and the menus from a profile, and each menu action hands
 * its work back to ThreeBodyViews, which fits, redraws, zooms and closes the star's window.
 * ShowWindow places the window on its first showing from the screen size and the profile's
 * fractions. Only after that do resizes refit and redraw the picture. Closing by the frame becomes
 * the same CloseAuxWindow call as the Close menu items.
 */
#include "threebody/ui/views/magnified_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "common/ui/fonts.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "threebody/ui/views/three_body_views.h"
#include "common/ui/window_frame.h"
#include "threebody/draw/window_layout.h"
#include "threebody/model/star_frames.h"

namespace threebody {

namespace {

// The picture's offset in twips within the client area, used at construction and on each resize.
constexpr int kPictureLeft = 120;
constexpr int kPictureTop = 120;

// Each item is parented to `owner`, so Qt deletes it with that widget; the object name lets it be
// found by name.
QAction* AddItem(QWidget& owner, const char* name, const QString& text) {
    auto* item = new QAction(text, &owner);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

}  // namespace

MagnifiedWindow::MagnifiedWindow(ThreeBodyViews& views, AuxStar star, const MagnifiedWindowProfile& profile)
    : views_(views), star_(star), profile_(profile) {
    setObjectName(QString::fromLatin1(profile.form));
    setWindowTitle(profile.caption);
    // The caption carries the mass ratio, which can make it longer than the window's third of
    // a small screen.
    tessmoor::keepCaptionWhole(*this);
    // Only the heavy star's window gets a frame without maximise and with a minimise button.
    if (star == AuxStar::Heavy) tessmoor::setFrameWithoutMaximise(*this, tessmoor::MinimiseButton::Shown);
    setFont(tessmoor::programFont("MS Sans Serif", 7.8, true));
    client_ = new tessmoor::ClientAreaWidget([this] { clientResized(); }, this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->holdAtLeast(kMagnifiedWindowLeast, tessmoor::TwipsScale::ofScreen());
    setCentralWidget(client_);

    // The picture is made by the views and placed in the client area.
    picture_ = views.makePicture(client_);
    picture_->setObjectName(QString::fromLatin1(profile.picture));
    picture_->setFont(tessmoor::FontChoice{"MS Sans Serif", 7.8, true});
    picture_->setBackColor(tessmoor::colors::black);
    picture_->setForeColor(tessmoor::colors::white);
    const TwipsSize design{profile.widthTwips, profile.heightTwips};
    // Sized from the profile's design size of the outer window, the same way clientResized sizes
    // it from the current client.
    const TwipsSize pictureSize = MagnifiedPicture(design);
    tessmoor::placeInTwips(*picture_, kPictureLeft, kPictureTop, pictureSize.Width, pictureSize.Height);
    buildMenus();
    // A first size from the design twips; ShowWindow replaces it on the first showing.
    resize(ClientPixelsOfOuter(design, tessmoor::TwipsScale::ofScreen()));
}

MagnifiedWindow::~MagnifiedWindow() = default;

void MagnifiedWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QAction* erase = AddItem(*this, "Mnu_Erase", QStringLiteral("&Стереть"));
    bar->addAction(erase);
    auto* lens = new QMenu(QStringLiteral("&Лупа"), this);
    lens->setObjectName(QStringLiteral("Mnu_Lens"));
    // The menu and its action in the bar share the name Mnu_Lens.
    lens->menuAction()->setObjectName(QStringLiteral("Mnu_Lens"));
    QAction* zoomIn = AddItem(*lens, "Mnu_In", QStringLiteral("Увеличить"));
    QAction* zoomOut = AddItem(*lens, "Mnu_Out", QStringLiteral("Уменьшить"));
    lens->addAction(zoomIn);
    lens->addAction(zoomOut);
    bar->addMenu(lens);
    QAction* oscul = AddItem(*this, "Mnu_Oscul", QStringLiteral("&Оскул."));
    bar->addAction(oscul);
    QAction* close = AddItem(*this, "Mnu_Close", profile_.closeText);
    bar->addAction(close);

    context_ = new QMenu(QStringLiteral("Context Menu"), this);
    context_->setObjectName(QStringLiteral("Menu_Context"));
    QAction* contextErase = AddItem(*context_, "Menu_Erase", QStringLiteral("Стереть"));
    QAction* contextClose = AddItem(*context_, "Menu_Close", QStringLiteral("Закрыть"));
    QAction* contextExit = AddItem(*context_, "Menu_Exit", QStringLiteral("Выход"));
    context_->addAction(contextErase);
    context_->addAction(contextClose);
    context_->addSeparator();
    context_->addAction(contextExit);
    // The context menu is installed on the picture, and on the client area only when the profile
    // asks; otherwise a null pointer is passed for it.
    tessmoor::installContextMenu(views_.host().context(), *context_,
                                 {picture_, profile_.contextMenuFromWindow ? client_ : nullptr});

    // Items in the bar and in the context menu that do the same job share one handler.
    for (QAction* a : {erase, contextErase}) connect(a, &QAction::triggered, this, [this] { EraseWindow(); });
    for (QAction* a : {close, contextClose}) {
        // Close goes through the views rather than closing the window itself.
        connect(a, &QAction::triggered, this, [this] { views_.CloseAuxWindow(star_); });
    }
    connect(zoomIn, &QAction::triggered, this, [this] { ZoomWindow(ZoomDirection::In); });
    connect(zoomOut, &QAction::triggered, this, [this] { ZoomWindow(ZoomDirection::Out); });
    connect(oscul, &QAction::triggered, this, [this] { DrawOsculatingOrbitNow(); });
    connect(contextExit, &QAction::triggered, this, [this] { views_.host().QuitProgram(); });
}

void MagnifiedWindow::ShowWindow() {
    // `first` is read before placed_ is set, so placing, fitting and redrawing run on the first
    // call only.
    const bool first = !placed_;
    if (first) {
        const ThreeBodyState& s = views_.state();
        tessmoor::ScreenTwips screen = tessmoor::screenSizeTwips();
        // A stored screen size overrides the real screen's twips only when both of its parts are
        // positive.
        if (s.ScreenWidth > 0 && s.ScreenHeight > 0) screen = {s.ScreenWidth, s.ScreenHeight};
        const double w = static_cast<double>(screen.width), h = static_cast<double>(screen.height);
        const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
        // The outer size is 30% of the screen width and 45% of its height: a 19200×14400 twips
        // screen gives 5760×6480, which is converted to client pixels before the menu bar's height
        // is added.
        const QSize clientSize = ClientPixelsOfOuter(
            {static_cast<std::int32_t>(0.3 * w), static_cast<std::int32_t>(0.45 * h)}, scale);
        // screenLeft and screenTop are fractions of the screen's width and height that give the
        // top-left corner.
        const QRect at = scale.toPixels(profile_.screenLeft * w, profile_.screenTop * h, 0, 0);
        setGeometry(at.left(), at.top(), clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    }
    // Back from the task bar; a window the teacher maximised stays so.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    placed_ = true;
    // Fitting and redrawing come after show(), on the window already placed and sized.
    if (first) {
        views_.FitAuxWindow(star_);
        views_.RedrawAuxWindow(star_);
    }
}

void MagnifiedWindow::EraseWindow() { views_.RedrawAuxWindow(star_); }

void MagnifiedWindow::ZoomWindow(ZoomDirection direction) {
    // Zoom is given the state and this star; a redraw follows to show the new scale.
    views_.magnifiedFigures().Zoom(views_.state(), star_, direction);
    views_.RedrawAuxWindow(star_);
}

void MagnifiedWindow::DrawOsculatingOrbitNow() {
    ThreeBodyState& s = views_.state();
    // UpdatePlanetFromStars runs first for the heavy star only.
    if (star_ == AuxStar::Heavy) UpdatePlanetFromStars(s);
    views_.magnifiedFigures().DrawCurrentOsculatingOrbit(s, star_);
}

void MagnifiedWindow::clientResized() {
    // A minimised window's client size is ignored, so the picture keeps its last size.
    if (isMinimized()) return;
    const TwipsSize pictureSize =
        MagnifiedPicture(OuterTwipsOfClient(client_->size(), tessmoor::TwipsScale::ofScreen()));
    tessmoor::placeInTwips(*picture_, kPictureLeft, kPictureTop, pictureSize.Width, pictureSize.Height);
    // Before the first showing the picture is only resized; fitting and redrawing wait for
    // ShowWindow.
    if (!placed_) return;
    views_.FitAuxWindow(star_);
    views_.RedrawAuxWindow(star_);
}

void MagnifiedWindow::closeEvent(QCloseEvent* event) {
    // The frame's close is ignored and handed to CloseAuxWindow, as with the Close menu items.
    event->ignore();
    views_.CloseAuxWindow(star_);
}

}  // namespace threebody

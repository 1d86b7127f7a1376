/*
 * Builds a second top-level window: a Close menu item, a central client widget and a picture box
 * laid out on it with equal twip margins. Closing it, by the menu or the frame, only hides the
 * window and then calls `closed_`. The picture is laid out again after every resize and after each
 * showNormalAndRing. While showNormalAndRing runs, `showing_` keeps the resizes it causes from
 * reaching `resized_`. Only after the show does it ring the doorbell, and only when the main
 * window is shown.
 */
#include "twobody/hestrin/ui/binary_relative_window.h"

#include "common/ui/named_menus.h"
#include "common/ui/window_showing.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"

#include <QMenuBar>

namespace hestrin {

namespace {
// The least outer size, and the picture's margin, in twips.
constexpr double kRelativeLeastOuterWidth = 3600;
constexpr double kRelativeLeastOuterHeight = 3000;
// The same 120-twip margin is used for left, top and the remaining edges of the picture.
constexpr double kRelativeMargin = 120;
}  // namespace

BinaryRelativeWindow::BinaryRelativeWindow(std::function<void()> ringDoorbell, std::function<void()> resized,
                                           std::function<void()> closed)
    : ringDoorbell_(std::move(ringDoorbell)), resized_(std::move(resized)), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("Form_Rel"));
    setWindowTitle(QStringLiteral("hestrin - относительное движение"));
    tessmoor::setFrameWithoutMaximise(*this, tessmoor::MinimiseButton::Shown);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form_Rel_Client"));
    setCentralWidget(client);
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Pic_Rel"));
    QAction* close = menuBar()->addAction(QStringLiteral("&Закрыть"));
    close->setObjectName(QStringLiteral("Mnu_Close"));
    // Goes through close() so the put-away handler below runs for the menu item as well as the
    // frame's close box.
    connect(close, &QAction::triggered, this, [this] { this->close(); });
    tessmoor::putAwayOnClose(*this, [this] {
        hide();
        closed_();
    });
    tessmoor::setLeastOuterSizeInTwips(*this, kRelativeLeastOuterWidth, kRelativeLeastOuterHeight);
}

void BinaryRelativeWindow::layoutPicture() {
    tessmoor::placePictureOnClient(*centralWidget(), *picture_, kRelativeMargin, kRelativeMargin, kRelativeMargin);
}

void BinaryRelativeWindow::showNormalAndRing(bool mainShown) {
    showing_ = true;
    tessmoor::showNormalThroughTheWindowManager(*this);
    layoutPicture();
    showing_ = false;
    if (mainShown) ringDoorbell_();
}

void BinaryRelativeWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPicture();
    // Only a resize made outside showNormalAndRing, of a visible window in the normal state, is
    // reported; resizes while hidden, minimised or maximised are not.
    if (!showing_ && isVisible() && windowState() == Qt::WindowNoState) resized_();
}

}  // namespace hestrin

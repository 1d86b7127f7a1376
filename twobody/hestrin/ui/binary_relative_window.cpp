#include "twobody/hestrin/ui/binary_relative_window.h"

#include "common/ui/named_menus.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace hestrin {

namespace {
// The least outer size, 3600 x 3000 twips, less the caption, menu bar and frame.
constexpr double kRelativeMinimumWidth = 3600 - 120;
constexpr double kRelativeMinimumHeight = 3000 - 765;
constexpr double kRelativeMargin = 120;
}  // namespace

BinaryRelativeWindow::BinaryRelativeWindow(std::function<void()> ringDoorbell, std::function<void()> closed)
    : ringDoorbell_(std::move(ringDoorbell)), closed_(std::move(closed)) {
    setObjectName(QStringLiteral("Form_Rel"));
    setWindowTitle(QStringLiteral("hestrin - относительное движение"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form_Rel_Client"));
    setCentralWidget(client);
    picture_ = new tessmoor::PictureBox(client);
    picture_->setObjectName(QStringLiteral("Pic_Rel"));
    QAction* close = menuBar()->addAction(QStringLiteral("&Закрыть"));
    close->setObjectName(QStringLiteral("Mnu_Close"));
    connect(close, &QAction::triggered, this, [this] { this->close(); });
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    setMinimumSize(static_cast<int>(scale.toPixelsX(kRelativeMinimumWidth)),
                   static_cast<int>(scale.toPixelsY(kRelativeMinimumHeight)));
}

void BinaryRelativeWindow::layoutPicture() {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const int margin = static_cast<int>(scale.toPixelsX(kRelativeMargin));
    const QWidget* client = centralWidget();
    picture_->setGeometry(margin, margin, std::max(1, client->width() - 2 * margin),
                          std::max(1, client->height() - 2 * margin));
}

void BinaryRelativeWindow::showNormalAndRing(bool mainShown) {
    showing_ = true;
    showNormal();
    layoutPicture();
    showing_ = false;
    if (mainShown) ringDoorbell_();
}

void BinaryRelativeWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPicture();
    if (!showing_ && isVisible() && windowState() == Qt::WindowNoState) ringDoorbell_();
}

void BinaryRelativeWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
    closed_();
}

}  // namespace hestrin

/*
 * Drives a shown window the way a window manager would and checks where it ends, using gtest
 * expectations. Resizes go through the window's QWindow, which holds to no minimum, in the
 * sequences that shrinkOrders builds. Maximise and restore are made by setting the widget's window
 * state, and withdrawal by setting the platform window's states, geometry or position.
 * runWindowEvents follows each step so the layout has settled before anything is read. Every check
 * first asserts that the window is visible, and the hide-and-show checks also assert that the
 * program's hide really hid it.
 */
#include "common/testing/least_size_checks.h"

#include <QApplication>
#include <QMoveEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <ostream>

#include "common/ui/picture_box.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

// gtest calls this to print a parameter, so a failing parameterised test is reported by the
// order's name.
void PrintTo(const ShrinkOrder& order, std::ostream* os) { *os << order.name; }

// The name becomes the suffix of each test's name, so every order needs a distinct name made only
// of identifier characters.
std::string shrinkOrderName(const ::testing::TestParamInfo<ShrinkOrder>& info) { return info.param.name; }

const std::vector<ShrinkOrder>& shrinkOrders() {
    using Sizes = std::vector<QSize>;
    // Built once and held for the whole run. Each entry maps the window's size before and a size
    // below its least to the sizes of the resize events, in the order they are sent.
    static const std::vector<ShrinkOrder> orders{
        {"SmallSize", [](QSize, QSize small) { return Sizes{small}; }},
        // The window manager's answer to a request repeated, or its own second notice.
        {"SmallSizeTwice", [](QSize, QSize small) { return Sizes{small, small}; }},
        {"NarrowOnly", [](QSize before, QSize small) { return Sizes{{small.width(), before.height()}}; }},
        {"LowOnly", [](QSize before, QSize small) { return Sizes{{before.width(), small.height()}}; }},
        // A drag of the corner: sizes on the way down, the last below the least.
        {"DraggedDown",
         [](QSize before, QSize small) {
             // Example: with before 800x600 and small 300x200 the events are 550x400, then
             // 300x400, then 300x200.
             return Sizes{(before + small) / 2, {small.width(), (before.height() + small.height()) / 2}, small};
         }},
        // A notice of the size before the shrink that comes after it.
        {"SizeBeforeComesLate", [](QSize before, QSize small) { return Sizes{small, before}; }},
    };
    return orders;
}

namespace {

void runWindowEvents() {
    // Five rounds, because a resize can post layout work that in turn posts more, which a single
    // round may leave pending.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Records each visible PictureBox as its name, position and size, in findChildren order. Two calls
// on an unchanged window therefore give the same string, and any moved or resized picture changes
// it.
std::string picturePlaces(QWidget& window) {
    std::string places;
    for (const PictureBox* picture : window.findChildren<PictureBox*>()) {
        if (!picture->isVisible()) continue;
        const QRect r = picture->geometry();
        places += picture->objectName().toStdString() + " " + std::to_string(r.x()) + "," + std::to_string(r.y()) +
                  " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) + "; ";
    }
    return places;
}

}  // namespace

QSize leastSizeOfClientArea(const QWidget& window, TwipsSize least) {
    // The window's layout gives the client area its size once the events have run.
    runWindowEvents();
    const auto* client = window.findChild<QWidget*>(QStringLiteral("ClientArea"));
    if (!client) return {};
    // Converts the least size from twips to client pixels, then adds whatever the window holds
    // outside its client area. Example: a 640x480 window with a 600x430 client area adds 40x50.
    // With no "ClientArea" child the result is an empty QSize, which
    // expectHeldAtLeastWithPicturesForItsSize rejects.
    return LeastClientPixels(least, TwipsScale::ofScreen()) + (window.size() - client->size());
}

std::string picturesLaidOutForItsSize(QWidget& window) {
    QWindow* platform = window.windowHandle();
    if (!platform) return "the window has no platform window";
    const std::string standing = picturePlaces(window);
    const QSize size = window.size();
    // Growing by 40x30 and then returning to the same size makes the window lay its pictures out
    // anew for its present size. Pictures left at a stale layout then differ from the second
    // record.
    platform->resize(size + QSize(40, 30));
    runWindowEvents();
    platform->resize(size);
    runWindowEvents();
    const std::string laidOut = picturePlaces(window);
    if (standing == laidOut) return "";
    return "the pictures stand at " + standing + "where the window lays them out at " + laidOut;
}

// The small size is half the least, so every order goes below it: a least of 400x300 sends toward
// 200x150.
void expectHeldAtLeastWithPicturesForItsSize(const LeastSizeWindow& w, const ShrinkOrder& order) {
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.window->isVisible()) << "the window is shrunk as the user sees it";
    ASSERT_FALSE(w.least.isEmpty()) << "the window has a least size";
    QWindow* platform = w.window->windowHandle();
    ASSERT_NE(platform, nullptr);
    QApplication::processEvents();
    const QSize before = w.window->size();
    const std::vector<QSize> sizes = order.sizes(before, w.least / 2);
    // The window manager's resize events, through the platform, which holds to no minimum.
    for (const QSize& size : sizes) platform->resize(size);
    runWindowEvents();

    EXPECT_EQ(w.window->size(), platform->size()) << "the window is as large as the platform shows it";
    // Only the last event counts. NarrowOnly from 800x600 with least 400x300 sends 200x600 and
    // expects 400x600. SizeBeforeComesLate expects the size before, as long as that is not below
    // the least.
    EXPECT_EQ(w.window->size(), sizes.back().expandedTo(w.least))
        << "the last size the window manager gave, held at the least";
    // A window's own drawnForItsSize takes precedence over the default picture comparison. An
    // empty string means the pictures match their size.
    EXPECT_EQ(w.drawnForItsSize ? w.drawnForItsSize() : picturesLaidOutForItsSize(*w.window), "");
}

namespace {

// The window manager's maximise, as Qt hears of it; the size it gives.
QSize maximisedByTheWindowManager(QWidget& window) {
    // Only the maximised bit is added, so other state bits stay. The size is read only after
    // events, once the platform has applied the maximise.
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
    runWindowEvents();
    EXPECT_TRUE(window.isMaximized());
    return window.size();
}

// The window shown again is maximised at `maximised` as the window manager holds it, and the
// window manager's restore brings back `normal`.
void expectMaximisedThenRestoredTo(QWidget& window, QSize maximised, QSize normal) {
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMaximized()) << "the program's own show leaves the window maximised";
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_TRUE(window.windowHandle()->windowStates() & Qt::WindowMaximized) << "as the window manager holds it";
    EXPECT_EQ(window.size(), maximised);
    // Clearing just the maximised bit is the restore. The window must then return to the size
    // recorded before the maximise.
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    runWindowEvents();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.size(), normal) << "the restore brings back the size before";
}

}  // namespace

void expectMaximisedStateKeptThroughTheProgramsShow(QWidget& window, const std::function<void()>& programsOwnShow) {
    ASSERT_TRUE(window.isVisible());
    runWindowEvents();
    // The normal size is taken before the maximise, since afterwards only the restore can bring it
    // back.
    const QSize normal = window.size();
    const QSize maximised = maximisedByTheWindowManager(window);
    programsOwnShow();
    runWindowEvents();
    expectMaximisedThenRestoredTo(window, maximised, normal);
}

void expectMaximisedStateKeptThroughTheProgramsHideAndShow(QWidget& window, const std::function<void()>& programsOwnHide,
                                                           const std::function<void()>& programsOwnShow) {
    ASSERT_TRUE(window.isVisible());
    runWindowEvents();
    const QSize normal = window.size();
    const QSize maximised = maximisedByTheWindowManager(window);
    programsOwnHide();
    ASSERT_FALSE(window.isVisible()) << "the program hid the window";
    // The window manager's answer to the withdrawal: the platform window is normal again.
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    runWindowEvents();
    programsOwnShow();
    runWindowEvents();
    expectMaximisedThenRestoredTo(window, maximised, normal);
}

void expectMaximisedWindowShownNormalComesBackAtItsSizeBefore(QWidget& window,
                                                              const std::function<void()>& programsOwnHide,
                                                              const std::function<void()>& programsOwnShowNormal) {
    ASSERT_TRUE(window.isVisible());
    runWindowEvents();
    const QSize normal = window.size();
    maximisedByTheWindowManager(window);
    // The maximised geometry is kept so that the withdrawal can leave the platform window normal
    // yet still at the maximised size. The final size check then passes only if the program's
    // show-normal brings back the earlier size itself.
    const QRect stateGeometry = window.geometry();
    programsOwnHide();
    ASSERT_FALSE(window.isVisible()) << "the program hid the window";
    // The withdrawal: normal again, at the state's geometry.
    window.windowHandle()->setWindowStates(Qt::WindowNoState);
    window.windowHandle()->setGeometry(stateGeometry);
    runWindowEvents();
    programsOwnShowNormal();
    runWindowEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMaximized()) << "the program's own show makes the window normal";
    EXPECT_FALSE(window.windowHandle()->windowStates() & Qt::WindowMaximized) << "as the window manager holds it";
    EXPECT_EQ(window.size(), normal) << "back at its size before the maximise, which nothing would restore else";
}

void expectWindowOpenedFromAMaximisedOneRestoresOnTheScreen(QWidget& from,
                                                           const std::function<QWidget*()>& programsOwnOpen) {
    ASSERT_TRUE(from.isVisible());
    runWindowEvents();
    const QSize normal = from.size();
    maximisedByTheWindowManager(from);
    QWidget* opened = programsOwnOpen();
    ASSERT_NE(opened, nullptr);
    runWindowEvents();
    EXPECT_TRUE(opened->isMaximized()) << "opened maximised, as the window it came from";
    opened->setWindowState(opened->windowState() & ~Qt::WindowMaximized);
    runWindowEvents();
    EXPECT_FALSE(opened->isMaximized());
    // availableGeometry leaves out the desktop's panels, and frameGeometry includes the title bar
    // and borders. The whole outer frame must fit in the usable area.
    const QRect screen = opened->screen()->availableGeometry();
    const QRect outer = opened->frameGeometry();
    EXPECT_TRUE(screen.contains(outer)) << "restored whole on the screen: " << outer.x() << "," << outer.y() << " "
                                        << outer.width() << "x" << outer.height();
    EXPECT_EQ(opened->size(), normal)
        << "the restore gives the size the window it came from had before the maximise";
}

void expectWindowShownAgainWhereItWasHidden(QWidget& window, const std::function<void()>& programsOwnHide,
                                            const std::function<void()>& programsOwnShow) {
    ASSERT_TRUE(window.isVisible());
    runWindowEvents();
    // Where the teacher put it: away from the place the program gave it.
    window.move(window.pos() + QPoint(30, 20));
    runWindowEvents();
    const QRect shown = window.geometry();
    // Every round is compared with the same recorded geometry, so an offset that appears once or
    // builds up over rounds fails that round.
    for (int opening = 1; opening <= 5; ++opening) {
        programsOwnHide();
        ASSERT_FALSE(window.isVisible()) << "the program hid the window";
        // The withdrawal: the window left where its frame stood, as the platform tells Qt.
        const QPoint withdrawnAt = shown.topLeft() - QPoint(5, 42);
        window.windowHandle()->setPosition(withdrawnAt);
        // QMoveEvent takes the new position first, then the old one.
        QMoveEvent moved(withdrawnAt, shown.topLeft());
        // Delivered as the platform delivers it (sendEvent would make it the program's own).
        QSpontaneKeyEvent::setSpontaneous(&moved);
        QCoreApplication::instance()->notify(window.windowHandle(), &moved);
        runWindowEvents();
        // ASSERT ends the check here. Without the withdrawn position in place, the later
        // comparison would not test whether the show restores it.
        ASSERT_EQ(window.geometry().topLeft(), withdrawnAt) << "Qt holds the window where the withdrawal left it";
        programsOwnShow();
        runWindowEvents();
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(window.geometry(), shown) << "opening " << opening << " came back where the window stood";
    }
    programsOwnHide();
    // Placed while hidden, with no events run in between, so the show must keep the program's own
    // position rather than the one recorded before the hide.
    const QPoint placed = shown.topLeft() + QPoint(-20, 10);
    window.move(placed);
    programsOwnShow();
    runWindowEvents();
    EXPECT_EQ(window.pos(), placed) << "the program's own place while hidden stands";
}

}  // namespace tessmoor

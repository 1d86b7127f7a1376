// The magnifier through the main window's menus: it follows the sequential body, is refreshed at
// each new launch, survives a small resize, and stays out of simultaneous runs.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "common/testing/frame_buttons.h"
#include "common/testing/panel_window_event_checks.h"

#include "ballistics/draw/magnifier_view.h"
#include "ballistics/ui/magnifier_window.h"

#include <QImage>
#include <QMenu>
#include <QTest>

#include <cmath>

namespace ballistics {
namespace {

class VarnokMagnifierTest : public VarnokWindowTest {
protected:
    MagnifierWindow& zoom() { return window().magnifier(); }
    void openFromMenu() { find<QAction>("Mnu_Zoom")->trigger(); }
    QAction* zoomItem(const char* name) { return &tessmoor::testing::requireChild<QAction>(zoom(), name); }
    // Pixels of the magnifier in `color`.
    int pixelsOf(Color color) {
        int n = 0;
        const tessmoor::PictureBox& p = zoom().picture();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == color) ++n;
        return n;
    }
    // Pixels of the atmosphere's ring of height `H` in the main picture: red, at 1 + H / ln 2
    // planet radii from the centre, give or take a pixel and a half.
    int ringPixels(double H) {
        const LaunchScenePicture& figure = window().figure();
        const Pixel centre = figure.toPixel(0, 0);
        const Pixel edge = figure.toPixel(1, 0);
        const double radius = std::hypot(edge.x - centre.x, edge.y - centre.y) * (1 + H / std::log(2.0));
        int n = 0;
        const tessmoor::PictureBox& p = window().picture();
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x)
                if (p.pixel(x, y) == kAtmosphereColor &&
                    std::abs(std::hypot(x - centre.x, y - centre.y) - radius) <= 1.5)
                    ++n;
        return n;
    }
    bool insidePicture(Pixel at) {
        return at.x >= 0 && at.y >= 0 && at.x < zoom().picture().width() && at.y < zoom().picture().height();
    }
};

TEST_F(VarnokMagnifierTest, FollowsTheSequentialBodyAndStartsAfreshAtEachLaunch) {
    openFromMenu();
    ASSERT_TRUE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kTrue);
    const QString caption = zoom().windowTitle();
    EXPECT_TRUE(caption.startsWith(QString::fromUtf8(" varnok (Масштаб ")) && caption.endsWith(QStringLiteral(" : 1)")))
        << caption.toStdString();

    window().Go();
    for (int t = 0; t < 60 && window().running(); ++t) window().Tick();
    ASSERT_TRUE(window().running()) << "launch 1 flies on";
    const LaunchScenePicture& figure = zoom().figure();
    const Pixel head = figure.sequentialPixel();
    EXPECT_EQ(head, figure.toPixel(model().run.Body.X, model().run.Body.Y));
    EXPECT_TRUE(insidePicture(head)) << head.x << ", " << head.y;
    EXPECT_NE(zoom().picture().pixel(head.x, head.y), figure.palette().Sky) << "the head stands on the body";
    const Color trace1 = figure.palette().traceOf(1);
    EXPECT_GT(pixelsOf(trace1), 20) << "the trace grows in the magnifier";
    // Magnified: the body's steps are longer in the magnifier than on the main picture.
    EXPECT_GT(zoom().scale().Scale, window().figure().geometry().OrbitScale);

    const double firstScale = zoom().scale().Scale;
    runToStop();
    ASSERT_EQ(shared().CurrentLaunch, 2);
    window().Go();
    EXPECT_TRUE(zoom().isVisible());
    EXPECT_NE(zoom().scale().Scale, firstScale) << "fitted to launch 2";
    EXPECT_EQ(pixelsOf(trace1), 0) << "launch 2 starts on a fresh magnifier";
}

TEST_F(VarnokMagnifierTest, OpenedBeforeTheStartShowsOnlyTheBackgroundFittedToTheOrbitAhead) {
    openFromMenu();
    const MagnifierScale expected =
        ComputeMagnifierScale(model(), zoom().picture().width(), zoom().picture().height());
    EXPECT_EQ(zoom().scale().Scale, expected.Scale);
    // Rescale between launches does nothing.
    const QImage before = zoom().picture().snapshot();
    zoomItem("Mnu_Rescale")->trigger();
    EXPECT_EQ(zoom().picture().snapshot(), before);
    // The arrow, the start marker and the head come with Start.
    window().Go();
    EXPECT_NE(zoom().picture().snapshot(), before);
    EXPECT_EQ(zoom().scale().Scale, expected.Scale);
}

TEST_F(VarnokMagnifierTest, ASmallResizeKeepsAPictureAndTheRunGoesOn) {
    openFromMenu();
    window().Go();
    for (int t = 0; t < 10; ++t) window().Tick();
    zoom().resize(4, 4);
    window().RingMagnifier();
    EXPECT_GE(zoom().picture().width(), 1);
    EXPECT_GE(zoom().picture().height(), 1);
    EXPECT_TRUE(std::isfinite(zoom().scale().Scale));
    for (int t = 0; t < 10; ++t) window().Tick();
    EXPECT_TRUE(insidePicture(zoom().figure().sequentialPixel()));
    zoom().resize(300, 400);
    window().RingMagnifier();
    EXPECT_TRUE(insidePicture(zoom().figure().sequentialPixel()));
}

TEST_F(VarnokMagnifierTest, CloseSkipsTheNextDoorbellOnly) {
    openFromMenu();
    zoomItem("Mnu_Close")->trigger();
    EXPECT_FALSE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kFalse);
    window().RingMagnifier();
    EXPECT_FALSE(zoom().isVisible()) << "the main window taking the focus back does not reopen it";
    window().RingMagnifier();
    EXPECT_TRUE(zoom().isVisible());
    // The close box hides it as Close does.
    zoom().close();
    EXPECT_FALSE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kFalse);
}

TEST_F(VarnokMagnifierTest, ARightClickOnItShowsTheMainWindowsContextMenu) {
    openFromMenu();
    ctx_.scripted().answerMenu(std::nullopt);
    QTest::mouseClick(&zoom().picture(), Qt::RightButton);
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    const QStringList items = ctx_.scripted().calls()[0].items;
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[2], QString::fromUtf8("Лупа"));
}

TEST_F(VarnokMagnifierTest, HasNeitherAMinimiseNorAMaximiseButton) {
    openFromMenu();
    EXPECT_EQ(tessmoor::testing::frameButtons(zoom()), QStringList{"close"});
}

TEST_F(VarnokMagnifierTest, F1OpensTheHelpAtTheProgramsCurrentTopic) {
    openFromMenu();
    shared().CurrentHelpContext = 12;
    QTest::keyClick(&zoom(), Qt::Key_F1);
    ASSERT_FALSE(ctx_.helpTopics().empty());
    EXPECT_EQ(ctx_.helpTopics().back(), 12);
}

TEST_F(VarnokMagnifierTest, SimultaneousLaunchesCloseItAndItsItemsDoNothing) {
    openFromMenu();
    find<QAction>("Mnu_Simultaneous")->trigger();
    EXPECT_FALSE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kFalse);
    EXPECT_FALSE(find<QAction>("Mnu_Zoom")->isEnabled());
    tessmoor::testing::requireChild<QAction>(window().kit().contextMenu(), "Menu_Zoom").trigger();
    window().RingMagnifier();
    EXPECT_FALSE(zoom().isVisible());
    find<QAction>("Mnu_Simultaneous")->trigger();
    EXPECT_TRUE(find<QAction>("Mnu_Zoom")->isEnabled());
    tessmoor::testing::requireChild<QAction>(window().kit().contextMenu(), "Menu_Zoom").trigger();
    EXPECT_TRUE(zoom().isVisible());
}

TEST_F(VarnokMagnifierTest, AMaximisedMainWindowClosesItAndDisablesItsItem) {
    openFromMenu();
    window().setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(window().isMaximized());
    EXPECT_FALSE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kFalse);
    EXPECT_FALSE(find<QAction>("Mnu_Zoom")->isEnabled());
    window().setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(find<QAction>("Mnu_Zoom")->isEnabled());
}

TEST_F(VarnokMagnifierTest, TheInputAndExamplesItemsCloseIt) {
    for (const char* item : {"Mnu_Input", "Mnu_Examples"}) {
        SCOPED_TRACE(item);
        openFromMenu();
        ASSERT_TRUE(zoom().isVisible());
        if (std::string(item) == "Mnu_Examples") ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::No);
        find<QAction>(item)->trigger();
        EXPECT_FALSE(zoom().isVisible());
        EXPECT_EQ(shared().MagnifierOpen, kFalse);
        window().Go();  // the panel closes, or the run starts
        if (window().running()) window().Go();
    }
}

// The panel's opening closes the magnifier: while the panel is open Лупа is not offered, from the
// menu bar or the context menu, whatever is typed in the atmosphere's box; the scene drawn again
// keeps the ring of the height the run has until Ok takes the typed one.
TEST_F(VarnokMagnifierTest, IsNotOfferedWhileTheInputPanelIsOpen) {
    window().show();
    QAction& item = *find<QAction>("Mnu_Zoom");
    QAction& contextItem = tessmoor::testing::requireChild<QAction>(window().kit().contextMenu(), "Menu_Zoom");
    find<QAction>("Mnu_Input")->trigger();
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(contextItem.isEnabled());
    tessmoor::typeAsTeacher(window().panel().entry(PanelRow::Atmosphere).box(), QStringLiteral("0.9"));
    item.trigger();
    contextItem.trigger();
    EXPECT_FALSE(zoom().isVisible());
    window().RedrawScene();
    EXPECT_GT(ringPixels(0.02), 10);
    EXPECT_EQ(ringPixels(0.9), 0);
    QTest::mouseClick(find<QPushButton>("Command_Ok"), Qt::LeftButton);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_TRUE(contextItem.isEnabled());
    EXPECT_GT(ringPixels(0.9), 10);
    EXPECT_EQ(ringPixels(0.02), 0);
}

// Simultaneous launches have no magnifier: unchecking Последоват. on the panel hides one that is
// shown, as the menu item does.
TEST_F(VarnokMagnifierTest, UncheckingSequentialOnThePanelHidesIt) {
    window().show();
    find<QAction>("Mnu_Input")->trigger();
    // However it came there, a magnifier beside the open panel.
    window().OpenMagnifier();
    ASSERT_TRUE(zoom().isVisible());
    find<QCheckBox>("Check_Sequential")->click();
    EXPECT_FALSE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kFalse);
    EXPECT_FALSE(find<QAction>("Mnu_Zoom")->isEnabled());
}

// A minimised window pauses its flight and takes the magnifier with it; restored, it shows the
// magnifier again over the run started afresh.
TEST_F(VarnokMagnifierTest, AMinimisedWindowPausesAndHidesItAndTheRestoreShowsItAgain) {
    window().show();
    openFromMenu();
    window().Go();
    for (int t = 0; t < 10; ++t) window().Tick();
    ASSERT_TRUE(window().running());
    window().setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(zoom().isVisible());
    window().setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_TRUE(zoom().isVisible());
    EXPECT_EQ(shared().MagnifierOpen, kTrue);
}

}  // namespace
}  // namespace ballistics

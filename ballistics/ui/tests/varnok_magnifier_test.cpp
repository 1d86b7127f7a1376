// The magnifier through the main window's menus: it follows the sequential body, is refreshed at
// each new launch, survives a small resize, and stays out of simultaneous runs.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "common/testing/frame_buttons.h"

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

}  // namespace
}  // namespace ballistics

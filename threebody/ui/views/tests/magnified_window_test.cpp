// The magnified windows: showing and placing, captions, their menus, closing, and the main
// view's step moving their planet.

#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

#include "threebody/ui/views/tests/quessel_views_fixture.h"
#include "common/ui/window_frame.h"
#include "threebody/draw/window_layout.h"

namespace threebody::testing {
namespace {

using MagnifiedWindowTest = QuesselViewsFixture;

// Accepting the single-frame view::Cen shows both magnified windows. The light star's caption
// names the 2nd star's system and ends with " : 1)", and the heavy star's caption names the 1st.
// Each picture() is the child with that window's object name.
TEST_F(MagnifiedWindowTest, SingleFrameViewShowsBothWindowsWithTheirMagnifications) {
    Accept(view::Cen);
    MagnifiedWindow& light = aux(AuxStar::Light);
    MagnifiedWindow& heavy = aux(AuxStar::Heavy);
    ASSERT_TRUE(light.isVisible());
    ASSERT_TRUE(heavy.isVisible());
    const QString q = QString::number(static_cast<double>(pixels().LightWinZoom / pixels().SingleViewScale), 'f', 2);
    EXPECT_TRUE(light.windowTitle().startsWith("Система 2-й звезды (")) << light.windowTitle().toStdString();
    EXPECT_TRUE(light.windowTitle().endsWith(" : 1)"));
    EXPECT_TRUE(heavy.windowTitle().startsWith("Система 1-й звезды ("));
    EXPECT_EQ(&light.picture(), &Picture(light, "Pic_Geo"));
    EXPECT_EQ(&heavy.picture(), &Picture(heavy, "Pic_Hel"));
    // The light window's figure size, as recorded in pixels(), equals the picture's width, so the
    // first show fitted the figure to its picture.
    EXPECT_EQ(pixels().LightWinSize.Width, light.picture().width());
    // The screen width in pixels, taken from the state's twips width through the screen's twips
    // scale.
    const int screenWidth = tessmoor::TwipsScale::ofScreen().toPixelsX(state().ScreenWidth);
    // At 0.65 of the screen's width, as wide as the caption needs, moved left only as far as
    // keeping the frame on the screen needs.
    for (MagnifiedWindow* w : {&light, &heavy}) {
        EXPECT_GE(w->width(), tessmoor::titleBarWidth(w->windowTitle()));
        // The furthest-right x that keeps the window and its frame on the screen. For example, a
        // 1920-pixel screen, a 700-pixel window and a 16-pixel frame allowance give 1204, which is
        // below 0.65 × 1920 = 1248, so 1204 is the x expected.
        const int keptOnScreen = screenWidth - w->width() - tessmoor::frameAllowance(*w).width();
        EXPECT_NEAR(w->x(), std::min(0.65 * screenWidth, double(keptOnScreen)), 1);
        // QRect::right() is the last pixel column, so adding one gives the edge to compare with
        // the screen width.
        EXPECT_LE(w->frameGeometry().right() + 1, screenWidth);
    }
    EXPECT_LT(heavy.y(), light.y());
}

// The magnified windows have no timer, so 30 ticks of the main view alone must move both planet
// markers recorded in pixels().
TEST_F(MagnifiedWindowTest, ViewStepsMoveThePlanetInTheShownWindows) {
    Accept(view::Cen);
    const PixelPoint light = pixels().LightWinPlanet;
    const PixelPoint heavy = pixels().HeavyWinPlanet;
    Ticks(win(view::Cen), 30);
    EXPECT_NE(pixels().LightWinPlanet, light);
    EXPECT_NE(pixels().HeavyWinPlanet, heavy);
}

TEST_F(MagnifiedWindowTest, LensItemsZoomAndRedraw) {
    Accept(view::Helio);
    MagnifiedWindow& light = aux(AuxStar::Light);
    const float zoom = pixels().LightWinZoom;
    const QString caption = light.windowTitle();
    // Mnu_In multiplies the window's own zoom by 1.25 and relabels its caption. Mnu_Out brings the
    // zoom back within a relative 1e-6, because the float product need not return exactly.
    Find(light, "Mnu_In").trigger();
    EXPECT_FLOAT_EQ(pixels().LightWinZoom, zoom * 1.25f);
    EXPECT_NE(light.windowTitle(), caption);
    Find(light, "Mnu_Out").trigger();
    EXPECT_NEAR(pixels().LightWinZoom, zoom, zoom * 1e-6);
}

TEST_F(MagnifiedWindowTest, EraseAndOsculatingItemsDrawIntoThePicture) {
    Accept(view::Helio);
    MagnifiedWindow& light = aux(AuxStar::Light);
    Ticks(win(view::Helio), 40);
    auto& picture = static_cast<RecordingPicture&>(light.picture());
    // forget() empties the recording picture's logs, so each check sees only what the next item
    // drew.
    picture.forget();
    Find(light, "Mnu_Oscul").trigger();
    EXPECT_FALSE(picture.repaints.empty()) << "the planet's conic about the light star";
    picture.forget();
    Find(light, "Mnu_Erase").trigger();
    EXPECT_FALSE(picture.texts.empty()) << "the title is written again";
}

// Three closes are tried: the Mnu_Close item, the Menu_Close item and the close box through
// close(). Each must hide the window, clear that star's flag and uncheck its item in all three
// single-frame views (Mnu_Geo for the light star, Mnu_Hel for the heavy one).
TEST_F(MagnifiedWindowTest, ClosingHidesClearsTheFlagAndUnchecksTheItemInTheSingleFrameViews) {
    struct Case {
        const char* how;
        AuxStar star;
        const char* viewItem;
    };
    for (const Case c : {Case{"Mnu_Close", AuxStar::Light, "Mnu_Geo"}, Case{"Menu_Close", AuxStar::Heavy, "Mnu_Hel"},
                         Case{"close box", AuxStar::Light, "Mnu_Geo"}}) {
        SCOPED_TRACE(c.how);
        // Both flags are set before accepting, so both windows show beside view::Planet whichever
        // one the case closes.
        state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
        Accept(view::Planet);
        MagnifiedWindow& w = aux(c.star);
        ASSERT_TRUE(w.isVisible());
        for (const int v : {view::Helio, view::Cen, view::Planet}) win(v).SyncOptionChecks();
        if (std::string(c.how) == "close box") {
            w.close();
        } else {
            Find(w, c.how).trigger();
        }
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(IsSet(c.star == AuxStar::Light ? state().LightAuxFlag : state().HeavyAuxFlag));
        for (const int v : {view::Helio, view::Cen, view::Planet}) {
            EXPECT_FALSE(Find(win(v), c.viewItem).isChecked()) << win(v).objectName().toStdString();
        }
    }
}

TEST_F(MagnifiedWindowTest, RightButtonOverThePicturePopsUpItsContextMenu) {
    Accept(view::Cen);
    MagnifiedWindow& w = aux(AuxStar::Light);
    // The scripted dialogs answer the next popup with Menu_Exit, so the test can read the items
    // offered and count the quit.
    host_.ctx.scripted().answerMenu(QStringLiteral("Menu_Exit"));
    // A right-button release at (5, 5) in the picture's own coordinates, with no buttons still
    // held after it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&w.picture(), &release);
    ASSERT_EQ(host_.ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(host_.ctx.scripted().calls()[0].items, (QStringList{"Стереть", "Закрыть", "-", "Выход"}));
    EXPECT_EQ(host_.quits, 1);
}

TEST_F(MagnifiedWindowTest, TooSmallWindowGrowsBackToItsMinimum) {
    Accept(view::Cen);
    MagnifiedWindow& w = aux(AuxStar::Heavy);
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // Resizes the frame by the gap between the current client and a client fitting 2000 × 2000
    // outer twips, so only the client size is aimed at.
    w.resize(w.size() + (ClientPixelsOfOuter({2000, 2000}, scale) - w.centralWidget()->size()));
    QApplication::processEvents();
    const TwipsSize outer = OuterTwipsOfClient(w.centralWidget()->size(), scale);
    // The window grows back to its least outer size of 3000 × 2600 twips, within 15 twips for
    // pixel rounding.
    EXPECT_NEAR(outer.Width, 3000, 15);
    EXPECT_NEAR(outer.Height, 2600, 15);
    EXPECT_EQ(pixels().HeavyWinSize.Width, w.picture().width()) << "fitted to the new picture";
}

TEST_F(MagnifiedWindowTest, MaximisedStaysMaximisedThroughANewRunAndRestoresToItsSize) {
    state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
    Accept(view::Cen);
    // New parameters accepted show the magnified windows again.
    tessmoor::expectMaximisedStateKeptThroughTheProgramsShow(aux(AuxStar::Light), [this] { Accept(view::Cen); });
}

// Each window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(QuesselMagnified, QuesselViewsFixture, LightShrunk, MagnifiedAfterARun(AuxStar::Light));
TESSMOOR_LEAST_SIZE_CHECKS(QuesselMagnified, QuesselViewsFixture, HeavyShrunk, MagnifiedAfterARun(AuxStar::Heavy));
// The same least-size checks, over a single-frame view window and a two-pane one.
TESSMOOR_LEAST_SIZE_CHECKS(QuesselView, QuesselViewsFixture, SingleFrameShrunk, ViewAfterARun(view::Helio));
TESSMOOR_LEAST_SIZE_CHECKS(QuesselView, QuesselViewsFixture, TwoPaneShrunk, ViewAfterARun(view::HelGeo));

}  // namespace
}  // namespace threebody::testing

/*
 * Tests the window kit's helpers against fixed numbers and simulated input. TwipsScale converts
 * twips at a given dots per inch, and the screen placement tests build on it. ViewTimer runs its
 * work and then yields through the app context, whose processEvents calls the tests count. The
 * speed bar is wired to a ViewTimer and driven by real gestures, and installContextMenu opens its
 * menu through the context's scripted dialogs, which record each call and answer with replies set
 * up beforehand. The remaining tests bind menu items to flags, and check the busy cursor, the
 * caption width and a refused close.
 */
#include "common/ui/window_kit.h"

#include "common/testing/scroll_bar_gestures.h"
#include "common/testing/test_app_context.h"
#include "common/ui/busy_cursor.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

// pixels is the expected rounded result of twips x dpi / 1440; a 64-bit field holds results past
// 16 bits.
struct TwipsCase {
    const char* name;
    double dpi;
    double twips;
    std::int64_t pixels;
};
void PrintTo(const TwipsCase& c, std::ostream* os) { *os << c.name; }

class TwipsToPixels : public ::testing::TestWithParam<TwipsCase> {};

TEST_P(TwipsToPixels, ConvertsAtTheScreensDotsPerInch) {
    const TwipsCase& c = GetParam();
    // Both axes get the same dpi, so X and Y must give the same pixels.
    const TwipsScale scale(c.dpi, c.dpi);
    EXPECT_EQ(scale.toPixelsX(c.twips), c.pixels);
    EXPECT_EQ(scale.toPixelsY(c.twips), c.pixels);
}

// Worked values: 7596 x 96 / 1440 = 506.4 gives 506, and at 120 dpi it is exactly 633; 37.5 and
// 22.5 twips give 2.5 and 1.5 pixels, both rounded to the even 2; 1.5e6 twips give 100000 pixels,
// past any 16-bit value.
INSTANTIATE_TEST_SUITE_P(
    Table, TwipsToPixels,
    ::testing::Values(TwipsCase{"OneInchAt96", 96, 1440, 96}, TwipsCase{"OneInchAt120", 120, 1440, 120},
                      TwipsCase{"FifteenTwipsArePixelAt96", 96, 15, 1},
                      TwipsCase{"PanelWidthAt96", 96, 7596, 506},      // 506.4
                      TwipsCase{"PanelWidthAt120", 120, 7596, 633},    // 12 twips a pixel
                      TwipsCase{"HalfRoundsToEvenDown", 96, 37.5, 2},  // 2.5 pixels
                      TwipsCase{"HalfRoundsToEvenUp", 96, 22.5, 2},    // 1.5 pixels
                      TwipsCase{"NegativeOffset", 96, -150, -10},
                      TwipsCase{"PastSixteenBits", 96, 1.5e6, 100000}),
    [](const ::testing::TestParamInfo<TwipsCase>& info) { return std::string(info.param.name); });

TEST(ScreenPlacement, TheScreenSizeInTwipsIsItsPixelsAtTheLogicalDpi) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenTwips size = screenSizeTwips();
    // Allows half a twip for rounding pixels x 1440 / logical dpi to a whole number of twips.
    EXPECT_NEAR(static_cast<double>(size.width),
                screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX(), 0.5);
    EXPECT_NEAR(static_cast<double>(size.height),
                screen->geometry().height() * 1440.0 / screen->logicalDotsPerInchY(), 0.5);
}

TEST(ScreenPlacement, AWindowIsPlacedAtFractionsOfAScreenPastSixteenBitsOfTwips) {
    QWidget window;
    // A 2560 x 1440 pixel screen at 96 dpi: 38400 x 21600 twips.
    placeByScreenFraction(window, 0.65, 0.05, 0.3, 0.45, ScreenTwips{38400, 21600}, TwipsScale(96, 96));
    // At 15 twips a pixel: 38400 x 0.65 = 24960 twips gives 1664, 21600 x 0.05 = 1080 gives 72,
    // 38400 x 0.3 = 11520 gives 768, and 21600 x 0.45 = 9720 gives 648.
    EXPECT_EQ(window.geometry(), QRect(1664, 72, 768, 648));
}

TEST(ScreenPlacement, AControlIsPlacedInTwips) {
    QWidget window;
    QWidget control(&window);
    placeInTwips(control, 5280, 600, 855, 285, TwipsScale(96, 96));
    // At 96 dpi a pixel is 15 twips: 5280, 600, 855 and 285 divide to 352, 40, 57 and 19.
    EXPECT_EQ(control.geometry(), QRect(352, 40, 57, 19));
}

// A window not yet shown, placed by its own corner: the desktop adds kWindowFrame around it, its
// title bar above.
TEST(ScreenPlacement, AGeometryIsHeldWholeOnTheScreenShrunkToItAtMostToTheLeastSize) {
    QWidget window;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The most the window's own rectangle can take once the frame is added around it.
    const QSize room = area.size() - kWindowFrame;
    // The frame's height less half its width: where the expected rectangles put the window's top
    // when it is pushed against the area's top edge.
    const int titleAbove = kWindowFrame.height() - kWindowFrame.width() / 2;
    struct Case {
        const char* name;
        QRect asked;
        QSize least;
        QRect kept;
    };
    // In the second case x moves from 56 to 20, so that 20 plus the width plus the frame width
    // meets the area's right edge; a window larger than the area shrinks to room; a least size
    // wider than the area wins over room.
    const Case cases[] = {
        {"fits", QRect(area.topLeft() + QPoint(56, 42), QSize(400, 300)), {},
         QRect(area.topLeft() + QPoint(56, 42), QSize(400, 300))},
        {"past the right and bottom edges", QRect(area.topLeft() + QPoint(56, 42), room - QSize(20, 20)), {},
         QRect(area.topLeft() + QPoint(20, 42), room - QSize(20, 20))},
        {"larger than the screen", QRect(area.topLeft() + QPoint(56, 42), area.size() * 2), {},
         QRect(area.topLeft() + QPoint(0, titleAbove), room)},
        {"least size wider than the screen", QRect(area.topLeft(), QSize(100, 100)), QSize(area.width() + 50, 50),
         QRect(area.topLeft() + QPoint(0, titleAbove), QSize(area.width() + 50, 100))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case because one window serves them all; only the last case asks for a
        // least size.
        window.setMinimumSize(c.least);
        EXPECT_EQ(keptWholeOnScreen(window, c.asked), c.kept);
    }
}

class ViewTimerTick : public ::testing::Test {
protected:
    TestAppContext ctx_;
    // Declared after ctx_, which it is built on, so ctx_ is constructed first.
    ViewTimer timer_{ctx_};
    int works_ = 0;
};

TEST_F(ViewTimerTick, RunsTheWorkThenLetsEventsRun) {
    int eventsBeforeWork = -1;
    timer_.setWork([&] {
        ++works_;
        // Records how many event runs came before the work, to show the work comes first.
        eventsBeforeWork = ctx_.processEventsCalls();
    });
    timer_.tick();
    EXPECT_EQ(works_, 1);
    EXPECT_EQ(eventsBeforeWork, 0);
    EXPECT_EQ(ctx_.processEventsCalls(), 1);
}

TEST_F(ViewTimerTick, AnIdleWindowsTickStopsTheTimerAndRunsNoWork) {
    bool running = false;
    timer_.setWork([&] { ++works_; });
    timer_.setRunning([&] { return running; });
    timer_.start();
    // Running reports false, so the tick stops the timer and skips the work, yet still lets events
    // run once.
    timer_.tick();
    EXPECT_EQ(works_, 0);
    EXPECT_FALSE(timer_.isActive());
    EXPECT_EQ(ctx_.processEventsCalls(), 1);

    running = true;
    // A tick called directly runs the work again once running turns true, even with the timer
    // stopped.
    timer_.tick();
    EXPECT_EQ(works_, 1);
}

TEST_F(ViewTimerTick, ATickNeverRunsInsideAnother) {
    timer_.setWork([&] { ++works_; });
    // Each processEvents tries to tick again; run without a check, this would recurse through the
    // hook.
    ctx_.setProcessEventsHook([&] { timer_.tick(); });
    timer_.tick();
    EXPECT_EQ(works_, 1);
}

TEST_F(ViewTimerTick, AWindowThatDoesNotYieldRunsNoEvents) {
    // With the yield off, a tick runs the work and calls no processEvents.
    timer_.setYieldAfterTick(false);
    timer_.setWork([&] { ++works_; });
    timer_.tick();
    EXPECT_EQ(works_, 1);
    EXPECT_EQ(ctx_.processEventsCalls(), 0);
}

// A short interval keeps its rate by catching up, so the system timer need not wake the
// program every millisecond; from the shortest wake on, it wakes once an interval.
TEST_F(ViewTimerTick, ShortIntervalsWakeTheProgramAtMostEveryFourMilliseconds) {
    struct Case {
        int set, interval, wake;
    };
    // The table follows interval = max(set, 1) and wake = max(interval, 4): 0 and 1 give 1 ms
    // ticking on a 4 ms wake, 3 gives 3 on 4, and from 5 up the wake equals the interval.
    for (const Case c : {Case{0, 1, 4}, Case{1, 1, 4}, Case{3, 3, 4}, Case{4, 4, 4}, Case{5, 5, 5}, Case{120, 120, 120}}) {
        timer_.setInterval(c.set);
        EXPECT_EQ(timer_.interval(), c.interval) << "set " << c.set;
        EXPECT_EQ(timer_.wakeInterval(), c.wake) << "set " << c.set;
    }
}

// The speed bar of every view window: slowest at its left end, 1 ms at its right end, and
// every gesture toward the right end ("Ускорить") shortens the interval and moves the thumb
// that way. Each gesture starts from 20 ms on a bar of small change 5 and large change 10.
struct SpeedGesture {
    const char* name;
    std::function<void(QScrollBar&)> act;
    int interval;  // after the gesture, in ms
};
void PrintTo(const SpeedGesture& g, std::ostream* os) { *os << g.name; }

// From 20 ms the table expects an arrow or key to move one small change of 5, a trough click or
// wheel notch one large change of 10, and End and Home to reach 1 and the slowest, 100.
const SpeedGesture kSpeedGestures[] = {
    {"RightArrowSpeedsUp", [](QScrollBar& b) { clickScrollBarPart(b, QStyle::SC_ScrollBarAddLine); }, 15},
    {"LeftArrowSlowsDown", [](QScrollBar& b) { clickScrollBarPart(b, QStyle::SC_ScrollBarSubLine); }, 25},
    {"TroughRightOfThumbSpeedsUp", [](QScrollBar& b) { clickScrollBarPart(b, QStyle::SC_ScrollBarAddPage); }, 10},
    {"TroughLeftOfThumbSlowsDown", [](QScrollBar& b) { clickScrollBarPart(b, QStyle::SC_ScrollBarSubPage); }, 30},
    {"RightKeySpeedsUp", [](QScrollBar& b) { QTest::keyClick(&b, Qt::Key_Right); }, 15},
    {"LeftKeySlowsDown", [](QScrollBar& b) { QTest::keyClick(&b, Qt::Key_Left); }, 25},
    {"EndKeyIsFastest", [](QScrollBar& b) { QTest::keyClick(&b, Qt::Key_End); }, 1},
    {"HomeKeyIsSlowest", [](QScrollBar& b) { QTest::keyClick(&b, Qt::Key_Home); }, 100},
    // As on every horizontal bar, the wheel turned away from the user moves the thumb right.
    {"WheelAwaySpeedsUp", [](QScrollBar& b) { turnWheelOver(b, true); }, 10},
    {"WheelTowardTheUserSlowsDown", [](QScrollBar& b) { turnWheelOver(b, false); }, 30},
    {"DragToTheRightEndIsFastest", [](QScrollBar& b) { dragScrollBarThumb(b, 400); }, 1},
    {"DragToTheLeftEndIsSlowest", [](QScrollBar& b) { dragScrollBarThumb(b, -400); }, 100},
};

class SpeedBarGesture : public ::testing::TestWithParam<SpeedGesture> {};

TEST_P(SpeedBarGesture, MovesTheThumbAndTheSpeedTheSameWay) {
    TestAppContext ctx;
    ViewTimer timer(ctx);
    QWidget window;
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    // A real 200 x 17 bar, shown at 494, so clicks, drags and thumb positions map onto its drawn
    // parts.
    bar->setGeometry(0, 0, 200, 17);
    // Slowest 100 ms, small change 5, large change 10, starting at 20, as the gesture table
    // assumes.
    configureSpeedBar(*bar, 100, 5, 10, 20);
    connectSpeedBar(*bar, timer);
    window.show();
    ASSERT_EQ(timer.interval(), 20);
    const int thumbBefore = scrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center().x();

    GetParam().act(*bar);

    EXPECT_EQ(timer.interval(), GetParam().interval);
    EXPECT_EQ(speedBarInterval(*bar), GetParam().interval);
    const int thumbAfter = scrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center().x();
    // No gesture in the table leaves 20 ms, so each must move the thumb one way or the other.
    if (GetParam().interval < 20) {
        EXPECT_GT(thumbAfter, thumbBefore) << "a faster run has its thumb further right";
    } else {
        EXPECT_LT(thumbAfter, thumbBefore) << "a slower run has its thumb further left";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, SpeedBarGesture, ::testing::ValuesIn(kSpeedGestures),
                         [](const ::testing::TestParamInfo<SpeedGesture>& info) { return std::string(info.param.name); });

TEST(SpeedBar, SetsTheTimerFromItsSlowestEndTo1Ms) {
    TestAppContext ctx;
    ViewTimer timer(ctx);
    QScrollBar bar(Qt::Horizontal);
    configureSpeedBar(bar, 120, 5, 10, 20);
    connectSpeedBar(bar, timer);
    // triggerAction moves the bar as a user action would, so the connection sets the timer.
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(timer.interval(), 120) << "the left end";
    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(timer.interval(), 1) << "the right end";
    // Setting the interval through the bar reaches the timer through the same connection.
    setSpeedBarInterval(bar, 37);
    EXPECT_EQ(timer.interval(), 37);
}

class ContextMenu : public ::testing::Test {
protected:
    // Both the window and the picture on it get the menu; the items carry object names that the
    // scripted answers pick by.
    ContextMenu() : picture_(&window_), menu_(&window_) {
        picture_.setGeometry(10, 10, 100, 100);
        startPause_ = menu_.addAction(QStringLiteral("Пуск / Пауза"));
        startPause_->setObjectName(QStringLiteral("Menu_StartPause"));
        menu_.addSeparator();
        QAction* exit = menu_.addAction(QStringLiteral("Выход"));
        exit->setObjectName(QStringLiteral("Menu_Exit"));
        QObject::connect(startPause_, &QAction::triggered, [this] { ++startPauses_; });
        installContextMenu(ctx_, menu_, {&window_, &picture_});
    }

    // Sends a release, not a press, at (20, 20) in the target's coordinates; the tests show that a
    // right-button release opens the menu.
    static void release(QWidget& target, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(20, 20), target.mapToGlobal(QPointF(20, 20)), button,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
    }

    TestAppContext ctx_;
    QWidget window_;
    QWidget picture_;
    QMenu menu_;
    QAction* startPause_ = nullptr;
    int startPauses_ = 0;
};

TEST_F(ContextMenu, ARightClickOnThePictureOrBesideItPopsUpTheWindowsMenu) {
    ctx_.scripted().answerMenu(QStringLiteral("Menu_StartPause"));
    // Answers are used in order: the first popup picks the start/pause item, and the second is
    // dismissed with no choice.
    ctx_.scripted().answerMenu(std::nullopt);
    release(picture_, Qt::RightButton);
    release(window_, Qt::RightButton);

    EXPECT_EQ(startPauses_, 1);
    ASSERT_EQ(ctx_.scripted().calls().size(), 2u);
    const QStringList items{QStringLiteral("Пуск / Пауза"), QStringLiteral("-"), QStringLiteral("Выход")};
    EXPECT_EQ(ctx_.scripted().calls()[0].items, items);
    EXPECT_EQ(ctx_.scripted().calls()[1].items, items);
}

TEST_F(ContextMenu, LeftAndMiddleClicksOpenNothing) {
    release(picture_, Qt::LeftButton);
    release(window_, Qt::MiddleButton);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

struct ToggleCase {
    const char* name;
    std::int16_t start;
};
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class OptionToggle : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(OptionToggle, TheCheckMarkMirrorsTheFlagAsMinusOneOrZero) {
    std::int16_t flag = GetParam().start;
    int afters = 0;
    QAction item(QStringLiteral("&Звезды на небе"));
    bindOptionToggle(item, flag, [&] { ++afters; });
    // Checked exactly when the flag is -1; 0 reads as unchecked.
    EXPECT_EQ(item.isChecked(), flag == -1);

    const std::int16_t flipped = flag == -1 ? 0 : -1;
    item.trigger();
    EXPECT_EQ(flag, flipped);
    // checkFlag reads the item's check state back as -1 or 0.
    EXPECT_EQ(checkFlag(item), flipped);
    item.trigger();
    EXPECT_EQ(flag, GetParam().start);
    EXPECT_EQ(checkFlag(item), GetParam().start);
    EXPECT_EQ(afters, 2);
}

INSTANTIATE_TEST_SUITE_P(Starts, OptionToggle, ::testing::Values(ToggleCase{"On", -1}, ToggleCase{"Off", 0}),
                         [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST(ThickLines, TwoClicksGiveWidthTwoThenOne) {
    int width = 1;
    QAction item(QStringLiteral("&Жирные кривые"));
    bindThickLines(item, width);
    EXPECT_FALSE(item.isChecked());
    item.trigger();
    EXPECT_EQ(width, 2);
    item.trigger();
    EXPECT_EQ(width, 1);
}

TEST(DarkSky, TheMenuItemAndTheCheckBoxMirrorEachOtherAndTheFlag) {
    std::int16_t dark = -1;
    int redraws = 0;
    QAction item(QStringLiteral("&Черное небо"));
    QCheckBox box(QStringLiteral("&черный"));
    // Binding only mirrors the flag's -1 into both checks; no redraw runs until something changes.
    bindDarkSkyPair(item, box, dark, [&] { ++redraws; });
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(redraws, 0);

    item.trigger();
    EXPECT_EQ(dark, 0);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(redraws, 1);

    // A change from either side updates the flag, the other control, and runs one redraw.
    box.click();
    EXPECT_EQ(dark, -1);
    EXPECT_TRUE(item.isChecked());
    EXPECT_EQ(redraws, 2);
}

TEST(AboutBox, IsAnInformationBoxTitledAboutTheProgram) {
    TestAppContext ctx;
    // One answer queued for the single message box expected.
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    showAboutBox(ctx);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    const DialogCall& call = ctx.scripted().calls()[0];
    EXPECT_EQ(call.title, QStringLiteral("О программе"));
    EXPECT_EQ(call.icon, Dialogs::Icon::Information);
    EXPECT_EQ(call.buttons, Dialogs::Buttons::Ok);
    EXPECT_FALSE(call.text.isEmpty());
}

TEST(BusyCursor, ShowsTheHourglassUntilTheLastOneGoes) {
    // Requires that no override cursor is left from an earlier test.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        {
            BusyCursor inner;
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(CaptionWhole, AWindowTheUserMadeNarrowerKeepsItsWidthThroughTheCaptionsItsSizeBrings) {
    QWidget w;
    w.setWindowTitle(QStringLiteral("Система 1-й звезды (1.38 : 1)"));
    keepCaptionWhole(w);
    w.show();
    QApplication::processEvents();
    ASSERT_GE(w.width(), titleBarWidth(w.windowTitle())) << "shown with its caption whole";
    const int narrowed = titleBarWidth(w.windowTitle()) / 2;
    // Resized through the native window, as a window-manager drag is, not through QWidget::resize.
    w.windowHandle()->resize(narrowed, w.height());  // the user's drag, through the window manager
    QApplication::processEvents();
    // A caption of the same length; the window must keep the user's narrower width.
    w.setWindowTitle(QStringLiteral("Система 1-й звезды (0.75 : 1)"));
    QApplication::processEvents();
    EXPECT_EQ(w.width(), narrowed);
    w.hide();
    w.show();
    QApplication::processEvents();
    EXPECT_GE(w.width(), titleBarWidth(w.windowTitle())) << "shown anew, with its caption whole";
}

// The window manager's maximised window has the size it gave: no caption, however long, and no
// resize of its own takes the maximised state away, and a restore brings the window back.
TEST(CaptionWhole, AMaximisedWindowKeepsItsStateThroughALongCaption) {
    QWidget w;
    w.setWindowTitle(QStringLiteral("Система 2-й звезды (1.38 : 1)"));
    keepCaptionWhole(w);
    w.show();
    QApplication::processEvents();
    w.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    const QSize maximised = w.size();
    w.setWindowTitle(QString(200, QLatin1Char('W')));  // wider than any screen
    QApplication::processEvents();
    // The long caption must neither unmaximise the window nor change its size.
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.size(), maximised);
}

TEST(PutAwayOnClose, RefusesTheCloseAndRunsThePutAwayInstead) {
    QWidget window;
    window.setAttribute(Qt::WA_DeleteOnClose);  // refused, so the window is never deleted
    int putAways = 0;
    putAwayOnClose(window, [&putAways] { ++putAways; });
    window.show();
    EXPECT_FALSE(window.close());
    EXPECT_EQ(putAways, 1);
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tessmoor

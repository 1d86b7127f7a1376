#include "common/ui/window_kit.h"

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

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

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
    const TwipsScale scale(c.dpi, c.dpi);
    EXPECT_EQ(scale.toPixelsX(c.twips), c.pixels);
    EXPECT_EQ(scale.toPixelsY(c.twips), c.pixels);
}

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
    EXPECT_NEAR(static_cast<double>(size.width),
                screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX(), 0.5);
    EXPECT_NEAR(static_cast<double>(size.height),
                screen->geometry().height() * 1440.0 / screen->logicalDotsPerInchY(), 0.5);
}

TEST(ScreenPlacement, AWindowIsPlacedAtFractionsOfAScreenPastSixteenBitsOfTwips) {
    QWidget window;
    // A 2560 x 1440 pixel screen at 96 dpi: 38400 x 21600 twips.
    placeByScreenFraction(window, 0.65, 0.05, 0.3, 0.45, ScreenTwips{38400, 21600}, TwipsScale(96, 96));
    EXPECT_EQ(window.geometry(), QRect(1664, 72, 768, 648));
}

TEST(ScreenPlacement, AControlIsPlacedInTwips) {
    QWidget window;
    QWidget control(&window);
    placeInTwips(control, 5280, 600, 855, 285, TwipsScale(96, 96));
    EXPECT_EQ(control.geometry(), QRect(352, 40, 57, 19));
}

class ViewTimerTick : public ::testing::Test {
protected:
    TestAppContext ctx_;
    ViewTimer timer_{ctx_};
    int works_ = 0;
};

TEST_F(ViewTimerTick, RunsTheWorkThenLetsEventsRun) {
    int eventsBeforeWork = -1;
    timer_.setWork([&] {
        ++works_;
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
    timer_.tick();
    EXPECT_EQ(works_, 0);
    EXPECT_FALSE(timer_.isActive());
    EXPECT_EQ(ctx_.processEventsCalls(), 1);

    running = true;
    timer_.tick();
    EXPECT_EQ(works_, 1);
}

TEST_F(ViewTimerTick, ATickNeverRunsInsideAnother) {
    timer_.setWork([&] { ++works_; });
    ctx_.setProcessEventsHook([&] { timer_.tick(); });
    timer_.tick();
    EXPECT_EQ(works_, 1);
}

TEST_F(ViewTimerTick, AWindowThatDoesNotYieldRunsNoEvents) {
    timer_.setYieldAfterTick(false);
    timer_.setWork([&] { ++works_; });
    timer_.tick();
    EXPECT_EQ(works_, 1);
    EXPECT_EQ(ctx_.processEventsCalls(), 0);
}

struct SpeedCase {
    const char* name;
    int slowest;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedBar : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedBar, SetsTheTimerIntervalFromItsSlowEndToOneMillisecond) {
    TestAppContext ctx;
    ViewTimer timer(ctx);
    QScrollBar bar(Qt::Horizontal);
    configureSpeedBar(bar, GetParam().slowest, 5, 10, 20);
    connectSpeedBar(bar, timer);
    EXPECT_EQ(timer.interval(), 20);

    bar.triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(timer.interval(), GetParam().slowest);
    bar.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(timer.interval(), 1);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(timer.interval(), 11);
}

INSTANTIATE_TEST_SUITE_P(Windows, SpeedBar, ::testing::Values(SpeedCase{"Slowest120", 120}, SpeedCase{"Slowest100", 100}),
                         [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

class ContextMenu : public ::testing::Test {
protected:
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
    EXPECT_EQ(item.isChecked(), flag == -1);

    const std::int16_t flipped = flag == -1 ? 0 : -1;
    item.trigger();
    EXPECT_EQ(flag, flipped);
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
    bindDarkSkyPair(item, box, dark, [&] { ++redraws; });
    EXPECT_TRUE(item.isChecked());
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(redraws, 0);

    item.trigger();
    EXPECT_EQ(dark, 0);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(redraws, 1);

    box.click();
    EXPECT_EQ(dark, -1);
    EXPECT_TRUE(item.isChecked());
    EXPECT_EQ(redraws, 2);
}

TEST(AboutBox, IsAnInformationBoxTitledAboutTheProgram) {
    TestAppContext ctx;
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

}  // namespace
}  // namespace tessmoor

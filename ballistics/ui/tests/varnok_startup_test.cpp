/*
 * Checks varnok's main window right after start: its title, captions, zero time and five default
 * launches, numbers written with the locale's decimal separator, the order of the top menu, and
 * where the window and its magnifier open. It also checks that the least size holds when the
 * window manager shrinks the window.
 */
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/tests/varnok_window_fixture.h"

#include "common/ui/window_kit.h"
#include "common/testing/least_size_checks.h"

#include <QMenuBar>
#include <QScreen>

namespace ballistics {
namespace {

TEST_F(VarnokWindowTest, StartsReadyForTheFirstOfTheFiveDefaultLaunches) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" varnok"));
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Старт"));
    EXPECT_EQ(restartCaption(), QString::fromUtf8("&Рестарт"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
    EXPECT_EQ(shared().LaunchCount(), 5);
    EXPECT_FALSE(window().running());
    EXPECT_FALSE(find<QWidget>("Panel_Settings")->isVisible());
}

// start runs again for each separator, so each pass sees a freshly started program. Characters 10
// to 14 of the first list row hold a time written like the label's.
TEST_F(VarnokWindowTest, NumbersFollowTheLocalesDecimalSeparator) {
    for (const bool comma : {false, true}) {
        start(comma);
        window().ShowInputPanel();
        const QString sep = comma ? QStringLiteral(",") : QStringLiteral(".");
        EXPECT_EQ(text("Label_time"), QStringLiteral("0") + sep + QStringLiteral("000"));
        EXPECT_EQ(find<QLineEdit>("Text_Velocity")->text(), QStringLiteral("1") + sep + QStringLiteral("25"));
        EXPECT_EQ(find<QListWidget>("List1")->item(0)->text().mid(10, 5), QStringLiteral("0") + sep + QStringLiteral("000"));
    }
}

TEST_F(VarnokWindowTest, TheMenuBarHoldsItsItemsInOrder) {
    QStringList top;
    for (QAction* item : window().menuBar()->actions()) top << item->text();
    EXPECT_EQ(top, QStringList({QString::fromUtf8("&Файл"), QString::fromUtf8("При&меры"), QString::fromUtf8("Вво&д"),
                                QString::fromUtf8("&Опции"), QString::fromUtf8("&Лупа"), QString::fromUtf8("&Выход"),
                                QString::fromUtf8("&Помощь")}));
    for (const char* name : {"Mnu_Print", "Mnu_Examples", "Mnu_Zoom"}) EXPECT_TRUE(find<QAction>(name)->isEnabled()) << name;
}

TEST_F(VarnokWindowTest, TheWindowAndTheMagnifierKeepTheirTitleBarsOnTheScreen) {
    // Both stand a fortieth of the screen's height below its top, less than a title bar on a
    // small screen: the desktop would set their title bars above the screen.
    const QRect area = window().screen()->availableGeometry();
    // The title bar's height is taken as the frame's height less half its width, e.g. 38 - 8 / 2 =
    // 34 pixels for a frame 8 wide and 38 high.
    const int title = tessmoor::kWindowFrame.height() - tessmoor::kWindowFrame.width() / 2;
    EXPECT_GE(window().geometry().top(), area.top() + title) << "the main window";
    EXPECT_GE(window().magnifier().geometry().top(), area.top() + title) << "the magnifier";
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, VarnokWindowTest, VarnokWindowShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace ballistics

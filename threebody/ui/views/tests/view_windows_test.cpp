// The window set: windows and controls, menus, switching between views, the magnified
// windows' items, and what window events may and may not do.

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include "common/testing/least_size_checks.h"
#include "common/testing/scroll_bar_gestures.h"

#include "threebody/ui/views/tests/quessel_views_fixture.h"
#include "common/ui/window_frame.h"
#include "threebody/draw/window_layout.h"

namespace threebody::testing {
namespace {

using tessmoor::DialogKind;

struct WindowCase {
    const char* name;
    int view;
    const char* firstPicture;
    const char* secondPicture;  // null for a single pane
};

const WindowCase kWindows[] = {
    {"Form_Helio", view::Helio, "Pic_Helio", nullptr},   {"Form_Planet", view::Planet, "Pic_Cen", nullptr},
    {"Form_Cen", view::Cen, "Pic_Cen", nullptr},         {"Form_HelCen", view::HelCen, "Pic_Helio", "Pic_Cen"},
    {"Form_HelGeo", view::HelGeo, "Pic_Helio", "Pic_Geo"}, {"Form_GeoCen", view::GeoCen, "Pic_Geo", "Pic_Cen"},
};

using ViewWindowSetTest = QuesselViewsFixture;

// Each of the six rows below is checked for its object name, its hidden state, its caption, and
// its pictures in pane order. After the loop the two magnified windows are checked, which gives
// the eight windows of the test's name.
TEST_F(ViewWindowSetTest, EightWindowsAreCreatedHiddenWithTheirControls) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        ViewWindow& w = win(c.view);
        EXPECT_EQ(w.objectName().toStdString(), c.name);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), " quessel");
        EXPECT_EQ(&w.picture(0), &Picture(w, c.firstPicture));
        if (c.secondPicture) {
            EXPECT_EQ(&w.picture(1), &Picture(w, c.secondPicture));
        }
        EXPECT_EQ(Find<QPushButton>(w, "Command_Go").text(), "&Пуск");
        EXPECT_EQ(Find<QPushButton>(w, "Command_Restart").text(), "&Рестарт");
        EXPECT_EQ(Find<QPushButton>(w, "Command_Erase").text(), "&Стереть");
        EXPECT_EQ(Find<QLabel>(w, "Label3").text(), "Циклы:");
        EXPECT_EQ(Find<QLabel>(w, "Label_Years").text(), "0");
        // Each window starts its timer at 20 ms. The speed-bar test asserts this value before it
        // moves the bar, so its traced intervals start from 20.
        EXPECT_EQ(w.timer().interval(), 20);
        // The tooltip text is compared exactly. Only the HelCen window's tooltip lacks the
        // trailing space.
        EXPECT_EQ(Find<QPushButton>(w, "Command_Go").toolTip(),
                  c.view == view::HelCen ? " Пуск / пауза" : " Пуск / пауза ");
    }
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
    EXPECT_FALSE(aux(AuxStar::Heavy).isVisible());
    EXPECT_EQ(aux(AuxStar::Light).objectName(), "Form_Geo");
    EXPECT_EQ(aux(AuxStar::Heavy).objectName(), "Form_Hel");
}

TEST_F(ViewWindowSetTest, SpeedBarArrowAndTroughTowardUskoritSpeedTheRunUp) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        ViewWindow& w = win(c.view);
        w.show();
        auto& bar = Find<QScrollBar>(w, "Scroll_Speed");
        auto& slower = Find<QLabel>(w, "Label1");
        auto& faster = Find<QLabel>(w, "Label2");
        EXPECT_EQ(faster.text(), "Ускорить");
        const QRect rightArrow = tessmoor::scrollBarPartRect(bar, QStyle::SC_ScrollBarAddLine);
        const QRect leftArrow = tessmoor::scrollBarPartRect(bar, QStyle::SC_ScrollBarSubLine);
        // The left arrow's centre is mapped into the window's coordinates so it can be compared
        // with the label geometry, which is already relative to the window.
        EXPECT_LT(bar.mapTo(&w, leftArrow.center()).x(), faster.geometry().left()) << "\"Ускорить\" is at the right";
        EXPECT_LE(slower.geometry().left(), bar.geometry().left()) << "\"Замедлить\" is at the left";
        ASSERT_EQ(w.timer().interval(), 20);

        // The clicks change the interval by fixed steps. From 20 ms, one line step right gives 15
        // and a page step right gives 5. A line step left then gives 10, so a line step is 5 ms
        // and a page step is 10 ms.
        tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(w.timer().interval(), 15);
        tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
        EXPECT_EQ(w.timer().interval(), 5);
        tessmoor::clickScrollBarPart(bar, QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(w.timer().interval(), 10);
        // The drag distance is the right arrow's right edge, which is at least the bar's width.
        // Dragging by that much pins the thumb to an end wherever it started, giving 100 ms at the
        // left and 1 ms at the right.
        tessmoor::dragScrollBarThumb(bar, -rightArrow.right());
        EXPECT_EQ(w.timer().interval(), 100) << "the left end is the slowest";
        tessmoor::dragScrollBarThumb(bar, rightArrow.right());
        EXPECT_EQ(w.timer().interval(), 1) << "the right end is 1 ms";
        // Hiding the window leaves the next window in the loop as the only one shown.
        w.hide();
    }
}

// Items whose captions differ between the windows.
struct CaptionCase {
    // The view index passed to win() selects the window.
    int view;
    // This is the object name of the action, found with Find's default QAction type.
    const char* item;
    // This is the exact caption, with its ampersand mnemonic, any ellipsis and any trailing space.
    const char* text;
};

// Rows for the same item in two windows differ only by the mnemonic's position, an ellipsis or a
// trailing space. That is why each row is compared in full.
const CaptionCase kCaptions[] = {
    {view::Cen, "Mnu_Examples", "&Примеры"},
    {view::Helio, "Mnu_Examples", "При&меры"},
    {view::Cen, "Mnu_Marks", "&Метки времени"},
    {view::Planet, "Mnu_Marks", "&Метки времени ..."},
    {view::HelCen, "Mnu_m6", "1/6 О&борота"},
    {view::HelGeo, "Mnu_m6", "1/6 о&борота"},
    {view::HelCen, "Mnu_Reverse", "&Обращение скоростей"},
    {view::Cen, "Mnu_Reverse", "Обр&ащение скоростей"},
    {view::Helio, "Mnu_Change", "&Изменение шага"},
    {view::Cen, "Mnu_Change", "&Изменение шага ..."},
    {view::HelCen, "Mnu_How", "&Как ... "},
    {view::GeoCen, "Mnu_How", "&Как ..."},
    {view::Helio, "Mnu_Hel", "Дополнит. &окно"},
    {view::Helio, "Mnu_Geo", "Доп. &вторую систему"},
    {view::Planet, "Mnu_Hel", "Доп. &система 2й звезды"},
    {view::Cen, "Mnu_Geo", "Доп. &сист. легкой зв."},
    {view::Helio, "Mnu_HelioCenter", "&Тяжелой звезды и ц.м."},
    {view::HelCen, "Mnu_CenterGeo", "Центра масс и &легкой звезды"},
    {view::Cen, "Mnu_Settings", "Вво&д"},
    {view::Cen, "Mnu_Close", "&Выход"},
    {view::Cen, "Mnu_InScale", "Исходный"},
};

TEST_F(ViewWindowSetTest, MenuCaptionsFollowTheWindow) {
    for (const CaptionCase& c : kCaptions) {
        SCOPED_TRACE(std::string(c.item) + " of " + win(c.view).objectName().toStdString());
        EXPECT_EQ(Find(win(c.view), c.item).text().toStdString(), c.text);
    }
    // Find is expected to succeed on the heliocentric window, while a plain findChild on Cen
    // returns null. The item therefore exists on Helio only.
    EXPECT_NO_THROW(Find(win(view::Helio), "Menu_Reastart"));
    EXPECT_EQ(win(view::Cen).findChild<QAction*>("Menu_Reastart"), nullptr);
}

TEST_F(ViewWindowSetTest, HeavyStarWindowListsItsOptionsInItsOwnOrder) {
    // The lambda collects the object names of the Options menu's actions in menu order. An action
    // without an object name shows up as an empty string, like the one between Mnu_Marks and
    // Mnu_Reverse.
    const auto order = [this](int v) {
        std::vector<std::string> names;
        for (QAction* a : Find<QMenu>(win(v), "Mnu_Options").actions()) names.push_back(a->objectName().toStdString());
        return names;
    };
    // In Helio's menu, Mnu_Oscul comes after Mnu_Traces and Mnu_Thick. In GeoCen's menu it comes
    // before them; the rest is the same.
    const std::vector<std::string> helio{"Mnu_Dark",  "Mnu_Stars", "Mnu_Head", "Mnu_Traces", "Mnu_Thick", "Mnu_Oscul",
                                         "Mnu_Marks", "",          "Mnu_Reverse", "Mnu_Change"};
    const std::vector<std::string> usual{"Mnu_Dark",  "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick",
                                         "Mnu_Marks", "",          "Mnu_Reverse", "Mnu_Change"};
    EXPECT_EQ(order(view::Helio), helio);
    EXPECT_EQ(order(view::GeoCen), usual);
}

TEST_F(ViewWindowSetTest, EachViewMenuOffersTheFiveOtherViewsAndNeverItself) {
    // The array is indexed by view index, so items[target] depends on the view constants running
    // from Helio at 0 to CenterGeo's view at Count - 1 in this order.
    const char* items[] = {"Mnu_Helio", "Mnu_Planeto", "Mnu_Center", "Mnu_HelioCenter", "Mnu_HelioGeo", "Mnu_CenterGeo"};
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        for (int target = 0; target < view::Count; ++target) {
            EXPECT_EQ(win(c.view).findChild<QAction*>(items[target]) != nullptr, target != c.view) << items[target];
        }
        // Mnu_Geo exists exactly when the window has a single pane, using secondPicture's null as
        // the test for that.
        EXPECT_EQ(win(c.view).findChild<QAction*>("Mnu_Geo") != nullptr, c.secondPicture == nullptr);
    }
}

TEST_F(ViewWindowSetTest, RightButtonOnTheToolRowOrAPicturePopsUpTheContextMenu) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    const auto release = [](QWidget& target, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    };
    // Two answers are queued. The first popup gets no choice, and the second chooses
    // Menu_StartPause.
    host_.ctx.scripted().answerMenu(std::nullopt);
    host_.ctx.scripted().answerMenu(QStringLiteral("Menu_StartPause"));
    // Of the four releases, only the two right-button ones should pop up the menu. The recorded
    // call count of 2 checks that left and middle releases do nothing.
    release(*w.centralWidget(), Qt::RightButton);
    release(w.picture(0), Qt::LeftButton);
    release(w.picture(0), Qt::MiddleButton);
    release(w.picture(0), Qt::RightButton);
    const auto& calls = host_.ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 2u);
    const QStringList expected{"Пуск / Пауза", "Рестарт", "Стереть", "Реверс", "Примеры", "Ввод данных", "Выход"};
    EXPECT_EQ(calls[0].kind, DialogKind::PopupMenu);
    EXPECT_EQ(calls[0].items, expected);
    // The run is going only because the second popup's queued answer chose start/pause.
    EXPECT_TRUE(w.running()) << "the chosen item ran";
}

TEST_F(ViewWindowSetTest, AcceptShowsOnlyTheChosenWindowPausedWithItsAuxiliaryWindows) {
    // Accept shows Helio paused. Both magnified windows show because Accept clears their flags
    // only for views from HelCen up.
    Accept(view::Helio);
    EXPECT_TRUE(win(view::Helio).isVisible());
    EXPECT_FALSE(win(view::Helio).running());
    EXPECT_EQ(views().shownWindow(), &win(view::Helio));
    EXPECT_TRUE(aux(AuxStar::Light).isVisible());
    EXPECT_TRUE(aux(AuxStar::Heavy).isVisible());
    EXPECT_FALSE(IsSet(state().NewParamsFlag));
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // The expected place is 5% of the screen size in twips, converted to pixels with a tolerance
    // of 1. For example, a 19200-twip-wide screen at 96 dpi gives 960 twips, which is 64 px.
    EXPECT_NEAR(win(view::Helio).geometry().x(), scale.toPixelsX(0.05 * state().ScreenWidth), 1) << "placed at its first show";
    EXPECT_NEAR(win(view::Helio).geometry().y(), scale.toPixelsY(0.05 * state().ScreenHeight), 1);
}

TEST_F(ViewWindowSetTest, HidingTheMainWindowsStopsARunLeftGoingBehindThePanel) {
    Accept(view::Cen);
    // ToggleRun starts the run, so the hide below has a running window to stop.
    win(view::Cen).ToggleRun();
    views().HideMainWindows();
    EXPECT_FALSE(win(view::Cen).isVisible());
    EXPECT_FALSE(win(view::Cen).running());
    EXPECT_FALSE(win(view::Cen).timer().isActive());
    EXPECT_EQ(Find<QPushButton>(win(view::Cen), "Command_Go").text(), "&Пуск");
}

// The panel's Ok with the view already on the screen leaves it there: hidden and shown again at
// once, some window managers keep it off the screen, with the run's only buttons on it.
TEST_F(ViewWindowSetTest, AcceptingTheViewShownKeepsItOnTheScreenAndHidesTheOthers) {
    Accept(view::Cen);
    struct HideCount : QObject {
        int hides = 0;
        // The filter counts Hide events and returns false, so the window still receives them.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++hides;
            return false;
        }
    } count;
    win(view::Cen).installEventFilter(&count);
    win(view::Cen).ToggleRun();
    // Accepting the same view again while it runs must not send a Hide event.
    Accept(view::Cen);
    EXPECT_EQ(count.hides, 0) << "the view was hidden and shown again";
    EXPECT_TRUE(win(view::Cen).isVisible());
    // Accepting another view hides Cen and also stops its run.
    Accept(view::Helio);
    EXPECT_FALSE(win(view::Cen).isVisible());
    EXPECT_FALSE(win(view::Cen).running());
    win(view::Cen).removeEventFilter(&count);
    // A view minimised behind the panel comes back, also one shown without its normal state (a
    // two-pane view over the panel).
    win(view::Helio).setWindowState(Qt::WindowMinimized);
    // These are the steps Accept takes for Helio, except that ShowMainWindow gets false as its
    // second argument instead of true.
    views().HideMainWindows(view::Helio);
    views().ShowMainWindow(view::Helio, false);
    EXPECT_FALSE(win(view::Helio).isMinimized());
}

TEST_F(ViewWindowSetTest, AMaximisedViewHiddenForTheExamplesComesBackNormalAtItsSizeBefore) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    // The helper takes the window, an action that hides it (the examples item), and one that shows
    // it again (Accept).
    tessmoor::expectMaximisedWindowShownNormalComesBackAtItsSizeBefore(
        w, [&w] { Find(w, "Mnu_Examples").trigger(); }, [this] { Accept(view::Helio); });
}

TEST_F(ViewWindowSetTest, SwitchingPausesTheOldWindowAndStartsTheNewOnePaused) {
    Accept(view::Cen);
    ViewWindow& from = win(view::Cen);
    Find<QPushButton>(from, "Command_Go").click();
    ASSERT_TRUE(from.running());
    // Seven direct ticks move TickCount. The switch must leave TickCount unchanged, since the new
    // view continues the same run.
    Ticks(from, 7);
    const std::int64_t ticks = state().TickCount;

    Find(from, "Mnu_HelioCenter").trigger();

    ViewWindow& to = win(view::HelCen);
    EXPECT_FALSE(from.isVisible());
    EXPECT_FALSE(from.running());
    EXPECT_EQ(Find<QPushButton>(from, "Command_Go").text(), "&Пуск");
    EXPECT_TRUE(to.isVisible());
    EXPECT_FALSE(to.running());
    EXPECT_TRUE(Find<QPushButton>(to, "Command_Go").isEnabled());
    EXPECT_EQ(Find<QPushButton>(to, "Command_Go").text(), "&Пуск");
    // The positions follow the view indices, so HelCen is the fourth flag.
    const std::array<Flag, view::Count> onlyHelCen{kFalse, kFalse, kFalse, kTrue, kFalse, kFalse};
    EXPECT_EQ(state().ViewFlags, onlyHelCen);
    EXPECT_EQ(state().TickCount, ticks) << "the run goes on from where it stopped";
}

TEST_F(ViewWindowSetTest, SwitchingToATwoPaneViewTreatsTheMagnifiedWindowsByThePair) {
    struct Case {
        const char* name;
        int to;
        bool flagsKept;
    };
    // Only the switch to GeoCen keeps both magnified-window flags. The two views that include the
    // heavy star clear them.
    for (const Case& c : {Case{"to heavy + light", view::HelGeo, false}, Case{"to heavy + centre", view::HelCen, false},
                          Case{"to light + centre", view::GeoCen, true}}) {
        SCOPED_TRACE(c.name);
        // Both flags are set before Accept(view::Cen). Accept clears them only for views from
        // HelCen up, so with Cen both windows show.
        state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
        Accept(view::Cen);
        ASSERT_TRUE(aux(AuxStar::Light).isVisible() && aux(AuxStar::Heavy).isVisible());
        views().SwitchView(win(view::Cen), c.to);
        EXPECT_FALSE(aux(AuxStar::Light).isVisible());
        EXPECT_FALSE(aux(AuxStar::Heavy).isVisible());
        EXPECT_EQ(IsSet(state().LightAuxFlag), c.flagsKept);
        EXPECT_EQ(IsSet(state().HeavyAuxFlag), c.flagsKept);
        // Switching back to Cen shows whether the flags survived, through the check marks of its
        // two items.
        views().SwitchView(win(c.to), view::Cen);
        EXPECT_EQ(Find(win(view::Cen), "Mnu_Geo").isChecked(), c.flagsKept);
        EXPECT_EQ(Find(win(view::Cen), "Mnu_Hel").isChecked(), c.flagsKept);
    }
}

TEST_F(ViewWindowSetTest, OptionChecksMirrorTheSharedFlagsAtEachViewStart) {
    Accept(view::Helio);
    // Triggering the two options on Helio clears TracesFlag and sets TraceWidth to 2.
    Find(win(view::Helio), "Mnu_Traces").trigger();
    Find(win(view::Helio), "Mnu_Thick").trigger();
    EXPECT_FALSE(IsSet(state().TracesFlag));
    EXPECT_EQ(state().TraceWidth, 2);
    // Cen's menu still shows the old check. The items are synced from the shared flags only when a
    // window starts its view, which happens here through Mnu_Center.
    EXPECT_TRUE(Find(win(view::Cen), "Mnu_Traces").isChecked()) << "not before that window starts its view";

    Find(win(view::Helio), "Mnu_Center").trigger();
    EXPECT_FALSE(Find(win(view::Cen), "Mnu_Traces").isChecked());
    EXPECT_TRUE(Find(win(view::Cen), "Mnu_Thick").isChecked());
    EXPECT_TRUE(Find(win(view::Cen), "Mnu_Dark").isChecked());
    EXPECT_TRUE(Find(win(view::Cen), "Mnu_Oscul").isChecked());
    EXPECT_FALSE(Find(win(view::Cen), "Mnu_Head").isChecked());
}

TEST_F(ViewWindowSetTest, AuxiliaryItemShowsFitsAndRedrawsOrHidesItsWindow) {
    Accept(view::Cen);
    QAction& geo = Find(win(view::Cen), "Mnu_Geo");
    // The first trigger turns the light star's window off, so after Accept(view::Cen) the item
    // starts checked. The second trigger shows the window again and sets the flag.
    geo.trigger();
    EXPECT_FALSE(geo.isChecked());
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
    EXPECT_FALSE(IsSet(state().LightAuxFlag));
    geo.trigger();
    EXPECT_TRUE(geo.isChecked());
    EXPECT_TRUE(aux(AuxStar::Light).isVisible());
    EXPECT_TRUE(IsSet(state().LightAuxFlag));
    EXPECT_TRUE(aux(AuxStar::Light).windowTitle().startsWith("Система 2-й звезды ("));
}

TEST_F(ViewWindowSetTest, ActivationNeitherRedrawsNorResetsTheRun) {
    for (const int v : {view::Helio, view::Cen}) {
        SCOPED_TRACE(win(v).objectName().toStdString());
        Accept(v);
        ViewWindow& w = win(v);
        // The ticks are direct SimulationTick calls without starting the timer. The window is
        // therefore still paused when running() is checked.
        Ticks(w, 40);
        const QImage before = w.picture(0).snapshot();
        const std::int64_t ticks = state().TickCount;
        // Activation is sent both as a raw WindowActivate event and through activateWindow plus
        // processEvents. An unchanged snapshot and TickCount show that neither path redraws or
        // resets.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        w.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(w.picture(0).snapshot(), before) << "the traces stay";
        EXPECT_EQ(state().TickCount, ticks);
        EXPECT_FALSE(w.running());
    }
}

TEST_F(ViewWindowSetTest, MinimisingARunningWindowPausesItAndRestoringDoesNotResume) {
    Accept(view::Planet);
    ViewWindow& w = win(view::Planet);
    w.ToggleRun();
    // Minimising stops the run. showNormal is checked separately so that restoring is shown not to
    // restart it.
    w.showMinimized();
    EXPECT_FALSE(w.running());
    w.showNormal();
    EXPECT_FALSE(w.running());
}

TEST_F(ViewWindowSetTest, WindowsKeepTheirMinimumSizeAndStackTwoPanesWhenTall) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    Accept(view::HelGeo);
    ViewWindow& w = win(view::HelGeo);
    const auto resizeOuter = [&](TwipsSize outer) {
        // The difference between the wanted client size and the current one is added to the whole
        // window size. This keeps the frame and reaches the outer size asked for in twips.
        w.resize(w.size() + (ClientPixelsOfOuter(outer, scale) - w.centralWidget()->size()));
        QApplication::processEvents();
    };
    const auto outerNow = [&] { return OuterTwipsOfClient(w.centralWidget()->size(), scale); };

    // A width of 5000 twips is below the window's least width. It is raised to about 6420 twips,
    // within 15.
    resizeOuter({5000, 9500});
    EXPECT_NEAR(outerNow().Width, 6420, 15);

    // At 8000 × 9500 twips the two panes stack vertically. At 9000 the same height lays them side
    // by side at equal sizes.
    resizeOuter({8000, 9500});
    EXPECT_EQ(w.picture(0).x(), w.picture(1).x()) << "one above the other";
    EXPECT_GT(w.picture(1).y(), w.picture(0).y());
    resizeOuter({9000, 9500});
    EXPECT_EQ(w.picture(0).y(), w.picture(1).y()) << "side by side";
    EXPECT_GT(w.picture(1).x(), w.picture(0).x());
    EXPECT_EQ(w.picture(0).size(), w.picture(1).size());
}

TEST_F(ViewWindowSetTest, ClosingAMainWindowEndsTheProgramAndTheMenusDoToo) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    // The close is counted as one quit, but the window stays visible because the program, not the
    // close box, ends it.
    w.close();
    EXPECT_EQ(host_.quits, 1);
    EXPECT_TRUE(w.isVisible()) << "the program ends it, not the close box";
    // Each of the three exit items adds one quit, taking the count from 1 to 4.
    for (const char* item : {"Mnu_Exit", "Mnu_Close", "Menu_Exit"}) Find(w, item).trigger();
    EXPECT_EQ(host_.quits, 4);
}

TEST_F(ViewWindowSetTest, SettingsAndExamplesPauseTheRunAndHideWhatThePartsSay) {
    Accept(view::HelGeo);
    ViewWindow& w = win(view::HelGeo);
    w.ToggleRun();
    // The settings panel pauses the run but leaves the view visible behind it.
    Find(w, "Mnu_Settings").trigger();
    EXPECT_EQ(host_.settingsShown, 1);
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(w.isVisible()) << "the view stays behind the panel";

    Accept(view::Cen);
    ViewWindow& cen = win(view::Cen);
    cen.ToggleRun();
    // The example manager pauses the run and hides the view along with both magnified windows.
    Find(cen, "Menu_Examples").trigger();
    EXPECT_EQ(host_.examplesShown, 1);
    EXPECT_FALSE(cen.running());
    EXPECT_FALSE(cen.isVisible());
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
    EXPECT_FALSE(aux(AuxStar::Heavy).isVisible());
}

TEST_F(ViewWindowSetTest, HelpItemsOpenTheirTopicsAndF1TheLastOneSinceActivation) {
    Accept(view::Cen);
    ViewWindow& w = win(view::Cen);
    w.ToggleRun();
    // The help item pauses the run as well as opening its topic.
    Find(w, "Mnu_How").trigger();
    EXPECT_FALSE(w.running());
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&w, &f1);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    QApplication::sendEvent(&w, &f1);
    Find(w, "Mnu_Physics").trigger();
    // The topics are recorded in call order: Mnu_How gives 100, and F1 before the activation
    // repeats 100. After WindowActivate, F1 gives 88, as does Mnu_Physics, so activation resets
    // what F1 opens.
    EXPECT_EQ(host_.ctx.helpTopics(), (std::vector<int>{100, 100, 88, 88}));
    Find(w, "Mnu_About").trigger();
    EXPECT_EQ(host_.aboutShown, 1);
}

}  // namespace
}  // namespace threebody::testing

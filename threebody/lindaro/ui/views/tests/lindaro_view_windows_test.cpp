// lindaro's window set: captions, menus and their order, the time marks item, the physics help,
// the switch between views, the side windows' items and context menus, and the start of a view.

#include <QMenu>
#include <QMouseEvent>

#include "threebody/lindaro/ui/views/tests/lindaro_views_test_support.h"

namespace threebody::testing {
namespace {

using LindaroWindowSetTest = LindaroViewsFixture;

// Collects the object names of the menu's actions in menu order; an action with no object name,
// such as a separator, gives an empty string, and the expected lists use that to mark separators.
std::vector<std::string> ItemNames(QMenu& menu) {
    std::vector<std::string> names;
    for (QAction* a : menu.actions()) names.push_back(a->objectName().toStdString());
    return names;
}

TEST_F(LindaroWindowSetTest, WindowsCarryLindarosCaptionsAndCountYears) {
    for (int v = 0; v < view::Count; ++v) {
        ViewWindow& w = win(v);
        SCOPED_TRACE(w.objectName().toStdString());
        // Only the HelCen window's caption begins with two spaces; every other view's caption
        // begins with one.
        EXPECT_EQ(w.windowTitle(), v == view::HelCen ? "  lindaro" : " lindaro");
        EXPECT_EQ(Find<QLabel>(w, "Label3").text(), "Время:");
        // Find throws when no child has the name, so this asserts that the item exists.
        EXPECT_NO_THROW(Find(w, "Menu_Restart"));
        // No action in the window may be named Menu_Reastart.
        EXPECT_EQ(w.findChild<QAction*>("Menu_Reastart"), nullptr);
    }
    EXPECT_EQ(aux(AuxStar::Light).windowTitle(), " Геоцентрическая система");
    EXPECT_EQ(aux(AuxStar::Heavy).windowTitle(), " Гелиоцентрич. система");
    EXPECT_EQ(Find(aux(AuxStar::Light), "Mnu_Close").text(), "&Закрыть");
    EXPECT_EQ(Find(aux(AuxStar::Heavy), "Mnu_Close").text(), "&Закр.");
    // Right after Accept the year counter reads 0, since no tick has run yet.
    Accept(view::Cen);
    EXPECT_EQ(Counter(view::Cen), "0");
}

// One expected caption: the view window, the item's object name and its full text, including where
// the & accelerator marker sits.
struct CaptionCase {
    int view;
    const char* item;
    const char* text;
};

// The same item's caption can differ between windows, so rows pin it per window, down to the
// accelerator letter: Mnu_Reverse has its & before the second letter in Helio but before the
// fourth in HelCen.
const CaptionCase kCaptions[] = {
    {view::Helio, "Mnu_Stars", "&Звезды еа небе"},
    {view::Cen, "Mnu_Stars", "&Звезды на небе"},
    {view::Planet, "Mnu_Oscul", "&Оскулир. орбита"},
    {view::GeoCen, "Mnu_Thick", "&жирные следы"},
    {view::HelGeo, "Mnu_Thick", "&Жирные следы"},
    {view::Helio, "Mnu_Reverse", "О&бращение скоростей"},
    {view::HelCen, "Mnu_Reverse", "Обр&ащение скоростей"},
    {view::Helio, "Mnu_Change", "&Изменение шага ..."},
    {view::HelCen, "Mnu_Change", "&Изменение шага ..."},
    {view::Planet, "Mnu_Change", "&Изменение шага"},
    {view::Helio, "Mnu_Increase", "&Увеличить"},
    {view::Helio, "Mnu_Decrease", "У&меньшить"},
    {view::Cen, "Mnu_Increase", "&Увеличение"},
    {view::GeoCen, "Mnu_Decrease", "У&меньшение"},
    {view::Cen, "Mnu_View", "Ви&д"},
    {view::Planet, "Mnu_View", "В&ид"},
    {view::Cen, "Mnu_Examples", "При&меры"},
    {view::HelGeo, "Mnu_Marks", "&Метки времени"},
    {view::Helio, "Mnu_Geo", "Добавить &геоцентр. систему"},
    {view::Planet, "Mnu_Hel", "Добавить &гелио- систему"},
    {view::Cen, "Mnu_Geo", "Добавить &гео- систему"},
    {view::Cen, "Mnu_Frames", "&Изменить систему ..."},
    {view::Planet, "Mnu_Frames", "&Изменить системы ..."},
    {view::Cen, "Mnu_Helio", "Г&елиоцентр. система"},
    {view::Planet, "Mnu_Helio", "&Гелио- система"},
    {view::HelCen, "Mnu_CenterGeo", "Гео- и &центра масс"},
    {view::GeoCen, "Mnu_HelioCenter", "Гелио- и центра &масс"},
    {view::HelCen, "Mnu_How", "&Как ... "},
    {view::Cen, "Mnu_Physics", "Помощь по &физике"},
};

TEST_F(LindaroWindowSetTest, MenuCaptionsFollowTheWindow) {
    for (const CaptionCase& c : kCaptions) {
        // The trace names the item and the window, so a failing row can be found in the table.
        SCOPED_TRACE(std::string(c.item) + " of " + win(c.view).objectName().toStdString());
        EXPECT_EQ(Find(win(c.view), c.item).text().toStdString(), c.text);
    }
}

TEST_F(LindaroWindowSetTest, OptionsListTheMarksItemAsOneCheckedItemAfterTheBrightPoint) {
    // The same Options order is expected in every view: Mnu_Marks is the fourth item, and the
    // empty name stands for the separator before Mnu_Reverse and Mnu_Change.
    const std::vector<std::string> order{"Mnu_Dark",  "Mnu_Stars",  "Mnu_Head",  "Mnu_Marks",   "Mnu_Oscul",
                                         "Mnu_Traces", "Mnu_Thick", "",          "Mnu_Reverse", "Mnu_Change"};
    for (int v = 0; v < view::Count; ++v) {
        SCOPED_TRACE(win(v).objectName().toStdString());
        EXPECT_EQ(ItemNames(Find<QMenu>(win(v), "Mnu_Options")), order);
        QAction& marks = Find(win(v), "Mnu_Marks");
        EXPECT_TRUE(marks.isCheckable());
        EXPECT_TRUE(marks.isChecked());
        // Marks is a plain checked item: no submenu hangs from it, and there is no Mnu_m12 action
        // in the window.
        EXPECT_EQ(marks.menu(), nullptr);
        EXPECT_EQ(win(v).findChild<QAction*>("Mnu_m12"), nullptr);
    }
}

TEST_F(LindaroWindowSetTest, ViewMenusListTheOtherViewsInTheirOrderAndOpenThem) {
    // Before the Frames separator stand the other single views, and after it the HelioGeo,
    // HelioCenter and CenterGeo items.
    EXPECT_EQ(ItemNames(Find<QMenu>(win(view::Helio), "Mnu_View")),
              (std::vector<std::string>{"Mnu_Hel", "Mnu_Geo", "Mnu_Frames"}));
    EXPECT_EQ(ItemNames(Find<QMenu>(win(view::Helio), "Mnu_Frames")),
              (std::vector<std::string>{"Mnu_Planeto", "Mnu_Center", "", "Mnu_HelioGeo", "Mnu_HelioCenter",
                                        "Mnu_CenterGeo"}));
    // Planet's list has Mnu_Helio where Helio's has Mnu_Planeto; neither window lists its own
    // item.
    EXPECT_EQ(ItemNames(Find<QMenu>(win(view::Planet), "Mnu_Frames")),
              (std::vector<std::string>{"Mnu_Center", "Mnu_Helio", "", "Mnu_HelioGeo", "Mnu_HelioCenter",
                                        "Mnu_CenterGeo"}));
    EXPECT_EQ(ItemNames(Find<QMenu>(win(view::GeoCen), "Mnu_View")),
              (std::vector<std::string>{"Mnu_Helio", "Mnu_Planeto", "Mnu_Center", "", "Mnu_HelioCenter",
                                        "Mnu_HelioGeo"}));
    // Triggering another view's item from an accepted window shows that view's window and hides
    // the one it came from.
    Accept(view::GeoCen);
    Find(win(view::GeoCen), "Mnu_HelioGeo").trigger();
    EXPECT_TRUE(win(view::HelGeo).isVisible());
    EXPECT_FALSE(win(view::GeoCen).isVisible());
}

TEST_F(LindaroWindowSetTest, MarksItemSwitchesTheMarksOnlyAndOtherWindowsFollowAtTheirStart) {
    Accept(view::Cen);
    ViewWindow& cen = win(view::Cen);
    // Thirty ticks give a drawn picture and a tick count to compare after the toggle.
    Ticks(cen, 30);
    const QImage before = cen.picture(0).snapshot();
    Find(cen, "Mnu_Marks").trigger();
    // The item writes lindaro's own TimeMarksFlag, not the shared state.
    EXPECT_FALSE(IsSet(own().TimeMarksFlag));
    EXPECT_FALSE(Find(cen, "Mnu_Marks").isChecked());
    // Toggling the marks neither repaints the picture nor restarts the run.
    EXPECT_EQ(cen.picture(0).snapshot(), before) << "nothing redrawn";
    EXPECT_EQ(state().TickCount, 30) << "nor restarted";
    // Helio's item still reads checked because a window takes the flag only when it starts its
    // view; the Mnu_Helio trigger below starts Helio's view, after which its item reads unchecked.
    EXPECT_TRUE(Find(win(view::Helio), "Mnu_Marks").isChecked()) << "until that window starts its view";
    Find(cen, "Mnu_Helio").trigger();
    EXPECT_FALSE(Find(win(view::Helio), "Mnu_Marks").isChecked());
    // Triggered from Helio, the item sets the flag on again.
    Find(win(view::Helio), "Mnu_Marks").trigger();
    EXPECT_TRUE(IsSet(own().TimeMarksFlag));
}

TEST_F(LindaroWindowSetTest, PhysicsHelpOpensTheTopicAnExampleLeft) {
    Accept(view::Planet);
    ViewWindow& w = win(view::Planet);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QEvent activate(QEvent::WindowActivate);
    Find(w, "Mnu_Physics").trigger();
    // The context is set after the first Physics trigger, so only the later help calls can pick it
    // up.
    own().CurrentHelpContext = 12;
    QApplication::sendEvent(&w, &activate);
    QApplication::sendEvent(&w, &f1);
    Find(w, "Mnu_How").trigger();
    QApplication::sendEvent(&w, &f1);
    Find(w, "Mnu_Physics").trigger();
    // The topics in order: the first Physics trigger opens 8; F1 after activation opens the 12 set
    // above; Mnu_How opens 100, and the F1 after it opens 100 again; the last Physics trigger
    // opens 12 once more.
    EXPECT_EQ(host_.ctx.helpTopics(), (std::vector<int>{8, 12, 100, 100, 12}));
}

TEST_F(LindaroWindowSetTest, FromTheGeocentricWindowToHeliocentricAndCentreTheStarWindowStaysWanted) {
    struct Case {
        const char* name;
        int from;
        bool heavyKept;
    };
    for (const Case& c : {Case{"geocentric", view::Planet, true}, Case{"centre of mass", view::Cen, false}}) {
        SCOPED_TRACE(c.name);
        // Both side windows are wanted before Accept, so both show.
        state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
        Accept(c.from);
        ASSERT_TRUE(aux(AuxStar::Light).isVisible() && aux(AuxStar::Heavy).isVisible());
        // In both cases switching to HelioCenter hides both side windows and clears the light
        // window's flag; the heavy window's flag survives only when leaving Planet.
        Find(win(c.from), "Mnu_HelioCenter").trigger();
        EXPECT_FALSE(aux(AuxStar::Light).isVisible());
        EXPECT_FALSE(aux(AuxStar::Heavy).isVisible());
        EXPECT_FALSE(IsSet(state().LightAuxFlag));
        EXPECT_EQ(IsSet(state().HeavyAuxFlag), c.heavyKept);
    }
}

TEST_F(LindaroWindowSetTest, HeliocentricWindowsPlanetItemKeepsTheSideWindowsZoom) {
    struct Case {
        const char* name;
        int view;
        bool keepsZoom;
    };
    for (const Case& c : {Case{"heliocentric", view::Helio, true}, Case{"centre of mass", view::Cen, false}}) {
        SCOPED_TRACE(c.name);
        state().LightAuxFlag = kTrue;
        Accept(c.view);
        // This is the zoom Accept fitted; one step in must change it, or the comparison below
        // would prove nothing.
        const float fitted = pixels().LightWinZoom;
        aux(AuxStar::Light).ZoomWindow(ZoomDirection::In);
        const float zoomed = pixels().LightWinZoom;
        ASSERT_NE(zoomed, fitted);
        QAction& item = Find(win(c.view), "Mnu_Geo");
        // Mnu_Geo toggles the light side window, hiding it and then showing it again; shown again
        // from Helio it keeps the zoom, but from Cen it is fitted afresh.
        item.trigger();
        EXPECT_FALSE(aux(AuxStar::Light).isVisible());
        item.trigger();
        EXPECT_TRUE(aux(AuxStar::Light).isVisible());
        EXPECT_EQ(pixels().LightWinZoom, c.keepsZoom ? zoomed : fitted);
    }
}

TEST_F(LindaroWindowSetTest, SideWindowsPopTheirMenuUpOverTheWindowItselfToo) {
    state().LightAuxFlag = state().HeavyAuxFlag = kTrue;
    Accept(view::Helio);
    for (const AuxStar star : {AuxStar::Light, AuxStar::Heavy}) {
        MagnifiedWindow& w = aux(star);
        // The scripted context answers the next menu with no choice, so no item of the popup runs.
        host_.ctx.scripted().answerMenu(std::nullopt);
        const std::size_t before = host_.ctx.scripted().calls().size();
        // The right-button release goes to the side window's central widget, not only to its
        // pictures, and must record exactly one more call, a popup menu.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::RightButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w.centralWidget(), &release);
        ASSERT_EQ(host_.ctx.scripted().calls().size(), before + 1) << w.objectName().toStdString();
        EXPECT_EQ(host_.ctx.scripted().calls().back().kind, tessmoor::DialogKind::PopupMenu);
    }
}

TEST_F(LindaroWindowSetTest, TwoPaneViewFromThePanelIsDrawnBeforeTheRunWithoutSideWindows) {
    Accept(view::GeoCen);
    ViewWindow& w = win(view::GeoCen);
    EXPECT_TRUE(w.isVisible());
    // Accept shows the window with its pictures drawn but does not start the run, and Go stays
    // enabled.
    EXPECT_FALSE(w.running());
    EXPECT_TRUE(Go(view::GeoCen).isEnabled());
    const auto& planetTitles = Picture(w, "Pic_Geo").texts;
    const auto& centreTitles = Picture(w, "Pic_Cen").texts;
    // Each pane holds one title; rfind with position 0 tests that the title starts with the given
    // words, and the part in parentheses is left unchecked.
    ASSERT_EQ(planetTitles.size(), 1u);
    ASSERT_EQ(centreTitles.size(), 1u);
    EXPECT_EQ(planetTitles[0].rfind("Движение в геоцентрической системе (", 0), 0u);
    EXPECT_EQ(centreTitles[0].rfind("Движение в системе центра масс (", 0), 0u);
    EXPECT_FALSE(aux(AuxStar::Light).isVisible());
    EXPECT_FALSE(aux(AuxStar::Heavy).isVisible());
}

TEST_F(LindaroWindowSetTest, HeliocentricWindowStartsItsViewLikeTheOthers) {
    Accept(view::Helio);
    ViewWindow& w = win(view::Helio);
    // Zeroing TimeStep first shows that StartViewAfterApply computes a new one.
    state().TimeStep = 0;
    w.StartViewAfterApply();
    EXPECT_GT(state().TimeStep, 0) << "the time step is computed at every view start";
    // The latest title carries the mass ratio from the default inputs SetUp entered.
    EXPECT_EQ(Picture(w, "Pic_Helio").texts.back(), "Движение в гелиоцентрической системе отсчета (m/M = 0.33)");
}

TEST_F(LindaroWindowSetTest, PlanetWindowMaximisedStaysMaximisedThroughANewRunAndRestoresToItsSize) {
    state().LightAuxFlag = kTrue;
    Accept(view::Helio);
    // New parameters accepted show the planet's window again.
    tessmoor::expectMaximisedStateKeptThroughTheProgramsShow(aux(AuxStar::Light), [this] { Accept(view::Helio); });
}

// Each window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(LindaroSide, LindaroViewsFixture, PlanetWindowShrunk, MagnifiedAfterARun(AuxStar::Light));
TESSMOOR_LEAST_SIZE_CHECKS(LindaroSide, LindaroViewsFixture, StarWindowShrunk, MagnifiedAfterARun(AuxStar::Heavy));
// Helio and HelGeo get the view-window checks; the two macros before them cover the light and
// heavy side windows.
TESSMOOR_LEAST_SIZE_CHECKS(LindaroView, LindaroViewsFixture, SingleFrameShrunk, ViewAfterARun(view::Helio));
TESSMOOR_LEAST_SIZE_CHECKS(LindaroView, LindaroViewsFixture, TwoPaneShrunk, ViewAfterARun(view::HelGeo));

}  // namespace
}  // namespace threebody::testing

/*
 * Builds lindaro's view-window texts and per-window settings, once, on top of
 * ThreeBodyViewsProfile. First every window gets the common entry from CommonWindow. Then the
 * Helio, Planet, Cen and two-pane entries overwrite just the fields where they differ, so a field
 * not set here keeps the common value. LindaroViewsProfile keeps the result in a function-local
 * static that every LindaroViews reads.
 */
#include "threebody/lindaro/ui/views/lindaro_views_profile.h"

#include "threebody/lindaro/model/lindaro_sim.h"

namespace threebody {

namespace {

using O = OptionItem;

// The Options menu order: all seven items, with Marks fourth, after Head. The array's size must
// equal kOptionItemCount.
constexpr std::array<OptionItem, kOptionItemCount> kOptionOrder{O::Dark,  O::Stars,  O::Head, O::Marks,
                                                                O::Oscul, O::Traces, O::Thick};

// Every window starts afresh only past this many ticks, at the end of a year.
constexpr std::int64_t kRestartLimit = 2'000'000'000;

// The texts and handlers every window shares; each window then gives its own.
ViewWindowProfile CommonWindow(int viewIndex) {
    // Value-initialised, so the fields not set below keep their defaults.
    ViewWindowProfile w{};
    // The leading space is part of the title, and the start-up test expects " lindaro" exactly.
    // HelCen replaces it with two spaces.
    w.caption = QStringLiteral(" lindaro");
    w.goTip = QStringLiteral(" Пуск / пауза ");
    w.examplesText = QStringLiteral("При&меры");
    w.optionOrder = kOptionOrder;
    w.marksText = QStringLiteral("&Метки времени");
    w.reverseText = QStringLiteral("Обр&ащение скоростей");
    w.changeText = QStringLiteral("&Изменение шага");
    w.framesText = QStringLiteral("&Изменить системы ...");
    w.howText = QStringLiteral("&Как ...");
    w.restartContextName = "Menu_Restart";
    w.restartLimit = kRestartLimit;
    // viewIndex must be below the length of kViewStepLimits. Each window gets its own limits; for
    // example, Cen's Increase item is disabled after three clicks and Helio's after two.
    w.steps = lindaro::kViewStepLimits[static_cast<std::size_t>(viewIndex)];
    w.osculText = QStringLiteral("&Оскулир. орбита");
    return w;
}

ViewsProfile MakeLindaroViewsProfile() {
    // Every window entry of the shared profile is then replaced whole by CommonWindow. Any
    // per-window value the shared profile set is dropped, while its other fields stay.
    ViewsProfile p = ThreeBodyViewsProfile();
    for (int v = 0; v < view::Count; ++v) p.windows[static_cast<std::size_t>(v)] = CommonWindow(v);
    // Only Helio, Cen and HelCen use this text with dots; the other windows keep CommonWindow's
    // plain one.
    const QString changeDots = QStringLiteral("&Изменение шага ...");

    ViewWindowProfile& helio = p.windows[view::Helio];
    helio.starsText = QStringLiteral("&Звезды еа небе");
    helio.reverseText = QStringLiteral("О&бращение скоростей");
    helio.changeText = changeDots;
    helio.increaseText = QStringLiteral("&Увеличить");
    helio.decreaseText = QStringLiteral("У&меньшить");
    // Each pair is an item's object name and its text. Helio and Planet list the same two names in
    // swapped order and with different texts.
    helio.auxItems = {{"Mnu_Hel", QStringLiteral("Дополнит. &окно")},
                      {"Mnu_Geo", QStringLiteral("Добавить &геоцентр. систему")}};
    // Five texts per window, one for each of the other five views.
    helio.frameItems = FrameItems(view::Helio, {QStringLiteral("&Геоцентрич. система"),
                                                QStringLiteral("Система &центра масс"),
                                                QStringLiteral("Г&елио- и гео-"),
                                                QStringLiteral("Ге&лио- и центра масс"),
                                                QStringLiteral("Центра &масс и гео-")});
    // Only the heliocentric window redraws the wanted side windows on a restart even while they
    // are hidden. The Cen window's restart leaves them hidden.
    helio.restartRedrawsHiddenAuxWindows = true;
    helio.lightItemKeepsZoom = true;

    ViewWindowProfile& planet = p.windows[view::Planet];
    planet.auxItems = {{"Mnu_Geo", QStringLiteral("Дополнит. &окно")},
                       {"Mnu_Hel", QStringLiteral("Добавить &гелио- систему")}};
    planet.frameItems = FrameItems(view::Planet, {QStringLiteral("&Система центра масс"),
                                                  QStringLiteral("&Гелио- система"),
                                                  QStringLiteral("Г&елио- и гео- системы"),
                                                  QStringLiteral("Гелио- и &центра масс"),
                                                  QStringLiteral("Центра &масс и гео-")});

    ViewWindowProfile& cen = p.windows[view::Cen];
    cen.changeText = changeDots;
    cen.viewMenuText = QStringLiteral("Ви&д");
    cen.auxItems = {{"Mnu_Geo", QStringLiteral("Добавить &гео- систему")},
                    {"Mnu_Hel", QStringLiteral("Добавить г&елио- систему")}};
    cen.framesText = QStringLiteral("&Изменить систему ...");
    cen.frameItems = FrameItems(view::Cen, {QStringLiteral("&Геоцентрич. система"),
                                            QStringLiteral("Г&елиоцентр. система"),
                                            QStringLiteral("Ге&лио- и гео- системы"),
                                            QStringLiteral("Гелио- и &центра масс"),
                                            QStringLiteral("Ц&ентра масс и гео-")});

    // The two-pane windows list the other views in the View menu itself.
    ViewWindowProfile& helCen = p.windows[view::HelCen];
    // Two leading spaces here, where the other windows have one.
    helCen.caption = QStringLiteral("  lindaro");
    helCen.goTip = QStringLiteral(" Пуск / пауза");
    helCen.changeText = changeDots;
    helCen.howText = QStringLiteral("&Как ... ");
    helCen.framesText.clear();
    helCen.frameItems = FrameItems(view::HelCen, {QStringLiteral("&Гелиоцентрич. система"),
                                                  QStringLiteral("Г&еоцентрич. система"),
                                                  QStringLiteral("&Система центра масс"),
                                                  QStringLiteral("Ге&лио- и геоцентрич."),
                                                  QStringLiteral("Гео- и &центра масс")});

    ViewWindowProfile& helGeo = p.windows[view::HelGeo];
    // As in HelCen and GeoCen, the frames item has no text in the two-pane windows.
    helGeo.framesText.clear();
    helGeo.frameItems = FrameItems(view::HelGeo, {QStringLiteral("&Гелиоцентрич. система"),
                                                  QStringLiteral("Г&еоцентрич. система"),
                                                  QStringLiteral("&Система центра масс"),
                                                  QStringLiteral("Гелио- и &центра масс"),
                                                  QStringLiteral("Центра &масс и гео-")});

    ViewWindowProfile& geoCen = p.windows[view::GeoCen];
    geoCen.thickText = QStringLiteral("&жирные следы");
    geoCen.framesText.clear();
    geoCen.frameItems = FrameItems(view::GeoCen, {QStringLiteral("&Гелиоцентрич. система"),
                                                  QStringLiteral("Г&еоцентрич. система"),
                                                  QStringLiteral("Система &центра масс"),
                                                  QStringLiteral("Гелио- и центра &масс"),
                                                  QStringLiteral("Ге&лио- и геоцентрич.")});

    p.counterCaption = QStringLiteral("Время:");
    // The default topic; LindaroViewWindow::PhysicsHelpTopic answers with CurrentHelpContext
    // instead.
    p.physicsHelpTopic = lindaro::kPhysicsHelpTopic;
    // The magnified windows with their own captions.
    p.light.caption = QStringLiteral(" Геоцентрическая система");
    // Only the light window gets its own close text; the heavy one keeps the shared text.
    p.light.closeText = QStringLiteral("&Закрыть");
    p.light.contextMenuFromWindow = true;
    p.heavy.caption = QStringLiteral(" Гелиоцентрич. система");
    p.heavy.contextMenuFromWindow = true;
    // A single checked item, which LindaroViewWindow connects to TimeMarksFlag.
    p.timeMarksItem = TimeMarksItem::Toggle;
    // With this false, Erase draws the side window's orbit even while the run is paused, as the
    // run test checks.
    p.eraseOrbitsOnlyWhileRunning = false;
    return p;
}

}  // namespace

const ViewsProfile& LindaroViewsProfile() {
    // Initialised on the first call only; the returned reference lives until the program ends.
    static const ViewsProfile profile = MakeLindaroViewsProfile();
    return profile;
}

}  // namespace threebody

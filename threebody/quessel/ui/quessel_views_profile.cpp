/*
 * Assembles quessel's ViewsProfile from ThreeBodyViewsProfile. It replaces the entry of each of
 * the six views with quessel's menu texts, option order, frame-menu items, restart item name, one
 * of two limits and that view's step limits, then sets a few profile-wide switches.
 * QuesselViewsProfile builds the profile once and hands out the same object on every call.
 */
#include "threebody/quessel/ui/quessel_views_profile.h"

#include "threebody/quessel/model/quessel_sim.h"

namespace threebody {

namespace {

using O = OptionItem;

// Both orders hold the same seven items; only the Helio window uses kHelioOrder, which moves Oscul
// from fourth place to sixth, after Thick.
constexpr std::array<OptionItem, kOptionItemCount> kUsualOrder{O::Dark,   O::Stars, O::Head, O::Oscul,
                                                               O::Traces, O::Thick, O::Marks};
constexpr std::array<OptionItem, kOptionItemCount> kHelioOrder{O::Dark,  O::Stars, O::Head, O::Traces,
                                                               O::Thick, O::Oscul, O::Marks};

// Cen, HelCen and GeoCen take the smaller limit, Helio, Planet and HelGeo the larger; each window
// receives its limit as the last field but one.
constexpr std::int64_t kCentrePaneLimit = 2'000'000;
constexpr std::int64_t kStarFrameLimit = 2'000'000'000;

ViewsProfile MakeQuesselViewsProfile() {
    // Strings shared by several windows; a window that needs another spelling, accelerator or
    // spacing writes its own literal in place.
    const QString caption = QStringLiteral(" quessel");
    const QString goTip = QStringLiteral(" Пуск / пауза ");
    const QString frames = QStringLiteral("&Изменить системы ...");
    const QString marksDots = QStringLiteral("&Метки времени ...");
    const QString m6 = QStringLiteral("1/6 о&борота");
    const QString reverse = QStringLiteral("Обр&ащение скоростей");
    const QString changeDots = QStringLiteral("&Изменение шага ...");
    const QString change = QStringLiteral("&Изменение шага");
    const QString how = QStringLiteral("&Как ...");
    const QString examplesM = QStringLiteral("При&меры");

    ViewsProfile p = ThreeBodyViewsProfile();
    // Each window entry is filled by position, so a string put one place off lands on the wrong
    // menu item without any error.
    p.windows[view::Helio] = {
        caption, goTip, examplesM, kHelioOrder, marksDots, m6, reverse, change,
        {{"Mnu_Hel", QStringLiteral("Дополнит. &окно")}, {"Mnu_Geo", QStringLiteral("Доп. &вторую систему")}},
        frames,
        FrameItems(view::Helio, {QStringLiteral("&Система легкой звезды"), QStringLiteral("Система &центра масс"),
                                 QStringLiteral("Системы &обеих звезд"), QStringLiteral("&Тяжелой звезды и ц.м."),
                                 QStringLiteral("&Легкой звезды и ц.м.")}),
        how, "Menu_Reastart", kStarFrameLimit, quessel::kViewStepLimits[view::Helio]};
    p.windows[view::Planet] = {
        caption, goTip, examplesM, kUsualOrder, marksDots, m6, reverse, changeDots,
        {{"Mnu_Geo", QStringLiteral("Дополнит. &окно")}, {"Mnu_Hel", QStringLiteral("Доп. &система 2й звезды")}},
        frames,
        FrameItems(view::Planet, {QStringLiteral("&Система центра масс"), QStringLiteral("Система &тяжелой звезды"),
                                  QStringLiteral("Системы &обеих звезд"),
                                  QStringLiteral("Тяжелой &звезды и центра масс"),
                                  QStringLiteral("&Легкой звезды и центра масс")}),
        how, "Menu_Restart", kStarFrameLimit, quessel::kViewStepLimits[view::Planet]};
    // Cen passes its own examples and time-marks texts, which differ from the shared ones in their
    // accelerator and trailing dots.
    p.windows[view::Cen] = {
        caption, goTip, QStringLiteral("&Примеры"), kUsualOrder, QStringLiteral("&Метки времени"), m6, reverse,
        changeDots,
        {{"Mnu_Geo", QStringLiteral("Доп. &сист. легкой зв.")}, {"Mnu_Hel", QStringLiteral("Доп. сист. &тяж. звезды")}},
        frames,
        FrameItems(view::Cen, {QStringLiteral("&Система легкой звезды"), QStringLiteral("Система &тяжелой звезды"),
                               QStringLiteral("Системы &обеих звезд"), QStringLiteral("Тяжелой и &центра масс"),
                               QStringLiteral("&Легкой и центра масс")}),
        how, "Menu_Restart", kCentrePaneLimit, quessel::kViewStepLimits[view::Cen]};
    // HelCen, HelGeo and GeoCen pass empty auxiliary-window and frames entries, so they carry no
    // auxiliary-window items and no frames text.
    p.windows[view::HelCen] = {
        caption, QStringLiteral(" Пуск / пауза"), examplesM, kUsualOrder, marksDots, QStringLiteral("1/6 О&борота"),
        QStringLiteral("&Обращение скоростей"), changeDots, {}, {},
        FrameItems(view::HelCen, {QStringLiteral("Система &тяжелой звезды"), QStringLiteral("&Система легкой звезды"),
                                  QStringLiteral("Система &центра масс"), QStringLiteral("Системы &обеих звезд"),
                                  QStringLiteral("Центра масс и &легкой звезды")}),
        QStringLiteral("&Как ... "), "Menu_Restart", kCentrePaneLimit, quessel::kViewStepLimits[view::HelCen]};
    p.windows[view::HelGeo] = {
        caption, goTip, examplesM, kUsualOrder, marksDots, m6, QStringLiteral("&Обращение скоростей"), change, {}, {},
        FrameItems(view::HelGeo, {QStringLiteral("&Система тяжелой звезды"), QStringLiteral("Система &легкой звезды"),
                                  QStringLiteral("Система &центра масс"), QStringLiteral("&Тяжелой звезды и ц.м."),
                                  QStringLiteral("Легкой &звезды и ц.м.")}),
        how, "Menu_Restart", kStarFrameLimit, quessel::kViewStepLimits[view::HelGeo]};
    p.windows[view::GeoCen] = {
        caption, goTip, examplesM, kUsualOrder, marksDots, m6, QStringLiteral("&Обращение скоростей"), change, {}, {},
        FrameItems(view::GeoCen, {QStringLiteral("&Система тяжелой звезды"), QStringLiteral("Система &легкой звезды"),
                                  QStringLiteral("Система &центра масс"), QStringLiteral("&Тяжелой звезды и ц.м."),
                                  QStringLiteral("Системы &обеих звезд")}),
        how, "Menu_Restart", kCentrePaneLimit, quessel::kViewStepLimits[view::GeoCen]};
    // These switches are set only after all six assignments, because assigning a braced list
    // replaces a whole window entry and would reset anything set on it earlier.
    p.windows[view::Helio].viewStartStopsUnlessChanged = true;
    p.windows[view::Cen].zoomRedrawsAuxWindows = true;
    p.counterCaption = QStringLiteral("Циклы:");
    p.physicsHelpTopic = 88;
    p.timeMarksItem = TimeMarksItem::PerRevolutionSubmenu;
    p.eraseOrbitsOnlyWhileRunning = true;
    return p;
}

}  // namespace

const ViewsProfile& QuesselViewsProfile() {
    // The static is built on the first call; every later call returns the same object, so callers
    // may keep the reference.
    static const ViewsProfile profile = MakeQuesselViewsProfile();
    return profile;
}

}  // namespace threebody

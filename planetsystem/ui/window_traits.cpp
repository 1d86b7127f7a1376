/*
 * Holds the fixed description of the six view windows in one table and a lookup from a frame code
 * to its entry. Each entry bundles the window name, frame code, caption, pane count, the traits of
 * up to two pictures, the twin settings, the merge rule, the collision texts, the menu captions
 * and the picture font. Single-pane windows reuse shared pane constants and leave their second
 * pane default-constructed. Twin windows spell out both panes inline, together with their twin
 * kind, the pane zoomed first and whether the second pane takes the star disc.
 */
#include "planetsystem/ui/window_traits.h"

namespace planetsystem {

namespace {

// The fields run in this order: frame, sizes, picture name, orbit limit, orbits only up to scale
// 1000, star start mark, scale is view scale. The Helio and Center panes differ only in frame,
// picture name and the scale-1000 flag. The Geo pane uses an orbit limit of 0.
constexpr PaneTraits kHelioSingle{Frame::Helio, SizesView, "Picture_Helio", 40, false, true, true};
constexpr PaneTraits kCenterSingle{Frame::Center, SizesView, "Picture_Center", 40, true, true, true};
constexpr PaneTraits kGeoSingle{Frame::Geo, SizesView, "Picture_Geo", 0, false, true, true};

// The heliocentric window's merge texts are defined once here. Its planetOne text is null, like
// the centre-of-mass window's, while the entries with a geocentric picture supply one.
constexpr MergeTexts kHelioTexts{
    "Произошло столкновение планет ... (осталось ",
    "Произошло столкновение планет ... (осталась одна планета)",
    "Одна из планет столкнулась со звездой ... (осталось ",
    "Одна из планет столкнулась со звездой ... (осталась одна планета)",
    "Все планеты столкнулись со звездой ...",
    nullptr};

}  // namespace

const std::array<WindowTraits, 6>& AllWindowTraits() {
    // Twin entries read as follows. zoomFirst is 1 only for HelCen, so its Center pane zooms
    // first. secondTakesStarDisc is set for HelCen and HelGeo. activationEnablesGo is set for Geo,
    // HelGeo and CenGeo. In the menu texts a null caption removes the item, so HelGeo has no
    // sounds item and CenGeo no print item. Each frames array names the other five windows, and an
    // entry with a null name and the text "-" is the separator.
    static const std::array<WindowTraits, 6> all = {{
        {"Form_Helio", frame::Helio, " morvane (гелиоцентрическая система отсчета)", 1, {kHelioSingle, {}},
         std::nullopt, 0, false, false,
         {TakeOver::WhenNotHeavier, SizesView, false, true, false},
         kHelioTexts,
         {"&Печать", "Пр&имеры", "&Траектории", "&Жирные линии", "&Оскулирующие орбиты", "&Метки времени ...",
          "&Звуки", "Обращение &времени", "У&величить", "Помощь по &физике", "&О программе",
          {{{"Mnu_Center", "&Центр масс"}, {"Mnu_Geo", "&Геоцентрическая"}, {nullptr, "-"},
            {"Mnu_HelGeo", "Гелио- и гео- &системы"}, {"Mnu_HelCen", "Гелио- и центр &масс"},
            {"Mnu_CenGeo", "Центр масс и ге&о-"}}}},
         "MS Sans Serif"},
        {"Form_Center", frame::Center, " morvane (система отсчета центра масс)", 1, {kCenterSingle, {}},
         std::nullopt, 0, false, false,
         {TakeOver::WhenLighter, SizesView, false, false, false},
         {"Произошло столкновение планет ... (осталось ",
          "Произошло столкновение планет ... (осталась одна планета)",
          "Планета столкнулась со звездой ... (осталось ",
          "Планета столкнулась со звездой ... (осталась одна планета)",
          "Все планеты столкнулись со звездой ...", nullptr},
         {"&Печать ...", "Пр&имеры", "&Траектори", "&Жирные кривые", "&Оскул. орбиты", "&Метки времени ...",
          "&Звуки", "Обращение &времени", "У&величить", "Помощь по &физике", "&О программе",
          {{{"Mnu_Helio", "&Гелиоцентрическая"}, {"Mnu_Geo", "Г&еоцентрическая"}, {nullptr, "-"},
            {"Mnu_HelCen", "Гелио- и &центр масс"}, {"Mnu_HelGeo", "Гелио- и ге&о-"},
            {"Mnu_CenGeo", "Цен&тр масс и гео-"}}}},
         "Microsoft Sans Serif"},
        {"Form_HelCen", frame::HelCen, " morvane (в гелиоцентрич. сист. отсчета и системе центра масс)", 2,
         {PaneTraits{Frame::Helio, SizesHelioPane, "Picture_Helio", 20, false, true, true},
          PaneTraits{Frame::Center, SizesView, "Picture_Center", 20, false, true, false}},
         TwinKind::HelCen, 1, true, false,
         {TakeOver::PlanetWhenLighter, SizesView | SizesHelioPane, false, false, false},
         {"Произошло столкновение планет ... (осталось ",
          "Произошло столкновение планет ... (осталась одна планета)",
          "Планета столкнулась с звездой ... (осталось ",
          "Планета столкнулась с звездой ... (осталась одна планета)",
          "Все планеты столкнулись с звездой ...", nullptr},
         {"&Печать ...", "При&меры", "&Траектории", "&Жирные кривые", "&Оскул. орбиты", "&Метки времени",
          "&Звуки", "Обращение &времени", "У&величить", "Помощь по &физике", "О &программе ",
          {{{"Mnu_Helio", "&Гелиоцентрическая"}, {"Mnu_Center", "&Система центра масс"},
            {"Mnu_Geo", "Ге&оцентрич. система"}, {nullptr, "-"}, {"Mnu_HelGeo", "Ге&лио- и Гео- системы"},
            {"Mnu_CenGeo", "&Центр масс и  гео- системы"}}}},
         "Microsoft Sans Serif"},
        {"Form_Geo", frame::Geo, "morvane (в геоцентрич. системе отсчета)", 1, {kGeoSingle, {}}, std::nullopt, 0,
         false, true,
         {TakeOver::WhenNotHeavier, SizesView, true, false, true},
         {"Произошло столкновение двух планет ... (осталось ",
          "Произошло столкновение планет ... (осталась одна планета)",
          "Планета столкнулась со звездой ... (осталось ",
          "Планета столкнулась со звездой ... (осталась одна планета)",
          "Все планеты столкнулись со звездой ...", "Планета столкнулась со звездой ... "},
         {"&Печать", "Пр&имеры", "&Траектории", "&Жирные кривые", "&Оскул. орбиты", "&Метки времени ...",
          "&Звуки", "О&бращение времени", "У&величить", "Помощь по &физике", "&О программе",
          {{{"Mnu_Helio", "&Гелиоцентрическая"}, {"Mnu_Center", "&Центр масс"}, {nullptr, "-"},
            {"Mnu_HelGeo", "Гелио- и гео &системы"}, {"Mnu_HelCen", "Гелио - и центр &масс"},
            {"Mnu_CenGeo", "Центр масс и г&ео-"}}}},
         "Microsoft Sans Serif"},
        {"Form_HelGeo", frame::HelGeo, " morvane (в гелио- и геоцентрической системах отсчета)", 2,
         {PaneTraits{Frame::Helio, SizesHelioPane, "Picture_Helio", 10, false, true, false},
          PaneTraits{Frame::Geo, SizesGeoPane, "Picture_Geo", 0, false, false, false}},
         TwinKind::HelGeo, 0, true, true,
         {TakeOver::WhenNotHeavier, SizesHelioPane | SizesGeoPane, false, false, true},
         {"Произошло столкновение двух планет ... (осталось ",
          "Произошло столкновение планет ... (осталась одна планета)",
          "Планета столкнулась со звездой ... (осталось ",
          "Планета столкнулась со звездой ... (осталась одна планета)",
          "Все планеты столкнулись со звездой ...", "Планета столкнулась со звездой ... "},
         {"&Печать ...", "При&меры", "&Траектории", "&Жирные кривые", "&Оскул. орбиты", "&Метки времени",
          nullptr, "Обращение &времени", "У&величить", "&Помощь по физике", "&О программе",
          {{{"Mnu_Helio", "&Гелиоцентрическая"}, {"Mnu_Center", "&Система центра масс"},
            {"Mnu_Geo", "Г&еоцентрическая"}, {nullptr, "-"}, {"Mnu_HelCen", "Гелио- и центр &масс"},
            {"Mnu_CenGeo", "&Центр масс и гео-"}}}},
         "Microsoft Sans Serif"},
        {"Form_CenGeo", frame::CenGeo, " morvane (в системе отсчета центра масс и геоцентрической)", 2,
         {PaneTraits{Frame::Center, SizesView, "Picture_Center", 20, false, true, false},
          PaneTraits{Frame::Geo, SizesGeoPane, "Picture_Geo", 0, false, true, false}},
         TwinKind::CenGeo, 0, false, true,
         {TakeOver::WhenNotHeavier, SizesView | SizesGeoPane, false, false, true},
         {"Произошло столкновение планет ... (осталось ",
          "Произошло столкновение планет ... (осталась одна планета)",
          "Планета столкнулась с звездой ... (осталось ",
          "Планета столкнулась с звездой ... (осталась одна планета)",
          "Все планеты столкнулись с звездой ...", "The earth crashed against the sun ... "},
         {nullptr, "При&меры", "&Траектории", "&Жирные кривые", "&Оскул. орбиты", "&Метки времени", "З&вуки",
          "Обращение &времени", "&Увеличить", "&Помощь по физике", "&О программе",
          {{{"Mnu_Helio", "&Гелиоцентрическая"}, {"Mnu_Center", "система &центра масс"},
            {"Mnu_Geo", "Г&еоцентрическая"}, {nullptr, "-"}, {"Mnu_HelCen", "Ге&лио- и центра масс"},
            {"Mnu_HelGeo", "Гелио- и гео- с&истемы"}}}},
         "Microsoft Sans Serif"},
    }};
    // The function-local static is built on the first call and lives until exit, so references and
    // pointers into it stay valid.
    return all;
}

// Scans the six entries in table order and returns the first whose frameMode matches. For a code
// that no window has it returns null, so callers must check the result.
const WindowTraits* TraitsOfFrameMode(std::int16_t frameMode) {
    for (const WindowTraits& traits : AllWindowTraits())
        if (traits.frameMode == frameMode) return &traits;
    return nullptr;
}

}  // namespace planetsystem

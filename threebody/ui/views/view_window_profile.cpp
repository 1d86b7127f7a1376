#include "threebody/ui/views/view_window_profile.h"

#include <cstring>

namespace threebody {

ViewsProfile ThreeBodyViewsProfile() {
    ViewsProfile p{};
    p.howToHelpTopic = 100;
    p.light = {"Form_Geo", "Pic_Geo", QString(), 8148, 4536, 3852, 3756, 0.65, 0.5, QStringLiteral("&Закр.")};
    p.heavy = {"Form_Hel", "Pic_Hel", QString(), 8160, 516, 4008, 3972, 0.65, 0.05, QStringLiteral("&Закр.")};
    return p;
}

std::vector<MenuEntry> FrameItems(int viewIndex, const std::array<QString, 5>& texts) {
    static constexpr std::array<std::array<const char*, 5>, view::Count> kItemNames{{
        {"Mnu_Planeto", "Mnu_Center", "Mnu_HelioGeo", "Mnu_HelioCenter", "Mnu_CenterGeo"},  // Form_Helio
        {"Mnu_Center", "Mnu_Helio", "Mnu_HelioGeo", "Mnu_HelioCenter", "Mnu_CenterGeo"},    // Form_Planet
        {"Mnu_Planeto", "Mnu_Helio", "Mnu_HelioGeo", "Mnu_HelioCenter", "Mnu_CenterGeo"},   // Form_Cen
        {"Mnu_Helio", "Mnu_Planeto", "Mnu_Center", "Mnu_HelioGeo", "Mnu_CenterGeo"},        // Form_HelCen
        {"Mnu_Helio", "Mnu_Planeto", "Mnu_Center", "Mnu_HelioCenter", "Mnu_CenterGeo"},     // Form_HelGeo
        {"Mnu_Helio", "Mnu_Planeto", "Mnu_Center", "Mnu_HelioCenter", "Mnu_HelioGeo"},      // Form_GeoCen
    }};
    const std::size_t singleFrames = view::IsSingleFrame(viewIndex) ? 2 : 3;
    const auto& names = kItemNames.at(static_cast<std::size_t>(viewIndex));
    std::vector<MenuEntry> items;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == singleFrames) items.push_back({});
        items.push_back({names[i], texts[i]});
    }
    return items;
}

int ViewOfMenuItem(const char* name) {
    struct Target {
        const char* item;
        int view;
    };
    static constexpr Target kTargets[] = {
        {"Mnu_Helio", view::Helio},         {"Mnu_Planeto", view::Planet},  {"Mnu_Center", view::Cen},
        {"Mnu_HelioCenter", view::HelCen},  {"Mnu_HelioGeo", view::HelGeo}, {"Mnu_CenterGeo", view::GeoCen},
    };
    if (!name) return -1;
    for (const Target& t : kTargets) {
        if (std::strcmp(t.item, name) == 0) return t.view;
    }
    return -1;
}

}  // namespace threebody

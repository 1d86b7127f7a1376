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

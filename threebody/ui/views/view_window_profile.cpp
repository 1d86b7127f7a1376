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

namespace {

// The View-menu item that opens each view, by ViewIndex.
constexpr std::array<const char*, view::Count> kViewItems{"Mnu_Helio",       "Mnu_Planeto",  "Mnu_Center",
                                                          "Mnu_HelioCenter", "Mnu_HelioGeo", "Mnu_CenterGeo"};

}  // namespace

std::vector<MenuEntry> FrameItems(int viewIndex, const std::array<QString, 5>& texts) {
    // The other views in each window's order: the single frames, then the two-pane views.
    static constexpr std::array<std::array<int, 5>, view::Count> kOtherViews{{
        {view::Planet, view::Cen, view::HelGeo, view::HelCen, view::GeoCen},    // Form_Helio
        {view::Cen, view::Helio, view::HelGeo, view::HelCen, view::GeoCen},     // Form_Planet
        {view::Planet, view::Helio, view::HelGeo, view::HelCen, view::GeoCen},  // Form_Cen
        {view::Helio, view::Planet, view::Cen, view::HelGeo, view::GeoCen},     // Form_HelCen
        {view::Helio, view::Planet, view::Cen, view::HelCen, view::GeoCen},     // Form_HelGeo
        {view::Helio, view::Planet, view::Cen, view::HelCen, view::HelGeo},     // Form_GeoCen
    }};
    const auto& views = kOtherViews.at(static_cast<std::size_t>(viewIndex));
    std::vector<MenuEntry> items;
    for (std::size_t i = 0; i < views.size(); ++i) {
        // A separator between the single frames and the two-pane views.
        if (i > 0 && view::IsSingleFrame(views[i - 1]) && !view::IsSingleFrame(views[i])) items.push_back({});
        items.push_back({kViewItems[static_cast<std::size_t>(views[i])], texts[i]});
    }
    return items;
}

int ViewOfMenuItem(const char* name) {
    if (!name) return -1;
    for (int v = 0; v < view::Count; ++v) {
        if (std::strcmp(kViewItems[static_cast<std::size_t>(v)], name) == 0) return v;
    }
    return -1;
}

}  // namespace threebody

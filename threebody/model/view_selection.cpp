/*
 * Translates between the view and origin flags and the codes an example stores (Encode, Decode),
 * and between ViewFlags and the panel's three frame check boxes (FrameChecksFromViews reads them,
 * ApplyFrameChecks writes one view back). All work in place on the ThreeBodyState and share its
 * Print.NoViewFlag.
 */
#include "threebody/model/view_selection.h"

#include <array>

namespace threebody {

void EncodeViewSelection(ThreeBodyState& s) {
    // Each set flag overwrites the one before, so with several set centre beats heavy beats light.
    if (IsSet(s.OriginLightFlag)) s.OriginIndex = origin::Light;
    if (IsSet(s.OriginHeavyFlag)) s.OriginIndex = origin::Heavy;
    if (IsSet(s.OriginCentreFlag)) s.OriginIndex = origin::Centre;
    // Bit 0 is the light window, bit 1 the heavy one: both set gives 1 + 2 = 3.
    s.AuxWindowCode = static_cast<std::int16_t>((IsSet(s.LightAuxFlag) ? 1 : 0) +
                                                (IsSet(s.HeavyAuxFlag) ? 2 : 0));
    for (int i = 0; i < view::Count; ++i) {
        if (IsSet(s.ViewFlags[i])) s.ViewIndex = static_cast<std::int16_t>(i);
    }
}

void DecodeViewSelection(ThreeBodyState& s) {
    for (int i = 0; i < view::Count; ++i) s.ViewFlags[i] = AsFlag(i == s.ViewIndex);
    // An out-of-range ViewIndex clears every view flag but leaves NoViewFlag as it was.
    if (s.ViewIndex >= 0 && s.ViewIndex < view::Count) s.Print.NoViewFlag = false;
    s.OriginLightFlag = AsFlag(s.OriginIndex == origin::Light);
    s.OriginHeavyFlag = AsFlag(s.OriginIndex == origin::Heavy);
    s.OriginCentreFlag = AsFlag(s.OriginIndex == origin::Centre);
    if (s.AuxWindowCode >= 0 && s.AuxWindowCode <= 3) {
        s.LightAuxFlag = AsFlag((s.AuxWindowCode & 1) != 0);
        s.HeavyAuxFlag = AsFlag((s.AuxWindowCode & 2) != 0);
    }
}

void FlagNoViewSelected(ThreeBodyState& s) {
    for (Flag f : s.ViewFlags) {
        if (IsSet(f)) return;
    }
    s.Print.NoViewFlag = true;
}

FrameChecks FrameChecksFromViews(const ThreeBodyState& s) {
    const auto on = [&](int v) { return IsSet(s.ViewFlags[v]); };
    // NoViewFlag counts only while no view flag is set.
    const bool noView = s.Print.NoViewFlag && !FirstSelectedView(s).has_value();
    return {on(view::Helio) || on(view::HelCen) || on(view::HelGeo) || noView,
            on(view::Planet) || on(view::HelGeo) || on(view::GeoCen),
            on(view::Cen) || on(view::HelCen) || on(view::GeoCen)};
}

FrameChoice ApplyFrameChecks(ThreeBodyState& s, FrameChecks checks) {
    const int count = (checks.Helio ? 1 : 0) + (checks.Geo ? 1 : 0) + (checks.Center ? 1 : 0);
    if (count == 3) return FrameChoice::TooMany;
    if (count == 0) return FrameChoice::NoneChosen;
    int selected = view::Helio;
    if (count == 1) {
        selected = checks.Helio ? view::Helio : checks.Geo ? view::Planet : view::Cen;
    } else {
        // Two boxes: the one left unchecked picks the pair, e.g. Helio and Center checked, Geo
        // not, gives HelCen.
        selected = !checks.Center ? view::HelGeo : !checks.Geo ? view::HelCen : view::GeoCen;
    }
    for (int i = 0; i < view::Count; ++i) s.ViewFlags[i] = AsFlag(i == selected);
    s.Print.NoViewFlag = false;
    return FrameChoice::Accepted;
}

std::optional<int> FirstSelectedView(const ThreeBodyState& s) {
    // This order differs from the codes' own order: centre of mass comes before the light star.
    constexpr std::array<int, view::Count> order = {view::Helio,  view::Cen,    view::Planet,
                                                    view::HelCen, view::HelGeo, view::GeoCen};
    for (int v : order) {
        if (IsSet(s.ViewFlags[v])) return v;
    }
    return std::nullopt;
}

}  // namespace threebody

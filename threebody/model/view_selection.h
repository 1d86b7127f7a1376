#pragma once
// Which main window and which origin are selected, as flags and as the codes an example
// stores, and the frame check boxes of the parameter panel that choose the window.

#include <optional>

#include "threebody/model/three_body_state.h"

namespace threebody {

// Flags to codes: OriginIndex from the origin flags (light 0, heavy 1, centre 2; the last set
// flag in this order wins), AuxWindowCode 0 none, 1 LightAuxFlag alone, 2 HeavyAuxFlag alone,
// 3 both, ViewIndex the position of the last set member of ViewFlags. With no origin flag or
// no view flag set, the old OriginIndex or ViewIndex stays.
void EncodeViewSelection(ThreeBodyState& s);

// Codes to flags: ViewFlags holds only the member ViewIndex (none outside 0..5), the origin
// flags only the one of OriginIndex (none outside 0..2); LightAuxFlag and HeavyAuxFlag follow
// AuxWindowCode 0..3 and stay as they were for any other code. A view selected this way ends
// the no-view state a finished print figure left.
void DecodeViewSelection(ThreeBodyState& s);

// Sets NoViewFlag when none of the six ViewFlags is set; it never clears it.
void FlagNoViewSelected(ThreeBodyState& s);

// The panel's three frame check boxes.
struct FrameChecks {
    bool Helio = false;   // heavy-star frame
    bool Geo = false;     // light-star frame
    bool Center = false;  // centre of mass
    friend bool operator==(const FrameChecks&, const FrameChecks&) = default;
};

// The check boxes that show ViewFlags: each box is checked when a selected view shows its
// frame; while no view is selected, NoViewFlag counts as the heavy-star frame.
FrameChecks FrameChecksFromViews(const ThreeBodyState& s);

enum class FrameChoice { Accepted, TooMany, NoneChosen };

// One or two checked frames select the matching view alone in ViewFlags (Accepted). Three or
// none leave ViewFlags as they were; the panel then tells the user and opens the previous view.
// An accepted choice clears NoViewFlag: the no-view state of a finished print figure ends
// with the user's next choice of frames.
FrameChoice ApplyFrameChecks(ThreeBodyState& s, FrameChecks checks);

// The view the accept opens: the first set member of ViewFlags in the order heavy star, centre
// of mass, light star, heavy + centre, heavy + light, light + centre; none when none is set.
std::optional<int> FirstSelectedView(const ThreeBodyState& s);

}  // namespace threebody

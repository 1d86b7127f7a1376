#pragma once
// What lindaro's view windows say and where their handlers differ from quessel's: captions, the
// counter's caption "Время:" (years), the Options menu with its plain time marks item, the View
// menus, the restart limit of 2,000,000,000 ticks in every window, the step items, the side
// windows' first captions and close items.

#include "threebody/ui/views/view_window_profile.h"

namespace threebody {

const ViewsProfile& LindaroViewsProfile();

}  // namespace threebody

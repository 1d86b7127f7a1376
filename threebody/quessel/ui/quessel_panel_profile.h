#pragma once
// What quessel's parameter panel says and allows: the framework's panel with the two stars and
// the planet.

#include "threebody/ui/settings_panel_profile.h"

namespace threebody {

const SettingsPanelProfile& QuesselPanelProfile();

}  // namespace threebody

#pragma once
// The texts of quessel's six windows, their help topics and its magnified windows: the
// framework's views with the two stars and the planet.

#include "threebody/ui/views/view_window_profile.h"

namespace threebody {

const ViewsProfile& QuesselViewsProfile();

}  // namespace threebody

#pragma once
// A started hodograph program on a test context.

#include "common/testing/speed_window_fixture.h"
#include "common/ui/picture_box.h"
#include "twobody/fiskell/ui/hodograph_program.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace fiskell {

using HodographWindowTest = tessmoor::testing::SpeedWindowTest<HodographProgram>;

}  // namespace fiskell

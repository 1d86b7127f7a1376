#pragma once
// A started first-law program on a test context.

#include "common/testing/speed_window_fixture.h"
#include "common/ui/picture_box.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace druvane {

class OrbitShapeWindowTest : public tessmoor::testing::SpeedWindowTest<OrbitShapeProgram> {
protected:
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window().kit().timer().tick();
    }
};

}  // namespace druvane

#pragma once
// The two programs on the speed-box window, side by side for the tests they share: each started
// on a test context, with what its Go is, its right picture, its menu items under the shared
// window checks, and its print dialog shown on a PDF printer.

#include "twobody/druvane/ui/tests/orbit_shape_test_support.h"
#include "twobody/fiskell/ui/tests/hodograph_test_support.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace twobody::testing {

// The names typed tests give each program.
struct ProgramName {
    template <class Traits>
    static std::string GetName(int) {
        return Traits::name;
    }
};

template <class Traits>
class SpeedBoxTest : public tessmoor::testing::SpeedWindowTest<typename Traits::Program> {};

}  // namespace twobody::testing

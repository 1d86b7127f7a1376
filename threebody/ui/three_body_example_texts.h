#pragma once
// The texts of the example manager that the programs on the three-body model word alike and
// otherwise than the manager's defaults. Each program states the rest of its own over these.

#include "common/ui/example_manager.h"

namespace threebody {

tessmoor::ExampleManagerTexts ThreeBodyExampleManagerTexts();

}  // namespace threebody

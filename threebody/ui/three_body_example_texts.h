#pragma once
// The texts of the example manager that the programs on the three-body model share. Each
// program states the rest, the texts its own description words differently, over these.

#include "common/ui/example_manager.h"

namespace threebody {

tessmoor::ExampleManagerTexts ThreeBodyExampleManagerTexts();

}  // namespace threebody

#pragma once
// lindaro's side of the example manager: its set files, record
// (threebody/lindaro/model/lindaro_example.h), place and texts for the three-body examples host
// (threebody/ui/three_body_examples_host.h).

#include "common/ui/example_manager.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/ui/three_body_examples_host.h"

namespace threebody {

// lindaro::ApplyExampleRecord into `sim` and lindaro::CreateExampleRecord of its settings.
ExampleRecordOps LindaroExampleRecordOps(LindaroSim& sim);

// The manager's configuration for lindaro: magic "$2", its record, "lindaro1.dat",
// "lindaro2.dat", "lindaro3.dat", its place and its texts; closing it with unsaved changes asks
// and keeps it on screen.
tessmoor::ExampleManagerConfig LindaroExampleManagerConfig();

}  // namespace threebody

#pragma once
// quessel's side of the example manager: its set files and record
// (threebody/quessel/model/quessel_example.h) for the three-body examples host
// (threebody/ui/three_body_examples_host.h).

#include "common/ui/example_manager.h"
#include "threebody/model/three_body_sim.h"
#include "threebody/ui/three_body_examples_host.h"

namespace threebody {

// quessel::ApplyExampleRecord into `sim` and quessel::CreateExampleRecord of its state.
ExampleRecordOps QuesselExampleRecordOps(ThreeBodySim& sim);

// The manager's configuration for quessel: magic "$22", its record, "quessa1.dat",
// "quessa2.dat", "quessa3.dat" and the manager's own texts.
tessmoor::ExampleManagerConfig QuesselExampleManagerConfig();

}  // namespace threebody

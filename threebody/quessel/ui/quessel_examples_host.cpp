#include "threebody/quessel/ui/quessel_examples_host.h"

#include "threebody/quessel/model/quessel_example.h"

namespace threebody {

ExampleRecordOps QuesselExampleRecordOps(ThreeBodySim& sim) {
    return RecordOpsOf<quessel::ExampleRecord>(
        [&sim](const quessel::ExampleRecord& record) { return quessel::ApplyExampleRecord(sim, record); },
        [&sim] { return quessel::CreateExampleRecord(sim.state()); });
}

tessmoor::ExampleManagerConfig QuesselExampleManagerConfig() {
    return SetFilesConfig(quessel::ExampleFormat(), quessel::kBasicSetFile, quessel::kExtendedSetFile,
                          quessel::kCustomSetFile);
}

}  // namespace threebody

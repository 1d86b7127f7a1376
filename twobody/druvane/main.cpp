// druvane: Kepler's first law, the shape of an orbit and the distances to its foci.

#include "common/ui/program_main.h"
#include "twobody/druvane/ui/orbit_shape_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<druvane::OrbitShapeProgram>(argc, argv); }

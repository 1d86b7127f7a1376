// calmoth: Kepler's second law, equal areas in equal times.

#include "common/ui/program_main.h"
#include "twobody/calmoth/ui/area_law_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<calmoth::AreaLawProgram>(argc, argv); }

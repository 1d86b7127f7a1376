// fiskell: the velocity hodograph of a Kepler orbit.

#include "common/ui/program_main.h"
#include "twobody/fiskell/ui/hodograph_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<fiskell::HodographProgram>(argc, argv); }

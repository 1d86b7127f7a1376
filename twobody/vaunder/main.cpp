// vaunder: orbit precession about a deformed planet.

#include "common/ui/program_main.h"
#include "twobody/vaunder/ui/precession_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<vaunder::PrecessionProgram>(argc, argv); }

// pellizo: a ship that leaves a space station and changes its orbit by velocity impulses.

#include "common/ui/program_main.h"
#include "maneuvers/ui/maneuver_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<maneuvers::ManeuverProgram>(argc, argv); }

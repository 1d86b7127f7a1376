// varnok: ballistic launches from a planet with an atmosphere.

#include "ballistics/ui/varnok_program.h"
#include "common/ui/program_main.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<ballistics::VarnokProgram>(argc, argv); }

// lindaro: a star, a planet that circles it and a massless satellite.

#include "common/ui/program_main.h"
#include "threebody/lindaro/ui/lindaro_program.h"

int main(int argc, char* argv[]) {
    return tessmoor::runProgram<threebody::LindaroProgram>(argc, argv, threebody::LindaroViewsFactory());
}

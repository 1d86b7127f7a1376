// quessel: a binary star with a massless planet.

#include "common/ui/program_main.h"
#include "threebody/quessel/ui/quessel_program.h"

int main(int argc, char* argv[]) {
    return tessmoor::runProgram<threebody::QuesselProgram>(argc, argv, threebody::QuesselViews());
}

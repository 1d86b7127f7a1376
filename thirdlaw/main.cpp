// sarnith: Kepler's third law, one orbit beside a reference circular orbit.

#include "common/ui/program_main.h"
#include "thirdlaw/ui/period_law_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<thirdlaw::PeriodLawProgram>(argc, argv); }

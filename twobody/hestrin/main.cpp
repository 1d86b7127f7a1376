// hestrin: a binary star, two stars about a centre of mass that may drift.

#include "common/ui/program_main.h"
#include "twobody/hestrin/ui/hestrin_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<hestrin::HestrinProgram>(argc, argv); }

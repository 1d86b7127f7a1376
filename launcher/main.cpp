// zentaro: the package's title window, from which every program starts.

#include "common/ui/program_main.h"
#include "launcher/ui/launcher_program.h"

int main(int argc, char* argv[]) { return tessmoor::runProgram<zentaro::LauncherProgram>(argc, argv); }

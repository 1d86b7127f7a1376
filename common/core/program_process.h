#pragma once
// What every program's process sets before anything else (openProgramApplication in
// common/ui/program_application.h calls it first, for every program and live timing tool).

#include <signal.h>

namespace tessmoor {

// A file that grows past the limit a login sets on file size (`ulimit -f`) is then a write that
// fails with EFBIG, told as a full disk is told (the rows written so far kept, the old example
// set kept), instead of the signal that would end the program at once and lose what the teacher
// was saving.
inline void prepareProgramProcess() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tessmoor

/*
 * Runs varnok's start-up: the window loads and shows, then an optional command-line example is
 * applied.
 */
#include "ballistics/ui/varnok_program.h"

#include "ballistics/ui/varnok_examples.h"
#include "common/ui/app_context.h"
#include "common/ui/command_line.h"

namespace ballistics {

void VarnokProgram::Main(const tessmoor::ScreenTwips& screen) {
    LoadAndShow(screen);
    const int example = tessmoor::commandLineExampleNumber(context().arguments(), tessmoor::FractionalExample::rounded);
    // Only a positive number starts an example. The window is marked as started with one before
    // the manager applies it.
    if (example > 0) {
        window().SetStartedWithExample(true);
        window().examples().manager().startFromCommandLine(QString::number(example));
    }
}

}  // namespace ballistics

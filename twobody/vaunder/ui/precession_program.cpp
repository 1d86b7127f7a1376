/*
 * Owns the main window, built over the program's shared record and random source. Main loads and
 * shows the window at the screen size, applies any example the command-line arguments name, then
 * restarts the run.
 */
#include "twobody/vaunder/ui/precession_program.h"

#include "common/ui/app_context.h"

namespace vaunder {

PrecessionProgram::PrecessionProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), window_(std::make_unique<PrecessionWindow>(ctx, shared_, random_)) {}

PrecessionProgram::~PrecessionProgram() = default;

void PrecessionProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
    const QStringList arguments = ctx_.arguments();
    if (!arguments.isEmpty()) {
        // The arguments are joined with single spaces before the lookup.
        if (const PrecessionExample* example = ExampleForCommandLine(arguments.join(QLatin1Char(' ')).toStdString()))
            window_->ChooseExample(*example);
    }
    window_->Restart();
}

}  // namespace vaunder

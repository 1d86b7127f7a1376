/*
 * Starts the hodograph program. The constructor makes its one window over the shared state. Main
 * loads and shows that window, then lets the first command-line argument choose the kind of
 * motion.
 */
#include "twobody/fiskell/ui/hodograph_program.h"

#include "common/ui/app_context.h"
#include "twobody/fiskell/model/hodograph_modes.h"

namespace fiskell {

HodographProgram::HodographProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), window_(std::make_unique<HodographWindow>(ctx, shared_)) {}

HodographProgram::~HodographProgram() = default;

void HodographProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
    const QStringList arguments = ctx_.arguments();
    if (arguments.isEmpty()) return;
    // An argument that names no mode leaves the ellipse that Load chose.
    if (const std::optional<HodographMode> mode = ModeForCommandLine(arguments.first().toStdString()))
        window_->ChooseMode(*mode);
}

}  // namespace fiskell

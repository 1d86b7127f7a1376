/*
 * Owns the program's shared state and its window. Main loads and shows the window, then lets a
 * first command-line argument choose the starting shape.
 */
#include "twobody/druvane/ui/orbit_shape_program.h"

#include "common/ui/app_context.h"
#include "twobody/druvane/model/orbit_shape_modes.h"

namespace druvane {

OrbitShapeProgram::OrbitShapeProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), window_(std::make_unique<OrbitShapeWindow>(ctx, shared_)) {}

OrbitShapeProgram::~OrbitShapeProgram() = default;

void OrbitShapeProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
    const QStringList arguments = ctx_.arguments();
    // With no arguments, the ellipse set by Load stays chosen.
    if (arguments.isEmpty()) return;
    // An argument that ShapeForCommandLine does not accept is ignored.
    if (const std::optional<OrbitMode> shape = ShapeForCommandLine(arguments.first().toStdString()))
        window_->ChooseShape(*shape);
}

}  // namespace druvane

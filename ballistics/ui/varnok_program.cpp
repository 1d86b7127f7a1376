#include "ballistics/ui/varnok_program.h"

namespace ballistics {

VarnokProgram::VarnokProgram(tessmoor::AppContext& ctx) : window_(std::make_unique<BallisticWindow>(ctx, model_)) {}

VarnokProgram::~VarnokProgram() = default;

void VarnokProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
}

}  // namespace ballistics

/*
 * Builds the program's one area-law window from the application context; Main loads it for the
 * given screen and then shows it.
 */
#include "twobody/calmoth/ui/area_law_program.h"

namespace calmoth {

AreaLawProgram::AreaLawProgram(tessmoor::AppContext& ctx) : window_(std::make_unique<AreaLawWindow>(ctx)) {}

AreaLawProgram::~AreaLawProgram() = default;

void AreaLawProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
}

}  // namespace calmoth

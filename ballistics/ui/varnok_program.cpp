#include "ballistics/ui/varnok_program.h"

#include "ballistics/ui/varnok_examples.h"
#include "common/core/numbers.h"
#include "common/ui/app_context.h"

#include <cmath>
#include <optional>

namespace ballistics {

int CommandLineExampleNumber(const QStringList& arguments) {
    if (arguments.isEmpty()) return 0;
    const std::optional<double> n = tessmoor::readPointNumber(arguments.first().trimmed().toStdString());
    if (!n || !(*n >= 0.5) || *n > 32767) return 0;
    return static_cast<int>(std::nearbyint(*n));
}

VarnokProgram::VarnokProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), window_(std::make_unique<BallisticWindow>(ctx, model_)) {}

VarnokProgram::~VarnokProgram() = default;

void VarnokProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    window_->show();
    if (const int example = CommandLineExampleNumber(ctx_.arguments()); example > 0) {
        window_->SetStartedWithExample(true);
        window_->examples().manager().startFromCommandLine(QString::number(example));
    }
}

}  // namespace ballistics

#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/ui/app_context.h"
#include "common/ui/live_print_entry.h"

#include <QAction>
#include <QPrinter>
#include <QRegularExpression>

namespace hestrin {

double commandLineValue(const QStringList& arguments) {
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?\\d*\\.?\\d+)"));
    const QRegularExpressionMatch match = leading.match(arguments.join(QLatin1Char(' ')));
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

HestrinProgram::HestrinProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), window_(std::make_unique<BinaryStarWindow>(ctx, shared_)) {
    host_ = std::make_unique<HestrinPrintHost>(ctx, shared_, [this] { window_->StartPrintRun(); });
    dialog_ = std::make_unique<tessmoor::PrintDialog>(ctx, *host_, hestrinPrintConfig());
    window_->setPrinting(dialog_.get(), &host_->dataFile(), [this] { ShowPrintDialog(); });
}

HestrinProgram::~HestrinProgram() = default;

void HestrinProgram::Main(const tessmoor::ScreenTwips& screen) {
    window_->Load(screen);
    const double n = commandLineValue(ctx_.arguments());
    // 1 the arbitrary frame, 2 the relative window in the frame of m, 3 both.
    if (n == 1 || n == 3) window_->findChild<QAction*>(QStringLiteral("Mnu_Center"))->trigger();
    if (n == 2 || n == 3) window_->findChild<QAction*>(QStringLiteral("Mnu_Frame1"))->trigger();
    window_->show();
    window_->RestartRun();
}

void HestrinProgram::ShowPrintDialog() {
    const bool printer = printerAvailable_ ? printerAvailable_() : dialog_->printer().isValid();
    tessmoor::RunLivePrintEntry(ctx_.dialogs(), *dialog_, *window_, printer);
}

}  // namespace hestrin

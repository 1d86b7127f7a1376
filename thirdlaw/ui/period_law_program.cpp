#include "thirdlaw/ui/period_law_program.h"

#include "common/ui/app_context.h"

#include <QRegularExpression>

namespace thirdlaw {

namespace {
std::size_t indexOf(OrbitSetKind kind) { return static_cast<std::size_t>(kind); }
}  // namespace

int commandLineNumber(const QStringList& arguments) {
    if (arguments.isEmpty()) return 0;
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d{1,9})(?:\\.(\\d*))?"));
    const QRegularExpressionMatch match = leading.match(arguments.join(QLatin1Char(' ')));
    if (!match.hasMatch()) return 0;
    for (const QChar digit : match.capturedView(2))
        if (digit != QLatin1Char('0')) return 0;
    return match.captured(1).toInt();
}

PeriodLawProgram::PeriodLawProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx),
      main_(std::make_unique<PeriodLawWindow>(ctx, shared_, random_)),
      host_{ctx, shared_, random_, 0, [this](OrbitSetKind kind) { closeOrbitSet(kind); }, [this] { ctx_.quit(0); }} {
    main_->setOrbitSetOpener([this](OrbitSetKind kind) { showOrbitSet(kind); });
}

PeriodLawProgram::~PeriodLawProgram() {
    for (QPointer<OrbitSetWindow>& window : orbitSets_) delete window.data();
}

OrbitSetWindow* PeriodLawProgram::orbitSetWindow(OrbitSetKind kind) const { return orbitSets_[indexOf(kind)].data(); }

void PeriodLawProgram::Main(const tessmoor::ScreenTwips& screen) {
    main_->Load(screen);
    host_.commandLineNumber = commandLineNumber(ctx_.arguments());
    if (const std::optional<OrbitSetKind> kind = orbitSetForCommandLine(host_.commandLineNumber)) {
        showOrbitSet(*kind);
        return;
    }
    main_->show();
}

void PeriodLawProgram::showOrbitSet(OrbitSetKind kind) {
    QPointer<OrbitSetWindow>& window = orbitSets_[indexOf(kind)];
    if (!window) window = createOrbitSetWindow(kind, host_);
    main_->hide();
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    const QSize size = main_->size();
    window->setGeometry(static_cast<int>(scale.toPixelsX(0.07 * static_cast<double>(shared_.ScreenWidth))),
                        static_cast<int>(scale.toPixelsY(0.07 * static_cast<double>(shared_.ScreenHeight))),
                        size.width(), size.height());
    window->show();
    window->activateOrbitSet();
}

void PeriodLawProgram::closeOrbitSet(OrbitSetKind kind) {
    if (orbitSetForCommandLine(host_.commandLineNumber) == kind) {
        ctx_.quit(0);
        return;
    }
    // Only the frame's close box unloads a window that loads afresh (Qt deletes it after its
    // close event); "Закрыть" hides it with its list and options.
    if (OrbitSetWindow* window = orbitSetWindow(kind)) window->hide();
    main_->show();
}

}  // namespace thirdlaw

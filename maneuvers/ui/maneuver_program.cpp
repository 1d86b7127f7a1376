#include "maneuvers/ui/maneuver_program.h"

#include <QAction>
#include <QLayout>
#include <QPrinter>
#include <QScreen>

#include <cmath>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/example_manager.h"
#include "maneuvers/examples/pellizo_example_manager.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/maneuver_examples_host.h"
#include "maneuvers/ui/pellizo_print.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

using tessmoor::IsSet;

namespace {
// The relative window stands this much lower than the main window, in twips.
constexpr double kRelativeDrop = 1660;
}  // namespace

int CommandLineExample(const QStringList& arguments) {
    if (arguments.isEmpty()) return 0;
    const std::optional<double> n = tessmoor::readPointNumber(arguments.first().trimmed().toStdString());
    if (!n || !(*n >= 1) || *n > 32767 || std::floor(*n) != *n) return 0;
    return static_cast<int>(*n);
}

ManeuverProgram::ManeuverProgram(tessmoor::AppContext& ctx)
    : ctx_(ctx), main_(std::make_unique<ManeuverWindow>(ctx, s_, random_)) {
    relative_ = std::make_unique<RelativeWindow>(ctx, s_, random_, main_->figure(), main_->options());
    relative_->useContextMenuOf(main_->kit());
    main_->setRelativeWindow(relative_.get());
    main_->setExamplesOpener([this] { showExamples(); });
    printHost_ = std::make_unique<PellizoPrintHost>([this] { main_->StartPrintRecording(); });
    tessmoor::PrintDialogConfig printConfig = PellizoPrintConfig();
    // The dialog stands under the relative window's left edge, level with the main window's top.
    printConfig.placeAtLoad = [this] {
        return tessmoor::keptWithTitleBarOnScreen(*printDialog_, QPoint(relative_->x(), main_->y()), printDialog_->size());
    };
    printDialog_ = std::make_unique<tessmoor::PrintDialog>(ctx_, *printHost_, std::move(printConfig));
    main_->setPrinting(printDialog_.get(), &printHost_->printState(), [this] {
        return printerProbe_ ? printerProbe_() : printDialog_->printer().isValid();
    });
    main_->setBeforeQuit([this] {
        if (examples_) examples_->prepareToQuit();
    });
}

ManeuverProgram::~ManeuverProgram() = default;

tessmoor::ExampleManager& ManeuverProgram::examples() {
    if (!examples_) {
        examplesHost_ = std::make_unique<ManeuverExamplesHost>(ctx_, *main_);
        examples_ = std::make_unique<tessmoor::ExampleManager>(ctx_, PellizoExampleManagerConfig(), *examplesHost_);
    }
    placeExamples();
    return *examples_;
}

void ManeuverProgram::placeExamples() {
    // The manager stands at the relative window's corner, as far as the screen lets it.
    examples_->move(tessmoor::keptWithTitleBarOnScreen(*examples_, relative_->pos(), examples_->size()));
}

void ManeuverProgram::showExamples() {
    examples().showManager();
    // Shown, the manager has its own size: held on the screen by it.
    placeExamples();
}

void ManeuverProgram::Main(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    ManeuverWindow& w = *main_;
    s_.DecimalCommaFlag = tessmoor::AsFlag(ctx_.decimalComma());
    s_.RunningFlag = tessmoor::kFalse;
    s_.SoundsFlag = tessmoor::kTrue;
    s_.TracesFlag = tessmoor::kTrue;
    s_.CurrentHelpContext = kPhysicsHelpTopic;
    LoadDefaultManeuvers(s_);
    w.FillPanel();
    s_.InputsChanged = tessmoor::kTrue;
    w.SyncOptionMarks();
    UpdateDerivedInputs(s_);
    s_.EscapeRadius = ComputeEscapeRadius(s_);
    relative_->setShownRadius((1 + s_.MaxHeight) / (1 + s_.InitialHeight));

    tessmoor::placeByScreenFraction(w, 0.005, 0.02, 0.52, 0.92, screen);
    w.setGeometry(QRect(tessmoor::keptWithTitleBarOnScreen(w, w.geometry().topLeft(), w.size()), w.size()));
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    const QRect main = w.frameGeometry();
    const int drop = static_cast<int>(twips.toPixelsY(kRelativeDrop));
    const int screenWidth = static_cast<int>(twips.toPixelsX(static_cast<double>(screen.width)));
    const QSize frame = tessmoor::frameAllowance(*relative_);
    relative_->move(main.left() + main.width(), main.top() + drop);
    relative_->resize(std::max(relative_->minimumWidth(), screenWidth - main.left() - main.width() - frame.width()),
                      std::max(relative_->minimumHeight(), main.height() - drop - frame.height()));
    relative_->layout()->activate();

    w.loaded_ = true;
    w.ApplySkyColors();
    w.RescaleFromExtents();
    relative_->ScaleFromExtents();
    w.Restart();
    w.show();
    if (const int example = CommandLineExample(ctx_.arguments()); example > 0) {
        examples().startFromCommandLine(QString::number(example));
        placeExamples();
        return;
    }
    w.Restart();
}

}  // namespace maneuvers

/*
 * Sets up pellizo as a program around its main window. The constructor makes the relative window,
 * which shares the main window's figure and options, and wires the examples opener, the print host
 * and dialog, the printer probe and the quit check. Main then sets the record's flags, loads the
 * default flight, places both windows side by side, draws the first picture and either restarts it
 * or starts the command line's example. The example manager is made on first use and placed again
 * at the relative window's corner each time it is asked for.
 */
#include "maneuvers/ui/maneuver_program.h"

#include <QLayout>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>

#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/command_line.h"
#include "common/ui/dialog_over_window.h"
#include "common/ui/example_manager.h"
#include "maneuvers/examples/pellizo_example_manager.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/maneuver_examples_host.h"
#include "maneuvers/ui/pellizo_print.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"
#include "common/ui/run_window_kit.h"

namespace maneuvers {

namespace {
// The relative window stands this much lower than the main window, in twips.
constexpr double kRelativeDrop = 1660;
}  // namespace

ManeuverProgram::ManeuverProgram(tessmoor::AppContext& ctx) : WindowProgram(ctx) {
    ManeuverWindow& main = window();
    // The relative window draws the main window's figure with its options, so the main window must
    // already exist here.
    relative_ = std::make_unique<RelativeWindow>(ctx, shared(), random(), main.figure(), main.options());
    relative_->useContextMenuOf(main.kit());
    main.setRelativeWindow(relative_.get());
    main.setExamplesOpener([this] { showExamples(); });
    printHost_ = std::make_unique<PellizoPrintHost>([this] { window().StartPrintRecording(); },
                                                    [this] { window().RecordingCancelledByDialog(); });
    tessmoor::PrintDialogConfig printConfig = PellizoPrintConfig();
    // The dialog stands under the relative window's left edge, level with the main window's top.
    printConfig.placeAtLoad = [this] {
        // This lambda reads printDialog_, which is only assigned a few lines below, so it must not
        // run before the dialog has been made.
        return tessmoor::keptWithTitleBarOnScreen(*printDialog_, QPoint(relative_->x(), window().y()),
                                                  tessmoor::sizeAsPlaced(*printDialog_));
    };
    printConfig.startControl = [this]() -> QWidget* { return &window().kit().goButton(); };
    printDialog_ = std::make_unique<tessmoor::PrintDialog>(ctx, *printHost_, std::move(printConfig));
    // Over the main window, whose Пуск takes the keyboard after Начать and whose recording frame
    // the teacher works next.
    tessmoor::standOver(*printDialog_, main);
    main.setPrinting(printDialog_.get(), &printHost_->printState(), [this] {
        // A probe set through setPrinterProbe replaces the dialog printer's own validity check.
        return printerProbe_ ? printerProbe_() : printDialog_->printer().isValid();
    });
    // With no example manager made yet, quitting always goes on; otherwise the manager's
    // prepareToQuit decides.
    main.setBeforeQuit([this] { return !examples_ || examples_->prepareToQuit(); });
}

ManeuverProgram::~ManeuverProgram() = default;

tessmoor::ExampleManager& ManeuverProgram::examples() {
    // The host and the manager are made together, once; later calls reuse them.
    if (!examples_) {
        examplesHost_ = std::make_unique<ManeuverExamplesHost>(context(), window());
        examples_ = std::make_unique<tessmoor::ExampleManager>(context(), PellizoExampleManagerConfig(), *examplesHost_);
    }
    placeExamples();
    return *examples_;
}

void ManeuverProgram::placeExamples() {
    // The manager stands at the relative window's corner, as far as the screen lets it.
    examples_->move(tessmoor::keptWithTitleBarOnScreen(*examples_, relative_->pos(), tessmoor::sizeAsPlaced(*examples_)));
}

void ManeuverProgram::showExamples() {
    examples().showManager();
    // Shown, the manager has its own size: held on the screen by it.
    placeExamples();
}

void ManeuverProgram::Main(const tessmoor::ScreenTwips& screen) {
    const tessmoor::BusyCursor busy;
    ManeuverWindow& w = window();
    ManeuverShared& s = shared();
    s.DecimalCommaFlag = tessmoor::AsFlag(context().decimalComma());
    s.RunningFlag = tessmoor::kFalse;
    s.SoundsFlag = tessmoor::kTrue;
    s.TracesFlag = tessmoor::kTrue;
    s.CurrentHelpContext = kPhysicsHelpTopic;
    // The panel is filled from the defaults before the derived inputs and the escape radius are
    // computed from the record.
    LoadDefaultManeuvers(s);
    w.FillPanel();
    w.SyncOptionMarks();
    UpdateDerivedInputs(s);
    s.EscapeRadius = ComputeEscapeRadius(s);
    // The ratio of the largest to the starting radius, counted as 1 plus the height: MaxHeight 3
    // and InitialHeight 1 give 4 / 2 = 2.
    relative_->setShownRadius((1 + s.MaxHeight) / (1 + s.InitialHeight));

    tessmoor::placeByScreenFractionWithTitleBar(w, 0.005, 0.02, 0.52, 0.92, screen);
    const tessmoor::TwipsScale twips = tessmoor::TwipsScale::ofScreen();
    const QRect main = w.frameGeometry();
    const int drop = static_cast<int>(twips.toPixelsY(kRelativeDrop));
    const int screenWidth = static_cast<int>(twips.toPixelsX(static_cast<double>(screen.width)));
    const QSize frame = tessmoor::frameAllowance(*relative_);
    relative_->move(main.left() + main.width(), main.top() + drop);
    // The relative window takes the rest of the screen to the right of the main window, but never
    // less than its minimum. On a 1920 px screen with the main window at left 10 and width 1000
    // and a 16 px frame, it is 894 px wide.
    relative_->resize(std::max(relative_->minimumWidth(), screenWidth - main.left() - main.width() - frame.width()),
                      std::max(relative_->minimumHeight(), main.height() - drop - frame.height()));
    relative_->layout()->activate();

    // Marked loaded before the first drawing and restart.
    w.loaded_ = true;
    w.ApplySkyColors();
    w.RescaleFromExtents();
    relative_->ScaleFromExtents();
    w.Restart();
    w.show();
    const int example = tessmoor::commandLineExampleNumber(context().arguments(), tessmoor::FractionalExample::refused);
    // A positive example number starts that example and skips the second Restart below. Zero or
    // less leaves the default flight, restarted again now that the window is shown.
    if (example > 0) {
        examples().startFromCommandLine(QString::number(example));
        placeExamples();
        return;
    }
    w.Restart();
}

}  // namespace maneuvers

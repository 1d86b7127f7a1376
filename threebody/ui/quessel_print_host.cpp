/*
 * Handles quessel's Print menu. Only the Helio, Planet and Cen views print. PrintCurrentView
 * checks the dialog, the printer and the time direction, asks about the interval, hides the view
 * window and opens a PrintDialog in the Replay flow. That dialog calls back into this host for the
 * legend, the values line, the data export, the run counters and the windows. hiddenView_ records
 * which window was hidden, so that showHostWindow shows it again at most once. The trajectory
 * export runs step by step, processes events at each mark end and can be abandoned between steps.
 */
#include "threebody/ui/quessel_print_host.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/view_selection.h"

namespace threebody {

namespace {

using tessmoor::Dialogs;

const QString kPrintTitle = QStringLiteral("Печать траекторий");

// These are the only views that can print; any other index gets the hint or is ignored.
bool IsSingleFrame(int viewIndex) {
    return viewIndex == view::Helio || viewIndex == view::Planet || viewIndex == view::Cen;
}

QString Number(double value, const char* pattern, bool decimalComma) {
    return QString::fromStdString(tessmoor::formatNumber(value, pattern, decimalComma));
}

}  // namespace

tessmoor::PrintDialogConfig QuesselPrintDialogConfig() {
    tessmoor::PrintDialogConfig config;
    // Only the flow is set; the rest of the dialog's configuration keeps its defaults.
    config.flow = tessmoor::PrintFlow::Replay;
    return config;
}

QuesselPrintHost::QuesselPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state, QuesselPrintWindows windows,
                                   tessmoor::PrintDialogConfig config)
    : ctx_(ctx), state_(state), windows_(std::move(windows)), figure_(state) {
    // The dialog is made in the body, after every member is initialised, and takes this host as
    // its callback target.
    dialog_ = std::make_unique<tessmoor::PrintDialog>(ctx_, *this, std::move(config));
}

QuesselPrintHost::~QuesselPrintHost() = default;

// ---- The print entry.

void QuesselPrintHost::PrintMenuClicked(int viewIndex) {
    if (IsSingleFrame(viewIndex)) {
        PrintCurrentView(viewIndex);
    } else {
        ShowPrintFrameHint();
    }
}

bool QuesselPrintHost::PrinterAvailable() {
    // A printerAvailable callback, when one is given, decides instead of the dialog's printer.
    if (windows_.printerAvailable) return windows_.printerAvailable();
    return dialog_->printer().isValid();
}

void QuesselPrintHost::PrintCurrentView(int viewIndex) {
    // While the dialog is busy, or for any other view, the call does nothing.
    if (dialog_->isBusy() || !IsSingleFrame(viewIndex)) return;
    if (!PrinterAvailable()) {
        ctx_.dialogs().message(QStringLiteral("Перед тем, как производить печать, требуется установить принтер. "
                                              "Для этого используйте команды 'Настройка', 'Принтеры' "
                                              "в меню 'Пуск'. "),
                               kPrintTitle, Dialogs::Icon::Information);
        return;
    }
    // The run is paused before the counters are read below.
    if (windows_.pauseRun) windows_.pauseRun(viewIndex);
    // A negative TickCount marks a run backwards in time, which is never printed; the Helio view
    // gets its notice in English, the others in Russian.
    if (state_.TickCount < 0) {
        if (viewIndex == view::Helio) {
            ctx_.dialogs().message(
                QStringLiteral("For the reversed motion, the program does not print out the trajectories."),
                QStringLiteral("Warning"), Dialogs::Icon::Information);
        } else {
            ctx_.dialogs().message(
                QStringLiteral("Программа не выводит на печать траектории обращенного во времени движения."),
                kPrintTitle, Dialogs::Icon::Information);
        }
        return;
    }
    if (!AcceptInterval(viewIndex)) return;
    // The Cen window stays on screen and is not recorded, so showHostWindow has nothing to restore
    // for it.
    if (viewIndex != view::Cen) {
        if (windows_.hideViewWindow) windows_.hideViewWindow(viewIndex);
        hiddenView_ = viewIndex;
    }
    // When the dialog does not go ahead, the hidden view window is shown again at once.
    if (!dialog_->showDialog()) showHostWindow();
}

// The interval is the whole run up to now, P = TickCount / TicksPerMark / MarksPerPeriod
// revolutions of the binary. A run into its first revolution is asked about as a fraction of a
// revolution (and its target counts no revolution); the centre-of-mass and light-star windows
// ask in revolutions from the sixth mark on.
bool QuesselPrintHost::AcceptInterval(int viewIndex) {
    const ThreeBodyState& s = state_;
    const bool comma = s.Print.DecimalCommaFlag;
    // For example, TickCount 1200, TicksPerMark 20 and MarksPerPeriod 12 give 1200 / 20 / 12 = 5.0
    // revolutions.
    const double revolutions = static_cast<double>(s.TickCount) / s.TicksPerMark / s.MarksPerPeriod;
    // With PeriodCount 0 and MarkCount 6, the Cen view asks in revolutions, while the Helio view
    // asks as a fraction of a revolution.
    const bool inRevolutions =
        s.PeriodCount != 0 || ((viewIndex == view::Cen || viewIndex == view::Planet) && s.MarkCount > 5);
    QString question;
    if (inRevolutions) {
        question = QStringLiteral("На рисунке будут отображены траектории тел для интервала времени, составляющего ") +
                   Number(revolutions, "#0.0", comma) +
                   QStringLiteral(" периодов обращения (до текущего момента моделирования).   Устраивает ли Вас "
                                  "такой интервал времени? ");
    } else {
        question = QStringLiteral("Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование для "
                                  "интервала времени, который Вы собираетесь отобразить на рисунке. "
                                  "Лишь после этого нужно выбрать пункт меню <Печать>.  Сейчас у Вас выполнено "
                                  "моделирование для ") +
                   Number(revolutions, "0.0", comma) +
                   QStringLiteral(" долей периода обращения.  Устраивает ли Вас такой интервал времени?");
    }
    // Any answer but Yes cancels the print, and the target time is left unchanged.
    if (ctx_.dialogs().message(question, kPrintTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) !=
        Dialogs::Answer::Yes) {
        return false;
    }
    // The target keeps the mark and tick counts, but its period count is zeroed when the question
    // was put as a fraction.
    state_.Print.PrintTargetTime = {inRevolutions ? s.PeriodCount : 0, s.MarkCount, s.TickCount};
    return true;
}

void QuesselPrintHost::ShowPrintFrameHint() {
    ctx_.dialogs().message(QStringLiteral("Чтобы распечатать траектории, в меню <Вид> выберите какую-либо "
                                          "одну систему отсчета (которая будет отображена на рисунке), "
                                          "затем выполните моделирование в течение желаемого промежутка времени, "
                                          "и затем выберите в меню <Файл> пункт <Печать>. "),
                           kPrintTitle, Dialogs::Icon::Information);
}

// ---- Texts of the page.

tessmoor::LegendText QuesselPrintHost::legendText() const {
    const int width = state_.Print.PrintLineWidth;
    // The centre frame's legend speaks of both stars' trajectories; the other frames speak of one
    // star's.
    const char* stars =
        PrintedFrameOf(state_) == PaneFrame::Centre ? "  - траектории звезд." : "  - траектория звезды.";
    // The star entry's line is drawn one unit wider than the planet's.
    return {"Легенда:   ", {{width, "  - траектория планеты,  "}, {width + 1, stars}}};
}

std::string QuesselPrintHost::valuesLine() const {
    const bool comma = state_.Print.DecimalCommaFlag;
    // Each number follows the decimal-comma setting, with its own digit pattern.
    return "(отношение масс звезд m/M = " + tessmoor::formatNumber(state_.MassRatio, "0.00#", comma) +
           ",  скорость звезд  " + tessmoor::formatNumber(state_.StarSpeed, "0.0##", comma) +
           ",  (в ед. круговой скор.), начальное расстояние  " +
           tessmoor::formatNumber(state_.InputDistance, "0.00#", comma) + ",  скорость планеты  " +
           tessmoor::formatNumber(state_.InputSpeed, "0.00#", comma) + ")";
}

// ---- The data file.

void QuesselPrintHost::exportTrajectoryFile() {
    // A call made while an export is running returns at once.
    if (export_) return;
    Dialogs& dialogs = ctx_.dialogs();
    // The prompt repeats after a No to overwriting or after a failed export.
    for (;;) {
        const std::optional<QString> name =
            dialogs.inputText(QStringLiteral("Type a name for the data file:"), QStringLiteral("Write Data to ASCII file"),
                              QString::fromUtf8(kDefaultDataFileName.data(),
                                                static_cast<qsizetype>(kDefaultDataFileName.size())));
        // Cancelling, or giving an empty name, ends the loop without touching the print flags.
        if (!name || name->isEmpty()) return;
        if (QFileInfo::exists(ctx_.pathInProgramFolder(*name))) {
            const Dialogs::Answer overwrite =
                dialogs.message(QStringLiteral("File ") + *name + QStringLiteral(" already exists. Overwrite?"),
                                QStringLiteral("Write Data in ASCII file"), Dialogs::Icon::Warning,
                                Dialogs::Buttons::YesNoCancel);
            // No asks for another name; any answer other than Yes or No also clears PrintWriteData
            // and ends.
            if (overwrite == Dialogs::Answer::No) continue;
            if (overwrite != Dialogs::Answer::Yes) {
                state_.Print.PrintWriteData = false;
                return;
            }
        }
        // Success and abandonment end the loop; a failure has already been warned about, and the
        // name is asked for again.
        if (ExportTo(*name)) return;
    }
}

// The file is written beside its name and takes the name only when complete, so an earlier file
// of that name stays whole until then, and for good when the export fails or is abandoned.
bool QuesselPrintHost::ExportTo(const QString& name) {
    tessmoor::PrintHostState& print = state_.Print;
    const QString path = ctx_.pathInProgramFolder(name);
    const auto warn = [&](const tessmoor::FileError& error) {
        ctx_.dialogs().message(QString::fromStdString(error.description), QStringLiteral("Print Job"),
                               Dialogs::Icon::Warning);
    };
    tessmoor::Result<TrajectoryExport> begun =
        TrajectoryExport::Begin(state_, std::filesystem::path(QFile::encodeName(path).toStdString()));
    if (!begun) {
        warn(begun.error());
        return false;
    }
    export_.emplace(std::move(begun).value());
    exportAbandoned_ = false;
    // PrintWriteData and ExportFilePath are set while the export runs; ExportFilePath is cleared
    // on every way out below.
    print.PrintWriteData = true;
    print.ExportFilePath = path.toStdString();
    // Events processed at each mark end let abandonExport set exportAbandoned_, which this test
    // checks before the next step.
    while (!exportAbandoned_ && export_->Going()) {
        const ExportStepResult step = export_->Step();
        if (step == ExportStepResult::Collision && print.SoundsFlag) ctx_.beep();
        if (step == ExportStepResult::MarkEnd) ctx_.processEvents();
    }
    // An abandoned export counts as done, so exportTrajectoryFile asks for no other name.
    if (exportAbandoned_) {
        export_.reset();
        print.ExportFilePath.clear();
        return true;
    }
    // Finish gets the PrintWriteValues setting; export_ is dropped whether or not it fails.
    const std::optional<tessmoor::FileError> error = export_->Finish(print.PrintWriteValues);
    export_.reset();
    print.ExportFilePath.clear();
    if (error) {
        warn(*error);
        return false;
    }
    // PrintWriteData is cleared only after a complete export.
    print.PrintWriteData = false;
    return true;
}

void QuesselPrintHost::abandonExport() {
    if (!export_) return;
    // The running loop in ExportTo sees the flag at its next check and stops stepping.
    export_->Abandon();
    exportAbandoned_ = true;
}

// ---- The replay's bookkeeping.

bool QuesselPrintHost::hasSelectedView() const { return PrintedFrameOf(state_).has_value(); }

void QuesselPrintHost::clearRunCounters() {
    // The hit flags and all three counters go to zero, so a replay counts again from the start.
    state_.HitFlags = {kFalse, kFalse, kFalse};
    state_.MarkCount = 0;
    state_.TickCount = 0;
    state_.PeriodCount = 0;
}

tessmoor::RunTime QuesselPrintHost::reachedTime() const {
    // The same period, mark and tick order that AcceptInterval stores in PrintTargetTime.
    return {state_.PeriodCount, state_.MarkCount, state_.TickCount};
}

void QuesselPrintHost::clearSingleFrameViews() {
    // Only the three printable views are cleared; the other view flags keep their values.
    for (const int v : {view::Helio, view::Planet, view::Cen}) state_.ViewFlags[static_cast<std::size_t>(v)] = kFalse;
}

void QuesselPrintHost::flagNoViewSelected() { FlagNoViewSelected(state_); }

void QuesselPrintHost::showParameterPanel() {
    // Forgetting the hidden view means a later showHostWindow will not bring it back.
    hiddenView_.reset();
    if (windows_.showParameterPanel) windows_.showParameterPanel();
}

void QuesselPrintHost::showHostWindow() {
    // Clearing hiddenView_ before the callback makes a second call do nothing.
    if (!hiddenView_) return;
    const int view = *hiddenView_;
    hiddenView_.reset();
    if (windows_.showViewWindow) windows_.showViewWindow(view);
}

void QuesselPrintHost::resetSimulationState() {
    ResetSimulationState(state_);
    // The windows are told only after the state has been reset.
    if (windows_.runWasReset) windows_.runWasReset();
}

}  // namespace threebody

/*
 * Routes a print-menu click either to the print entry, for single-frame views, or to a hint for
 * the others. The entry drives pausing, the reversed-time refusal, the interval question, storing
 * the target, hiding and showing the dialog through the private PrintEntryHost callbacks here. The
 * dialog then calls the ReplayPrintHost members to compose the legend and values line, replay the
 * run onto the page through the figure, or export the trajectory. Shared state lives in
 * ThreeBodyState's Print record and run counters, while hiddenView_ remembers which window to
 * bring back. export_ and exportAbandoned_ track a running export so that abandonExport can stop
 * its loop.
 */
#include "threebody/ui/three_body_print_host.h"

#include <QFile>
#include <QPrinter>

#include <stdexcept>
#include <utility>

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/live_data_file.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/view_selection.h"

namespace threebody {

namespace {

using tessmoor::Dialogs;

}  // namespace

// The flow is always Replay; noViewText is left empty here, so the host constructor fills in the
// frame hint.
tessmoor::PrintDialogConfig ThreeBodyPrintDialogConfig(QString windowCaption, QString header, QString figureCaption) {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Replay;
    config.windowCaption = std::move(windowCaption);
    config.headerText = std::move(header);
    config.captionText = std::move(figureCaption);
    return config;
}

// figure_ is made from figureBox_ in the initialiser list, which works because figureBox_ is
// declared before figure_; dialog_ is built last, after the figure exists.
ThreeBodyPrintHost::ThreeBodyPrintHost(tessmoor::AppContext& ctx, ThreeBodyState& state,
                                       ThreeBodyPrintWindows windows, tessmoor::PrintDialogConfig config,
                                       ThreeBodyPrintTexts texts, const PrintedFigureMaker& makeFigure)
    : ctx_(ctx), state_(state), windows_(std::move(windows)), texts_(std::move(texts)),
      figure_(makeFigure(figureBox_)) {
    // Checked before the dialog is made, since ExportTo dereferences texts_.dataFile without a
    // test.
    if (!texts_.dataFile) throw std::invalid_argument("a three-body print host needs its data file's texts");
    // A program may give its own no-view text; an empty one falls back to the shared hint.
    if (config.noViewText.isEmpty()) config.noViewText = PrintFrameHintText();
    dialog_ = std::make_unique<tessmoor::PrintDialog>(ctx_, *this, std::move(config));
}

ThreeBodyPrintHost::~ThreeBodyPrintHost() = default;

// ---- The print entry.

void ThreeBodyPrintHost::PrintMenuClicked(int viewIndex) {
    if (view::IsSingleFrame(viewIndex)) {
        PrintCurrentView(viewIndex);
    } else {
        ShowPrintFrameHint();
    }
}

void ThreeBodyPrintHost::PrintCurrentView(int viewIndex) {
    // Two-pane views are turned away here too, for callers other than PrintMenuClicked.
    if (!view::IsSingleFrame(viewIndex)) return;
    // RunPrintEntry calls back the private PrintEntryHost members below. DialogShown runs the
    // subclass hook, DialogNotShown brings back any window hidden by hideForPrinting, and other
    // outcomes do nothing here.
    switch (tessmoor::RunPrintEntry(ctx_.dialogs(), *this, viewIndex)) {
    case tessmoor::PrintEntryOutcome::DialogShown: DialogShown(); break;
    case tessmoor::PrintEntryOutcome::DialogNotShown: showHostWindow(); break;
    default: break;
    }
}

bool ThreeBodyPrintHost::printerAvailable() {
    // A check supplied by the program wins; otherwise the dialog's QPrinter decides.
    if (windows_.printerAvailable) return windows_.printerAvailable();
    return dialog_->printer().isValid();
}

void ThreeBodyPrintHost::pauseRun(int viewIndex) {
    if (windows_.pauseRun) windows_.pauseRun(viewIndex);
}

std::optional<MessageText> ThreeBodyPrintHost::reversedTimeRefusal(int viewIndex) const {
    // Only a negative TickCount refuses. viewIndex then indexes the three refusal texts, so it
    // must be 0, 1 or 2.
    if (state_.TickCount >= 0) return std::nullopt;
    return texts_.reversedTime[static_cast<std::size_t>(viewIndex)];
}

tessmoor::IntervalQuestion ThreeBodyPrintHost::intervalQuestion(int viewIndex) const {
    const AskedQuestion question = AskedInterval(viewIndex);
    // The period count is kept only when the subclass's question names whole periods: PeriodCount
    // 3, MarkCount 5, TickCount 12 gives (3, 5, 12), otherwise (0, 5, 12).
    return {question.text,
            tessmoor::RunTime{question.inPeriods ? state_.PeriodCount : 0, state_.MarkCount, state_.TickCount}};
}

// The view index is not used; one target serves every view.
void ThreeBodyPrintHost::storeTarget(int, const tessmoor::RunTime& target) { state_.Print.PrintTargetTime = target; }

void ThreeBodyPrintHost::hideForPrinting(int viewIndex) {
    // The Cen view's window is never hidden and hiddenView_ stays empty for it, so showHostWindow
    // then does nothing.
    if (viewIndex == view::Cen) return;
    if (windows_.hideViewWindow) windows_.hideViewWindow(viewIndex);
    // Recorded even without a hide callback, so showHostWindow still asks for the window later.
    hiddenView_ = viewIndex;
}

bool ThreeBodyPrintHost::showPrintDialog(int) { return dialog_->showDialog(); }

// The interval follows the fixed text with no space added, so `interval` must carry its own
// leading space.
QString ThreeBodyPrintHost::PeriodsQuestion(const QString& interval) {
    return QStringLiteral("На рисунке будут отображены траектории тел для интервала времени") + interval +
           QStringLiteral(" (до текущего момента моделирования).   Устраивает ли Вас такой интервал времени? ");
}

QString ThreeBodyPrintHost::FirstPeriodQuestion(const QString& runSoFar) {
    return QStringLiteral("Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование для "
                          "интервала времени, который Вы собираетесь отобразить на рисунке. "
                          "Лишь после этого нужно выбрать пункт меню <Печать>.  Сейчас у Вас выполнено "
                          "моделирование для ") +
           runSoFar + QStringLiteral(".  Устраивает ли Вас такой интервал времени?");
}

QString PrintFrameHintText() {
    return QStringLiteral("Чтобы распечатать траектории, в меню <Вид> выберите какую-либо "
                          "одну систему отсчета (которая будет отображена на рисунке), "
                          "затем выполните моделирование в течение желаемого промежутка времени, "
                          "и затем выберите в меню <Файл> пункт <Печать>. ");
}

void ThreeBodyPrintHost::ShowPrintFrameHint() {
    ctx_.dialogs().message(PrintFrameHintText(), kPrintTitle, Dialogs::Icon::Information);
}

// ---- Texts of the page.

tessmoor::LegendText ThreeBodyPrintHost::legendText() const {
    // The massive bodies' line is drawn one unit wider than the test body's. With no frame
    // selected, the text for the heavy frame is used.
    const int width = figureBox_.PrintLineWidth;
    const PaneFrame frame = PrintedFrameOf(state_).value_or(PaneFrame::Heavy);
    return {texts_.legendLead,
            {{width, texts_.legendTestBody}, {width + 1, texts_.legendBodies[static_cast<std::size_t>(frame)]}}};
}

std::string ThreeBodyPrintHost::valuesLine() const {
    // The four labels alternate with the four values in order, each number written with a decimal
    // comma when DecimalCommaFlag is set, and ')' always ends the line.
    const bool comma = state_.Print.DecimalCommaFlag;
    const std::array<std::string, 4>& labels = texts_.valuesLabels;
    return labels[0] + tessmoor::formatNumber(state_.MassRatio, "0.00#", comma) + labels[1] +
           tessmoor::formatNumber(state_.StarSpeed, "0.0##", comma) + labels[2] +
           tessmoor::formatNumber(state_.InputDistance, "0.00#", comma) + labels[3] +
           tessmoor::formatNumber(state_.InputSpeed, "0.00#", comma) + ")";
}

// ---- The data file.

bool ThreeBodyPrintHost::exportTrajectoryFile() {
    // Only one export runs at a time; a call while export_ is set returns false at once.
    if (export_) return false;
    Dialogs& dialogs = ctx_.dialogs();
    // Repeats until the user cancels or leaves, or an export ends; both AskAgain and a failed
    // ExportTo ask for the name again.
    for (;;) {
        const std::optional<QString> name =
            dialogs.inputText(QStringLiteral("Type a name for the data file:"), QStringLiteral("Write Data to ASCII file"),
                              QString::fromUtf8(kDefaultDataFileName.data(),
                                                static_cast<qsizetype>(kDefaultDataFileName.size())));
        // Cancel or an empty name ends the export without touching PrintWriteData.
        if (!name || name->isEmpty()) return false;
        const QString path = ctx_.pathInCurrentFolder(*name);
        // The name is checked as a native path in the current folder, encoded with
        // QFile::encodeName.
        const tessmoor::DataFileNameCheck check = tessmoor::CheckDataFileName(
            dialogs, std::filesystem::path(QFile::encodeName(path).toStdString()), *name, QStringLiteral("Print Job"));
        if (check == tessmoor::DataFileNameCheck::AskAgain) continue;
        // Leaving also clears PrintWriteData.
        if (check == tessmoor::DataFileNameCheck::Leave) {
            state_.Print.PrintWriteData = false;
            return false;
        }
        if (ExportTo(*name)) return true;
    }
}

// The file is written under its name a line at a time: a kill leaves the rows written so far, a
// full disk the whole rows before it; Close deletes it.
bool ThreeBodyPrintHost::ExportTo(const QString& name) {
    tessmoor::PrintRunState& print = state_.Print;
    const QString path = ctx_.pathInCurrentFolder(name);
    const auto warn = [&](const tessmoor::FileError& error) {
        ctx_.dialogs().message(tessmoor::DataFileErrorText(error, name), QStringLiteral("Print Job"),
                               Dialogs::Icon::Warning);
    };
    tessmoor::Result<TrajectoryExport> begun = TrajectoryExport::Begin(
        state_, std::filesystem::path(QFile::encodeName(path).toStdString()), *texts_.dataFile);
    // A file that cannot be begun is reported, and false makes exportTrajectoryFile ask for a name
    // again.
    if (!begun) {
        warn(begun.error());
        return false;
    }
    // export_ is set before the loop, so abandonExport, reached while events are processed, finds
    // the running export.
    export_.emplace(std::move(begun).value());
    exportAbandoned_ = false;
    print.PrintWriteData = true;
    print.ExportFilePath = path.toStdString();
    // Each Step writes on. A Collision beeps when sounds are on, and each MarkEnd lets pending
    // events run, which is where abandonExport can set exportAbandoned_.
    while (!exportAbandoned_ && export_->Going()) {
        const ExportStepResult step = export_->Step();
        if (step == ExportStepResult::Collision && print.SoundsFlag) ctx_.beep();
        if (step == ExportStepResult::MarkEnd) ctx_.processEvents();
    }
    // An abandoned export counts as done: true ends the name loop, and PrintWriteData is left set.
    if (exportAbandoned_) {
        export_.reset();
        print.ExportFilePath.clear();
        return true;
    }
    // Finish is given PrintWriteValues. Its error is shown and returns false, so a name is asked
    // again, while success clears PrintWriteData.
    const std::optional<tessmoor::FileError> error = export_->Finish(print.PrintWriteValues);
    // export_ and the path are cleared before any warning is shown.
    export_.reset();
    print.ExportFilePath.clear();
    if (error) {
        warn(*error);
        return false;
    }
    print.PrintWriteData = false;
    return true;
}

void ThreeBodyPrintHost::abandonExport() {
    // Does nothing with no export running; otherwise Abandon acts at once and ExportTo's loop
    // stops at its next check.
    if (!export_) return;
    export_->Abandon();
    exportAbandoned_ = true;
}

// ---- The replay's bookkeeping.

bool ThreeBodyPrintHost::hasSelectedView() const { return PrintedFrameOf(state_).has_value(); }

void ThreeBodyPrintHost::clearRunCounters() {
    // The bodies were put back at time zero moving forwards, whichever way the run was going.
    state_.TimeDirection = 1;
    // All three hit flags and the three counters restart from zero with the replay.
    state_.HitFlags = {kFalse, kFalse, kFalse};
    state_.MarkCount = 0;
    state_.TickCount = 0;
    state_.PeriodCount = 0;
}

tessmoor::RunTime ThreeBodyPrintHost::reachedTime() const {
    return {state_.PeriodCount, state_.MarkCount, state_.TickCount};
}

void ThreeBodyPrintHost::clearSingleFrameViews() {
    // Only the three single-frame views are cleared; the other ViewFlags keep their values.
    for (const int v : {view::Helio, view::Planet, view::Cen}) state_.ViewFlags[static_cast<std::size_t>(v)] = kFalse;
}

void ThreeBodyPrintHost::flagNoViewSelected() { FlagNoViewSelected(state_); }

void ThreeBodyPrintHost::showParameterPanel() {
    // Showing the panel forgets the hidden view, so a later showHostWindow brings nothing back.
    hiddenView_.reset();
    if (windows_.showParameterPanel) windows_.showParameterPanel();
}

void ThreeBodyPrintHost::showHostWindow() {
    // The hidden view is taken once: it is cleared before the callback, so a second call does
    // nothing.
    if (!hiddenView_) return;
    const int view = *hiddenView_;
    hiddenView_.reset();
    if (windows_.showViewWindow) windows_.showViewWindow(view);
}

void ThreeBodyPrintHost::resetSimulationState() {
    // The model is reset first, and only then may the program redraw.
    ResetSimulationState(state_);
    if (windows_.runWasReset) windows_.runWasReset();
}

}  // namespace threebody

// Start, End, Close, the doorbells and the sending of the sheet.

#include "common/ui/print_dialog.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/print_dialog_sheet.h"
#include "common/ui/print_dialog_widgets.h"
#include "common/ui/print_entry.h"
#include "common/ui/printer_sheet.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <optional>
#include <utility>

namespace tessmoor {

namespace {

constexpr Color kBlue = fromBgr(0xFF0000);

bool isChecked(const QCheckBox* box) { return box && box->isChecked(); }

}  // namespace

class DialogReplayProgress final : public ReplayProgress {
public:
    explicit DialogReplayProgress(PrintDialog& dialog) : dialog_(dialog) {}
    void advanceProgress() override { dialog_.advanceProgress(); }

private:
    PrintDialog& dialog_;
};

// ---- Start.

void PrintDialog::printStart() {
    if (!loaded_ || running_) return;
    if (config_.flow != PrintFlow::Replay) {
        liveStart();
    } else if (state_.PrintWriteData) {
        exportStart();
    } else {
        replayStart();
    }
}

void PrintDialog::printHeaderIfChecked() {
    if (!checkHeader_->isChecked()) return;
    PageComposer(*layout_, *sheet_).printHeader(textHeader_->toPlainText().toStdString(), config_.headerFont);
    checkHeader_->setChecked(false);
    headerChecked(false);
}

void PrintDialog::printLegendIfChecked() {
    if (!legendAboveTheBox()) return;
    PageComposer(*layout_, *sheet_).printLegend(host_.legendText(), config_.legendShrinks);
}

void PrintDialog::exportStart() {
    BusyCursor busy;
    const Color backBefore = pictureGo_->backColor();
    const QString statusBefore = pictureGo_->label()->text();
    commandPrint_->setEnabled(false);
    if (commandEnd_) commandEnd_->setEnabled(true);
    pictureGo_->showStatus(QString());
    running_ = true;
    stopped_ = false;
    bool written = false;
    {
        ReplayInputGuard guard(*this, {commandEnd_, commandCancel_});
        mnuHelp_->setEnabled(false);
        written = replayHost_->exportTrajectoryFile();
        mnuHelp_->setEnabled(true);
    }
    running_ = false;
    state_.PrintWriteData = false;
    if (checkWrite_) checkWrite_->setChecked(false);
    if (stopped_) {
        setIdleAppearance();
        return;
    }
    // "Ready" tells of a file written; a name box left with Cancel leaves the status as it was.
    if (written) {
        setStatus(kBlue, QStringLiteral("Ready"));
    } else {
        setStatus(backBefore, statusBefore);
    }
    if (commandEnd_) commandEnd_->setEnabled(false);
    commandPrint_->setEnabled(true);
    layoutFigure();
}

void PrintDialog::replayStart() {
    if (!replayHost_->hasSelectedView()) {
        ctx_.dialogs().message(config_.noViewText, kPrintTitle, Dialogs::Icon::Information);
        return;
    }
    if (!aPageHoldsTheNextFigure()) return;
    BusyCursor busy;
    commandPrint_->setEnabled(false);
    if (commandEnd_) commandEnd_->setEnabled(true);
    pictureGo_->showStatus(QString());
    state_.PrintActive = true;
    state_.PrintPageDirty = true;

    beginOpenFigure();
    beginNewPageUnlessTheFigureFits();
    printHeaderIfChecked();
    layout_->setSheetFresh(false);
    layoutFigure();
    printLegendIfChecked();
    clipToFigureBox();

    replayHost_->fitScaleAndOrigin();
    progressStep_ = static_cast<int>(nearestInteger(0.1 * progressSpan_));
    progressPercent_ = 0;
    progressFill_ = 0;
    replayHost_->resetBodiesForReplay();
    replayHost_->printInitialScene(*sheet_);
    pictureGo_->setBackColor(colors::white);
    pictureGo_->showProgress(0, progressSpan_, QString(), colors::blue);
    replayHost_->clearRunCounters();

    running_ = true;
    stopped_ = false;
    {
        ReplayInputGuard guard(*this, {commandEnd_, commandCancel_});
        mnuHelp_->setEnabled(false);
        DialogReplayProgress progress(*this);
        while (state_.PrintActive) replayHost_->replayStep(*sheet_, progress);
        mnuHelp_->setEnabled(true);
    }
    running_ = false;
    if (stopped_) {
        dropStoppedFigure();
        return;
    }
    finishReplayFigure();
}

void PrintDialog::finishReplayFigure() {
    if (commandEnd_) commandEnd_->setEnabled(false);
    replayHost_->mapBodiesToPage();
    replayHost_->printFinalScene(*sheet_);
    sheet_->clipTo(std::nullopt);
    PageComposer composer(*layout_, *sheet_);
    composeFigureEnd(composer);
    keepOpenFigure();
    pictureGo_->clearProgress();
    setStatus(kBlue, config_.doneStatus);
    commandEject_->setEnabled(true);
    replayHost_->clearSingleFrameViews();
    state_.NoViewFlag = true;
    layoutFigure();
    replayHost_->resetSimulationState();
}

// What the page puts around a finished figure's box: the frame (a recorded stretch frames its
// pictures itself), a legend the program prints under the figure, the caption and the values line.
void PrintDialog::composeFigureEnd(PageComposer& composer) {
    const bool values = isChecked(checkValues_);
    if (figure_.PrintFrameFlag && config_.flow != PrintFlow::RecordedStretch) {
        composer.drawFrame(figure_.PrintLineWidth, config_.frameWidth);
    }
    if (config_.legendPlace == LegendPlace::BelowFigureAtFinish) {
        layout_->setCursorPixels(std::int64_t{figure_.PrintFigTop} + figure_.PrintFigHeight);
        if (isChecked(checkLegend_)) composer.printTextLegend(host_.legendText().lead);
    }
    composer.printCaption(textCaption_->toPlainText().toStdString(), checkCaption_->isChecked(), values,
                          config_.captionLimit, config_.captionPlacing);
    if (values) composer.printValuesLine(host_.valuesLine(), true, config_.valuesFont);
}

// A replay stopped with Close leaves nothing of its figure on the sheet.
void PrintDialog::dropStoppedFigure() {
    takeOpenFigureOff();
    setIdleAppearance();
}

void PrintDialog::beginOpenFigure() {
    openFigure_ = OpenFigure{layout_->sheetPosition(), checkHeader_->isChecked()};
    sheet_->beginFigure();
}

// What the host draws for the figure prints inside its box only; the frame, the caption and
// everything else the page composes around the box are drawn after the clip ends.
void PrintDialog::clipToFigureBox() {
    const double left = figure_.PrintFigLeft, top = figure_.PrintFigTop;
    sheet_->clipTo(PixelBox{left, top, left + figure_.PrintFigWidth, top + figure_.PrintFigHeight});
}

void PrintDialog::keepOpenFigure() {
    sheet_->keepFigure();
    openFigure_.reset();
}

void PrintDialog::takeOpenFigureOff() {
    const std::optional<OpenFigure> figure = std::exchange(openFigure_, std::nullopt);
    // A sheet sent or cleared since Start holds nothing of the figure any more.
    if (!figure || !sheet_->figureOpen()) return;
    sheet_->dropFigure();
    layout_->restoreSheetPosition(figure->before);
    state_.PrintPageDirty = !sheet_->empty();
    if (figure->headerWasChecked) {
        checkHeader_->setChecked(true);
        headerChecked(true);
    }
    layoutFigure();
    // Start of a recorded stretch disabled Eject; the figures kept before it may still be sent.
    if (config_.flow == PrintFlow::RecordedStretch && state_.PrintPageDirty) commandEject_->setEnabled(true);
}

// Every tenth of the run: the bar grows, the percentage turns white past a half, and pending
// events run once so that End and Close can act.
void PrintDialog::advanceProgress() {
    progressFill_ += progressStep_;
    progressPercent_ += 10;
    const Color textColor = progressPercent_ > 50 ? colors::white : colors::blue;
    pictureGo_->showProgress(progressFill_, progressSpan_, QStringLiteral(" %1%").arg(progressPercent_), textColor);
    ctx_.processEvents();
}

void PrintDialog::liveStart() {
    // What the box shows is what Start does.
    const bool dataFile = isChecked(checkWrite_);
    if (!dataFile && !aPageHoldsTheNextFigure()) return;
    BusyCursor busy;
    state_.PrintWriteData = dataFile;
    // The file's name is asked before the dialog turns busy: a name box or overwrite question
    // left with Cancel leaves the dialog as it was before Start, out of the data mode.
    if (dataFile && !liveHost_->openDataFile()) {
        state_.PrintWriteData = false;
        checkWrite_->setChecked(false);
        return;
    }
    commandPrint_->setEnabled(false);
    if (commandEnd_) commandEnd_->setEnabled(true);
    setStatus(kBlue, QString());
    if (dataFile) {
        keysToTheHostsStart();
        return;
    }
    beginOpenFigure();
    beginNewPageUnlessTheFigureFits();
    printHeaderIfChecked();
    layout_->setSheetFresh(false);
    layoutFigure();
    printLegendIfChecked();
    clipToFigureBox();
    state_.PrintActive = true;
    if (config_.flow == PrintFlow::RecordedStretch) {
        commandEject_->setEnabled(false);
        state_.PrintInertialFlag = isChecked(checkInertial_);
        state_.PrintRelativeFlag = isChecked(checkRelative_);
    }
    setStatus(kBlue, config_.armedStatus);
    liveHost_->ringStart();
    keysToTheHostsStart();
}

// The host's start control takes the keyboard, its window brought in front, unless the host's
// doorbell has put the keyboard in a window of its own. The control shows that it has the
// keyboard (its focus frame), as a control Tab reaches does: Space and Return work it now.
void PrintDialog::keysToTheHostsStart() {
    QWidget* control = config_.startControl ? config_.startControl() : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled()) return;
    if (const QWidget* focused = QApplication::focusWidget(); focused && focused->window() != this) return;
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->window()->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

// The file Start opened ends, and with it the data mode.
void PrintDialog::endDataFile(DataFileEnd how) {
    if (how == DataFileEnd::Abandoned) {
        liveHost_->abandonDataFile();
    } else {
        liveHost_->closeDataFile();
    }
    leaveDataMode();
}

// The data file has ended (by End, Eject, Close, or by itself on a full disk): the box unticked,
// Start back for the next figure or file, End with nothing left to end.
void PrintDialog::leaveDataMode() {
    state_.PrintWriteData = false;
    if (checkWrite_) checkWrite_->setChecked(false);
    commandPrint_->setEnabled(true);
    if (commandEnd_) commandEnd_->setEnabled(false);
}

bool PrintDialog::writingDataFile() const { return liveHost_ && liveHost_->dataFileOpen(); }

// ---- End.

void PrintDialog::endClicked() { ringFinish(); }

void PrintDialog::ringFinish() {
    if (!loaded_) return;
    switch (config_.flow) {
    case PrintFlow::Replay: confirmEarlyEnd(); break;
    case PrintFlow::Live: finishLiveFigure(); break;
    case PrintFlow::RecordedStretch: finishRecordedFigure(); break;
    }
}

void PrintDialog::confirmEarlyEnd() {
    const RunTime reached = replayHost_->reachedTime();
    const RunTime& target = state_.PrintTargetTime;
    const QString question = QStringLiteral("Вы занесли в память траекторию для интервала времени ") +
                             QString::number(reached.periods) + QStringLiteral(" лет ") +
                             QString::number(reached.marks) +
                             QStringLiteral(" месяцев, хотя заданная продолжительность составляет ") +
                             QString::number(target.periods) + QStringLiteral(" лет ") +
                             QString::number(target.marks) +
                             QStringLiteral(" месяцев.  Вы действительно хотите закончить сейчас?");
    if (ctx_.dialogs().message(question, kPrintTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) ==
        Dialogs::Answer::Yes) {
        state_.PrintActive = false;
        state_.PrintWriteData = false;
    }
}

void PrintDialog::finishLiveFigure() {
    if (writingDataFile()) endDataFile(DataFileEnd::Closed);
    if (state_.PrintActive) {
        // The run's drawing ends here: a tick while the layout's message about the next figure
        // stands must draw nothing more onto the finished figure, whose clip is lifted.
        state_.PrintActive = false;
        sheet_->clipTo(std::nullopt);
        PageComposer composer(*layout_, *sheet_);
        composeFigureEnd(composer);
        keepOpenFigure();
        state_.PrintPageDirty = true;
        setStatus(kBlue, config_.doneStatus);
        commandEject_->setEnabled(true);
        if (commandEnd_) commandEnd_->setEnabled(false);
        commandPrint_->setEnabled(true);
        layoutFigure();
    }
    state_.PrintActive = false;
}

void PrintDialog::finishRecordedFigure() {
    if (state_.PrintPageDirty) commandEject_->setEnabled(true);
    if (state_.PrintActive) {
        state_.PrintActive = false;
        sheet_->clipTo(std::nullopt);
        PageComposer composer(*layout_, *sheet_);
        composeFigureEnd(composer);
        keepOpenFigure();
        setStatus(kBlue, config_.doneStatus);
        commandPrint_->setEnabled(true);
        commandEject_->setEnabled(true);
        layoutFigure();
    }
    state_.PrintActive = false;
}

// ---- Close.

// Close, the close box and minimising the dialog. In the live flows it gives up the figure being
// drawn or recorded: nothing of it is drawn or sent later, and the host lets go of its own part.
void PrintDialog::cancelPrinting() {
    if (config_.flow != PrintFlow::Replay) {
        state_.PrintActive = false;
        takeOpenFigureOff();
        // A data file being written ends with the rows written so far, whatever its box shows: a
        // hidden dialog leaves no file taking the rows of later runs behind the teacher's back.
        if (writingDataFile()) endDataFile(DataFileEnd::Abandoned);
        // An abandoned sheet starts afresh: the next figure is laid out from the top margin.
        if (config_.closeAbandonsSheet && sheet_) {
            sheet_->clearAll();
            state_.PrintPageDirty = false;
            layout_->setSheetFresh(true);
            layoutFigure();
            setIdleAppearance();
        }
        hide();
        liveHost_->printingCancelled();
        return;
    }
    if (state_.PrintActive || state_.PrintWriteData) {
        const Dialogs::Answer answer =
            ctx_.dialogs().message(config_.stopQuestion, kPrintTitle,
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
        if (answer != Dialogs::Answer::Yes) {
            setNormalState();
            return;
        }
        const bool exporting = state_.PrintWriteData && running_;
        state_.PrintActive = false;
        state_.PrintWriteData = false;
        if (!running_) state_.PrintPageDirty = sheet_ && !sheet_->empty();
        stopped_ = running_;
        if (exporting) replayHost_->abandonExport();
        hide();
        replayHost_->resetSimulationState();
        replayHost_->showHostWindow();
        return;
    }
    replayHost_->flagNoViewSelected();
    if (state_.NoViewFlag) {
        replayHost_->showParameterPanel();
    } else {
        replayHost_->showHostWindow();
    }
    hide();
}

void PrintDialog::cancelFigure() {
    if (!loaded_ || running_) return;
    state_.PrintActive = false;
    takeOpenFigureOff();
}

// ---- The reset doorbell.

void PrintDialog::ringReset() { resetPrintDialog(); }

// The teacher's way to the next figure on the same sheet after a finished one; a figure or a data
// file under way is ended by End, never dropped from under the run this way.
void PrintDialog::statusStripClicked() {
    if (state_.PrintActive || writingDataFile()) return;
    resetPrintDialog();
}

bool PrintDialog::readyForNextFigure(Color statusBack) {
    if (!loaded_ || running_ || state_.PrintActive) return false;
    setStatus(statusBack, QString());
    pictureGo_->clearProgress();
    commandPrint_->setEnabled(true);
    if (commandEnd_) commandEnd_->setEnabled(false);
    if (!state_.PrintPageDirty) commandEject_->setEnabled(false);
    return true;
}

void PrintDialog::resetPrintDialog() {
    if (!loaded_ || running_) return;
    holdBoxOfFigureBeingDrawn();
    layout_->setUnits(layout_->unit());
    layoutFigure();
    setStatus(kStatusGrey, QString());
    pictureGo_->clearProgress();
    commandPrint_->setEnabled(true);
    if (commandEnd_) commandEnd_->setEnabled(false);
    if (checkLegend_) {
        checkLegend_->setEnabled(true);
        updateLegendBox();
    }
    if (checkWrite_) checkWrite_->setChecked(false);
    if (config_.flow != PrintFlow::RecordedStretch) state_.PrintWriteData = false;
}

// ---- Eject.

void PrintDialog::ejectSheet() {
    if (!loaded_ || running_) return;
    if (writingDataFile()) {
        endDataFile(DataFileEnd::Closed);
        return;
    }
    if (config_.flow == PrintFlow::RecordedStretch) {
        // A figure finished without its replay (a recording broken off) still leaves its header
        // and caption on the sheet: "Готово" promises that Eject sends them.
        if (!state_.PrintPageDirty && layout_->sheetFresh()) return;
        state_.PrintPageDirty = false;
        commandEject_->setEnabled(false);
    }
    if (layout_->sheetFresh()) {
        layoutFigure();
        return;
    }
    if (config_.flow == PrintFlow::Replay && !state_.PrintPageDirty) return;
    sendSheet();
}

void PrintDialog::ejectSheetAsTheProgramEnds() {
    ejectSheet();
    sentAtProgramEnd_ = true;
}

bool PrintDialog::sendSheet() {
    BusyCursor busy;
    const Color backBefore = pictureGo_->backColor();
    const QString statusBefore = pictureGo_->label()->text();
    setStatus(kBlue, QStringLiteral("Подождите ..."));
    ctx_.processEvents();
    if (!printSheet()) {
        keepUnsentSheet(backBefore, statusBefore);
        return false;
    }
    setStatus(kStatusGrey, QString());
    commandPrint_->setEnabled(true);
    layout_->setSheetFresh(true);
    state_.PrintPageDirty = false;
    if (config_.flow != PrintFlow::Replay) state_.PrintActive = false;
    // The next figure, whatever the flow, starts at the fresh sheet's top margin.
    layoutFigure();
    setMarginBoxEnabled(layout_->sheetFresh());
    switch (config_.ejectAfterSend) {
    case EjectAfterSend::StaysEnabled: commandEject_->setEnabled(true); break;
    case EjectAfterSend::Disabled: commandEject_->setEnabled(false); break;
    case EjectAfterSend::Untouched: break;
    }
    return true;
}

// A sheet that could not be written whole (a full disk, a printer that failed) is not lost: its
// figures wait for the next Eject, to the same printer or another one chosen meanwhile.
void PrintDialog::keepUnsentSheet(Color back, const QString& status) {
    setStatus(back, status);
    state_.PrintPageDirty = true;
    commandEject_->setEnabled(true);
}

void PrintDialog::reportPrinterProblem(const QString& description) {
    const QString problem = QStringLiteral("There was a problem printing to your system printer!");
    const QString text = config_.ejectErrorOrder == EjectErrorOrder::ProblemFirst
                             ? problem + QLatin1Char('\n') + description
                             : description + QLatin1Char('\n') + problem;
    ctx_.dialogs().message(text, QStringLiteral("Print Job"), Dialogs::Icon::Warning);
}

}  // namespace tessmoor

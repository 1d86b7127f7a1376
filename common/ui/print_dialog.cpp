#include "common/ui/print_dialog.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/busy_cursor.h"
#include "common/ui/help.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/palette_colour.h"
#include "common/ui/print_dialog_sheet.h"
#include "common/ui/print_dialog_widgets.h"
#include "common/ui/printer_sheet.h"
#include "common/ui/run_window_kit.h"
#include "common/ui/utf8_text.h"
#include "common/ui/window_kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace tessmoor {

namespace {

QString genericHelpText() {
    return printHelpText(QStringLiteral("Чтобы вывести на печать траектории планеты и спутника, "),
                         QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Печать'. "));
}

const char* flowName(PrintFlow flow) {
    switch (flow) {
    case PrintFlow::Replay: return "replay";
    case PrintFlow::Live: return "live";
    case PrintFlow::RecordedStretch: return "recorded-stretch";
    }
    return "unknown";
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

// A dialog whose host cannot serve its flow would call operations the host does not have: that
// is a mistake in the program, found when the dialog is made rather than when Start is clicked.
template <class Kind>
Kind* hostOfFlow(PrintHost& host, PrintFlow flow, const char* kindName) {
    auto* kind = dynamic_cast<Kind*>(&host);
    if (!kind) {
        throw std::logic_error(std::string("PrintDialog: the ") + flowName(flow) + " print flow needs a " +
                               kindName + ", but the host is a " + typeName(typeid(host)));
    }
    return kind;
}

// A box enabled with black text, or disabled with its text greyed.
void setTextBoxEnabled(QWidget* box, bool enabled) {
    box->setEnabled(enabled);
    setPaletteColour(*box, QPalette::Text, enabled ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace

QString printHelpText(const QString& firstPiece, const QString& lastPiece, const PrintHelpSteps& steps) {
    return firstPiece +
           QStringLiteral(
               "введите ширину и высоту рисунка и поля (выбрав "
               "привычные вам единицы длины).  Выберите также "
               "толщину линий (в пикселах).  При желании Вы можете "
               "добавить заголовок ко всему листу и/или подпись к рисунку. "
               "Для этого впечатайте нужный текст в соответствующие поля. "
               "Можно добавить также легенду и значения параметров ") +
           steps.begin + steps.end +
           QStringLiteral(
               "чтобы сохранить рисунок в памяти компьютера. "
               "\n\n"
               "Вы можете поместить несколько рисунков на один лист. "
               "Когда все рисунки будут сохранены в памяти компьютера, ") +
           lastPiece;
}

PrintDialog::PrintDialog(AppContext& ctx, PrintHost& host, PrintDialogConfig config)
    : QWidget(nullptr),
      ctx_(ctx),
      host_(host),
      state_(host.printState()),
      figure_(host.printFigure()),
      replayHost_(config.flow == PrintFlow::Replay ? hostOfFlow<ReplayPrintHost>(host, config.flow, "ReplayPrintHost")
                                                   : nullptr),
      liveHost_(config.flow != PrintFlow::Replay ? hostOfFlow<LivePrintHost>(host, config.flow, "LivePrintHost")
                                                 : nullptr),
      config_(std::move(config)) {
    if (config_.helpText.isEmpty()) config_.helpText = genericHelpText();
    buildForm();
    // Its help item shows the dialog's own instructions; F1 opens the help file, as in every
    // other window of the package.
    answerHelpKey(*this, [this] { ctx_.showHelp(kHowToHelpTopic); });
    if (liveHost_) liveHost_->listenForDataFileEnd([this] { leaveDataMode(); });
    // fluxbox takes a window's frame away as it minimises it: the frame the dialog had when the
    // keyboard last moved among the program's windows stands for it then.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { noteOwnFrame(); });
}


// A program that ends with figures on the sheet sends them, as Eject would: what the teacher
// drew is never dropped without a word. A figure still being drawn goes as far as it came.
PrintDialog::~PrintDialog() {
    if (liveHost_) liveHost_->listenForDataFileEnd({});
    if (loaded_ && !running_ && !sentAtProgramEnd_ && sheet_ && !sheet_->empty()) printSheet();
}

bool PrintDialog::printSheet() {
    sheet_->drawOnto(*printerSheet_);
    printerSheet_->newPage();
    if (!printerSheet_->endDocument()) {
        reportPrinterProblem(QString::fromStdString(printerSheet_->error().value_or(std::string())));
        return false;
    }
    sheet_->clearAll();
    return true;
}

// Made when printing is first asked for: a printer loads the print-support plugin and the
// printing system's libraries, which a program that never prints should not pay for at start.
QPrinter& PrintDialog::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printerSheet_ = std::make_unique<PrinterSheet>(*printer_);
    }
    return *printer_;
}

// ---- What the host uses.

// Every opening starts at the head of the tab order, wherever the focus was when the dialog was
// last hidden. The first control is chosen once the program's print entry has returned, with the
// controls as it enabled them on the way, or at the window's activation if that comes first
// (changeEvent).
bool PrintDialog::showDialog() {
    if (!loaded_ && !load()) return false;
    if (isHidden()) {
        if (QWidget* focused = focusWidget()) focused->clearFocus();
        QTimer::singleShot(0, this, [this] {
            if (loaded_ && isVisible() && !focusWidget()) focusTheFirstControl();
        });
    }
    show();
    setNormalState();
    return true;
}

void PrintDialog::setNormalState() {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

void PrintDialog::hideDialog() { hide(); }

void PrintDialog::setDefaultCaption(const QString& caption) {
    if (loaded_ && textCaption_->toPlainText() == config_.captionText) textCaption_->setPlainText(caption);
    config_.captionText = caption;
}

void PrintDialog::setStatus(Color back, const QString& text) {
    pictureGo_->setBackColor(back);
    pictureGo_->showStatus(text);
}

void PrintDialog::enableEject(bool enabled) { commandEject_->setEnabled(enabled); }

Canvas* PrintDialog::page() { return sheet_.get(); }

Canvas* PrintDialog::activePage() { return loaded_ && state_.PrintActive ? sheet_.get() : nullptr; }

// ---- Load.

bool PrintDialog::load() {
    BusyCursor busy;
    // Nothing is drawn for a printer that could not take it: the teacher chooses one first (where
    // no printer is installed, the file printer the choice offers).
    const bool choose = config_.choosePrinterAtLoad || !ctx_.printerTakesFigures(printer());
    if (choose && !ctx_.dialogs().choosePrinter(printer())) {
        cancelPrinting();
        return false;
    }
    // The boxes, the largest sizes beside them and their messages write and read numbers with the
    // locale's separator, whichever program the dialog serves.
    state_.DecimalCommaFlag = ctx_.decimalComma();
    // Figures kept on the sheet from before an unload stay where they are.
    std::optional<PageLayout::SheetPosition> waiting;
    if (layout_ && sheet_ && !sheet_->empty()) waiting = layout_->sheetPosition();
    if (!measurePrinter(waiting.has_value())) {
        noPrinter();
        return false;
    }
    progressSpan_ = static_cast<int>(TwipsScale::ofScreen().toTwipsX(std::max(0, pictureGo_->width() - 2)));
    checkHeader_->setChecked(true);
    textHeader_->setPlainText(config_.headerText);
    textCaption_->setPlainText(config_.captionText);
    setTextBoxEnabled(textHeader_, true);
    setTextBoxEnabled(textCaption_, true);
    figure_.PrintLineWidth = 2;
    labelThickness_->setText(QStringLiteral("2"));
    if (checkInertial_) {
        checkInertial_->setChecked(config_.inertialAtLoad);
        checkRelative_->setChecked(config_.relativeAtLoad);
    }
    unitOptions_[0]->setChecked(true);
    if (config_.placeAtLoad) {
        moveOnScreen(*this, config_.placeAtLoad());
    } else {
        moveOnScreenInTwips(*this, config_.leftTwips, config_.topTwips);
    }
    loaded_ = true;
    bool noRoom = layout_->load(config_.defaultWidth, config_.defaultHeight, config_.defaultTopMargin,
                                config_.defaultBottomMargin);
    if (waiting) {
        layout_->restoreSheetPosition(*waiting);
        noRoom = layout_->layoutFigure(layout_->boxTexts());
    }
    showLayout();
    if (noRoom) {
        ctx_.dialogs().message(config_.noRoomText,
                               config_.noRoomTitle, Dialogs::Icon::Critical);
    }
    setIdleAppearance();
    updateLegendBox();
    return true;
}

// The printable page and the printer's real twips per pixel. A sheet still holding figures
// keeps the resolution they were laid out in; sending maps them onto the printer.
bool PrintDialog::measurePrinter(bool keepSheet) {
    if (!printer().isValid()) return false;
    const int width = printerSheet_->pixelWidth();
    const int height = printerSheet_->pixelHeight();
    if (width <= 0 || height <= 0) return false;
    PrinterMetrics metrics = PrinterMetrics::fromDevice(width, height, 1440 / printerSheet_->twipsPerPixelX(),
                                                        1440 / printerSheet_->twipsPerPixelY());
    if (metrics.pageWidthTwips <= 0 || metrics.pageHeightTwips <= 0) return false;
    if (keepSheet) metrics = layout_->metrics();
    layout_ = std::make_unique<PageLayout>(figure_, state_, metrics);
    if (!keepSheet) {
        sheet_ = std::make_unique<DeferredSheet>(*printerSheet_, metrics.twipsPerPixelX, metrics.twipsPerPixelY);
    }
    return true;
}

void PrintDialog::noPrinter() {
    hide();
    const Dialogs::Answer answer = ctx_.dialogs().message(
        QStringLiteral("Your system printer not detected.\nNow instead of printing the plots \n"
                       "you can write the data to an ASCII \nfile in order to use it later on."),
        QStringLiteral("Printer Job"), Dialogs::Icon::Critical, Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Ok && config_.flow == PrintFlow::Replay) {
        state_.PrintWriteData = true;
        running_ = true;
        replayHost_->exportTrajectoryFile();
        running_ = false;
        state_.PrintWriteData = false;
    }
    hide();
}

// ---- Units, boxes and layout.

void PrintDialog::chooseUnit(LengthUnit unit) {
    if (!loaded_) return;
    holdBoxOfFigureBeingDrawn();
    layout_->setUnits(unit);
    showLayout();
}

// The boxes and labels show what the layout holds.
void PrintDialog::showLayout() {
    for (int i = 0; i < 4; ++i) {
        const QString text = utf8(layout_->boxTexts()[i]);
        if (sizeEntries_[i]->text() != text || sizeEntries_[i]->lastValidText() != text) sizeEntries_[i]->setText(text);
    }
    showLargestSizes();
    setMarginBoxEnabled(layout_->sheetFresh());
}

void PrintDialog::showLargestSizes() {
    if (!loaded_ || !layout_) return;
    const NextFigureReaches reaches = nextFigureReaches();
    labelMaxX_->setText(utf8(layout_->maxWidthLabel()));
    labelMaxY_->setText(utf8(layout_->maxHeightLabel(reaches.onAFreshPage, reaches.atTheCursor)));
}

void PrintDialog::followTheLargestSizes() {
    const auto show = [this] { showLargestSizes(); };
    for (QCheckBox* check : {checkHeader_, checkCaption_, checkLegend_, checkValues_, checkFrame_})
        if (check) connect(check, &QCheckBox::toggled, this, show);
    for (QTextEdit* text : {textHeader_, textCaption_}) connect(text, &QTextEdit::textChanged, this, show);
    connect(spinThickness_, &SpinButton::upClicked, this, show);
    connect(spinThickness_, &SpinButton::downClicked, this, show);
}

void PrintDialog::layoutFigure() {
    SizeTexts typed;
    // A box typed in and not yet checked holds the teacher's draft: the layout takes the text last
    // accepted there.
    for (int i = 0; i < 4; ++i) {
        const NumericEntry& entry = *sizeEntries_[i];
        typed[i] = (entry.edited() ? entry.lastValidText() : entry.text()).toStdString();
    }
    holdBoxOfFigureBeingDrawn();
    const bool noRoom = layout_->layoutFigure(typed);
    showLayout();
    if (noRoom) {
        ctx_.dialogs().message(config_.noRoomText,
                               config_.noRoomTitle, Dialogs::Icon::Critical);
    }
}

// A figure being drawn (its drawing clipped to its box) keeps the box it began with: the host
// draws, frames and captions it there, and a size typed meanwhile lays out the next figure.
void PrintDialog::holdBoxOfFigureBeingDrawn() { layout_->holdFigureBox(sheet_ && sheet_->clip().has_value()); }

// The teacher who goes on after the sheet's no-room message, or starts a figure taller than the
// room left, gets the figure whole on the printer's next page, at its top margin, rather than cut
// off at the foot of this one. Started as part of the open figure, the new page goes with it when
// the figure is stopped.
void PrintDialog::beginNewPageUnlessTheFigureFits() {
    if (layout_->sheetFresh() || layout_->nextFigureFits(nextFigureReach(false))) return;
    sheet_->newPage();
    layout_->beginNewPage();
}

std::int64_t PrintDialog::twipsAboveTheNextBox(bool freshPage) const {
    std::optional<std::string> header;
    if (checkHeader_->isChecked()) header = textHeader_->toPlainText().toStdString();
    return PageComposer::headTwips(header, legendAboveTheBox(), freshPage);
}

FigureReach PrintDialog::nextFigureReach(bool freshPage) {
    return {twipsAboveTheNextBox(freshPage), twipsBelowTheNextBox()};
}

PrintDialog::NextFigureReaches PrintDialog::nextFigureReaches() {
    const std::int64_t below = twipsBelowTheNextBox();
    return {{twipsAboveTheNextBox(true), below}, {twipsAboveTheNextBox(layout_->sheetFresh()), below}};
}

// The figure's end is composed as its finish will compose it, with the texts and ticks the dialog
// shows now, on a sheet that is never sent; the sheet's cursor and the host's box are left as they
// were.
std::int64_t PrintDialog::twipsBelowTheNextBox() {
    const PrintFigureBox kept = figure_;
    const PageLayout::SheetPosition position = layout_->sheetPosition();
    const PrinterMetrics& metrics = layout_->metrics();
    figure_.PrintFigWidth = layout_->nextSizePixels(SizeBox::Width);
    figure_.PrintFigHeight = layout_->nextSizePixels(SizeBox::Height);
    layout_->setCursorPixels(0);
    DeferredSheet rehearsal(*printerSheet_, metrics.twipsPerPixelX, metrics.twipsPerPixelY);
    PageComposer composer(*layout_, rehearsal);
    composeFigureEnd(composer);
    const double below = rehearsal.lowestPixel().value_or(figure_.PrintFigHeight) - figure_.PrintFigHeight;
    figure_ = kept;
    layout_->restoreSheetPosition(position);
    return static_cast<std::int64_t>(std::ceil(std::max(0.0, below) * metrics.twipsPerPixelY));
}

bool PrintDialog::aPageHoldsTheNextFigure() {
    const FigureReach reach = nextFigureReach(true);
    const std::optional<SizeBox> beyond = layout_->nextFigureBeyondAnyPage(reach);
    if (!beyond) return true;
    NumericEntry& entry = *sizeEntries_[static_cast<int>(*beyond)];
    entry.warn(EntryMessage{beyondAnyPageMessage(*beyond, reach), config_.boxesTitle}, Dialogs::Icon::Critical);
    entry.returnFocus();
    return false;
}

QString PrintDialog::beyondAnyPageMessage(SizeBox box, FigureReach onAFreshPage) const {
    const std::optional<std::string> largest = layout_->largestSizeText(box, onAFreshPage);
    if (!largest) return config_.beyondAnyPageText;
    return config_.beyondAnyPageText + QStringLiteral("  ") + config_.largestSizeText.arg(utf8(*largest));
}

void PrintDialog::focusTheFirstControl() {
    QWidget* w = commandPrint_;
    do {
        if (w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        w = w->nextInFocusChain();
    } while (w && w != commandPrint_);
}

bool PrintDialog::legendAboveTheBox() const {
    if (config_.legendPlace != LegendPlace::AboveFigure) return false;
    if (!checkLegend_ || !checkLegend_->isChecked() || !checkLegend_->isEnabled()) return false;
    return !config_.legendNeedsWideLines || figure_.PrintLineWidth > 1;
}

void PrintDialog::dropDraft() {
    for (NumericEntry* entry : sizeEntries_)
        if (entry->edited()) entry->setText(entry->lastValidText());
}

void PrintDialog::validateBox(SizeBox box, NumericEntry& entry) {
    if (!loaded_) return;
    const QString text = entry.text();
    const auto restore = [&] { entry.setText(utf8(textOf(layout_->lastAccepted(), box))); };
    // Through the box's own warning and question, so that a refusal here stops a command of any
    // window waiting on the box, as every other box's does.
    const auto refuse = [&](const QString& what) {
        entry.warn(EntryMessage{what, config_.boxesTitle}, Dialogs::Icon::Critical);
        restore();
        entry.returnFocus();
    };
    // Only a height's room on a page depends on what the figure brings about its box.
    const NextFigureReaches reaches = box == SizeBox::Height ? nextFigureReaches() : NextFigureReaches{};
    switch (layout_->checkBox(box, text.toStdString(), reaches.onAFreshPage, reaches.atTheCursor)) {
    case BoxVerdict::BeyondAnyPage:
        refuse(beyondAnyPageMessage(box, reaches.onAFreshPage));
        return;
    case BoxVerdict::NotANumber:
        refuse(config_.notANumberText);
        return;
    case BoxVerdict::NotPositive:
        refuse(config_.notPositiveText);
        return;
    case BoxVerdict::OverLimit: {
        const Dialogs::Answer answer = entry.ask(EntryMessage{config_.noSpaceOnSheetText, config_.boxesTitle},
                                                 Dialogs::Icon::Critical,
                                                 Dialogs::Buttons::YesNoCancel, Dialogs::Answer::Yes);
        if (answer == Dialogs::Answer::No) {
            entry.returnFocus();
            return;
        }
        if (answer != Dialogs::Answer::Yes) {
            restore();
            return;
        }
        break;
    }
    case BoxVerdict::Accept: break;
    }
    entry.setText(text);
    layoutFigure();
}

bool PrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textCaption_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) checkCaptionWidth();
    }
    return QWidget::eventFilter(watched, event);
}

void PrintDialog::checkCaptionWidth() {
    if (!loaded_) return;
    printerSheet_->setScalePixels();
    printerSheet_->setFont(FontChoice{"Times New Roman Cyr", 10, false});
    const double width = printerSheet_->textWidth(textCaption_->toPlainText().toStdString()) *
                         printerSheet_->twipsPerPixelX() / layout_->metrics().twipsPerPixelX;
    if (width <= 1.5 * layout_->pageWidthPixels()) return;
    const Dialogs::Answer answer = ctx_.dialogs().message(config_.captionTooLongText, config_.captionTooLongTitle,
                                                          Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Ok) textCaption_->setFocus(Qt::OtherFocusReason);
}

void PrintDialog::headerChecked(bool checked) { setTextBoxEnabled(textHeader_, checked); }

void PrintDialog::captionChecked(bool checked) { setTextBoxEnabled(textCaption_, checked); }

void PrintDialog::spinUp() {
    if (figure_.PrintLineWidth < config_.maxLineWidth) ++figure_.PrintLineWidth;
    labelThickness_->setText(QString::number(figure_.PrintLineWidth));
    updateLegendBox();
}

void PrintDialog::spinDown() {
    if (figure_.PrintLineWidth > 1) --figure_.PrintLineWidth;
    labelThickness_->setText(QString::number(figure_.PrintLineWidth));
    updateLegendBox();
}

void PrintDialog::updateLegendBox() {
    if (checkLegend_ && config_.legendNeedsWideLines) checkLegend_->setEnabled(figure_.PrintLineWidth > 1);
}

// A printer chosen later is used from then on; the sheet keeps the layout it was begun with.
void PrintDialog::choosePrinter() {
    if (!ctx_.dialogs().choosePrinter(printer())) cancelPrinting();
}

void PrintDialog::showHelp() {
    ctx_.dialogs().message(config_.helpText, config_.helpTitle, Dialogs::Icon::Information);
}

void PrintDialog::setIdleAppearance() {
    setStatus(kStatusGrey, QString());
    pictureGo_->clearProgress();
    commandPrint_->setEnabled(true);
    if (commandEnd_) commandEnd_->setEnabled(false);
    setMarginBoxEnabled(layout_->sheetFresh());
    if (checkWrite_) checkWrite_->setChecked(false);
    state_.PrintWriteData = false;
}

void PrintDialog::setMarginBoxEnabled(bool enabled) {
    setTextBoxEnabled(sizeBoxes_[static_cast<int>(SizeBox::TopMargin)], enabled);
}

bool PrintDialog::beepsOnOverlongText() const {
    switch (config_.overlongBeep) {
    case OverlongBeep::Never: return false;
    case OverlongBeep::WhenSoundsOn: return state_.SoundsFlag;
    case OverlongBeep::Always: return true;
    }
    return false;
}

// The next show loads the dialog afresh. Figures not yet sent stay on the sheet.
void PrintDialog::unload() {
    hide();
    loaded_ = false;
}

// ---- Window events.

void PrintDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    cancelPrinting();
    if (config_.closeBoxUnloads && !running_ && !state_.PrintActive && !state_.PrintWriteData && isHidden()) unload();
}

// A control that turns itself off with the keyboard on it (Начать once pressed, Закончить,
// Послать на принтер) leaves the keyboard on no control rather than passing it on to the next one
// in the tab order, where the teacher's next key would end the figure, send the sheet or close the
// dialog unasked. Tab and Shift+Tab from there start at the head of the tab order.
bool PrintDialog::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    if (focused && !focused->isEnabled()) return false;
    return QWidget::focusNextPrevChild(next);
}

void PrintDialog::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        noteOwnFrame();
        if (config_.nextFigureAtActivation) readyForNextFigure(kStatusGrey);
        // Just opened (or left with no control to hold the focus), the dialog's keyboard starts at
        // the head of its tab order; a control the teacher clicked on the way keeps it.
        if (loaded_ && !focusWidget()) focusTheFirstControl();
        return;
    }
    if (event->type() != QEvent::WindowStateChange) return;
    if (!(windowState() & Qt::WindowMinimized)) {
        // Brought back while it waited to tell whose minimise it was: the file goes on as the
        // dialog shows it, with the rows held meanwhile.
        if (liveHost_) liveHost_->endDataFileRowsHold(true);
        return;
    }
    // The teacher's minimise of the dialog cancels; a minimise that takes down the program's window
    // the dialog stands over (its own minimise button, a task bar, a pager, "show the desktop")
    // takes the dialog along, keeps what it prints, and the dialog comes back with that window.
    // What the window ends up as tells the two apart: minimised already (openbox takes it down
    // first), or within a moment after the dialog (icewm, fluxbox and jwm take the dialog first),
    // it keeps; left as it was, the dialog was minimised alone. Except for the dialog's own
    // minimise button, which openbox answers by taking the whole group down, the window first:
    // the pointer on the dialog's own title bar tells that press, under every manager, at once.
    QWindow* over = windowHandle() ? windowHandle()->transientParent() : nullptr;
    if (!over || minimisedByItsOwnTitleBar()) {
        cancelPrinting();
        return;
    }
    if (over->windowStates() & Qt::WindowMinimized) return;
    cancelUnlessTheWindowOverIsMinimisedToo(*over);
}

bool PrintDialog::minimisedByItsOwnTitleBar() const {
    const QWindow* own = windowHandle();
    if (!own) return false;
    QMargins frame = own->frameMargins();
    if (frame.isNull()) frame = ownFrame_;
    const QPoint pointer = QCursor::pos();
    return geometry().marginsAdded(frame).contains(pointer) && !geometry().contains(pointer);
}

void PrintDialog::noteOwnFrame() {
    if (const QWindow* own = windowHandle(); own && !own->frameMargins().isNull()) ownFrame_ = own->frameMargins();
}

void PrintDialog::cancelUnlessTheWindowOverIsMinimisedToo(QWindow& over) {
    if (awaitingOversMinimise_) return;
    // The window manager minimises the two in one act: the window's minimise comes with the
    // dialog's, well within the wait. None by then, the teacher minimised the dialog alone (its
    // minimise button where the manager took its frame first, the window menu, a key).
    constexpr int kWaitMs = 1000;
    auto* wait = new QTimer(this);
    wait->setSingleShot(true);
    const auto decided = [this, wait] {
        disconnect(awaitingOversMinimise_);
        awaitingOversMinimise_ = {};
        wait->deleteLater();
    };
    // Until it is told, the data file takes no row: a minimise of the dialog's own ends it with the
    // rows it had at the minimise.
    const auto holdRows = [this](bool hold, bool writeTheRows = true) {
        if (!liveHost_) return;
        if (hold) {
            liveHost_->holdDataFileRows();
        } else {
            liveHost_->endDataFileRowsHold(writeTheRows);
        }
    };
    holdRows(true);
    awaitingOversMinimise_ = connect(&over, &QWindow::windowStateChanged, this, [wait, decided, holdRows](Qt::WindowState s) {
        if (s != Qt::WindowMinimized) return;
        wait->stop();
        decided();
        holdRows(false);
    });
    connect(wait, &QTimer::timeout, this, [this, decided, holdRows] {
        decided();
        // Brought back meanwhile, the dialog stays as the teacher sees it.
        const bool minimised = isMinimized();
        holdRows(false, !minimised);
        if (minimised) cancelPrinting();
    });
    wait->start(kWaitMs);
}

}  // namespace tessmoor

#pragma once
// The print-layout dialog `PrintSet`: one window through which every printing program lays its
// figures out on a sheet (units, size, margins, line width, header, legend, caption, values
// line, frame), draws them, and sends the sheet to the printer. What differs between the
// programs is its configuration (PrintDialogConfig); the figure itself comes from the host
// (common/core/print_host.h).
//
// The sheet is composed in memory and goes to the printer only when it is sent (Eject), so a
// figure stopped with Close is taken off the sheet again and never printed, while the figures
// finished before it stay. When the program ends with figures on the sheet, they are sent.
//
// The dialog is a window of its own, shown beside the host's windows. While a replay or an
// export runs inside Start, user input reaches only End and Close (and the boxes they ask).

#include "common/core/canvas.h"
#include "common/core/page_layout.h"
#include "common/core/print_host.h"

#include <QMargins>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QAction;

namespace tessmoor {

class AppContext;
class DeferredSheet;
class NumericEntry;
class PrinterSheet;
class SpinButton;
class StatusStrip;

enum class PrintFlow {
    Replay,          // Start re-runs the host's simulation on the page
    Live,            // Start arms printing; the host's own run draws on the page
    RecordedStretch  // Start arms printing; the host records a stretch and replays it itself
};

// When a box's text grows past six characters and is put back.
enum class OverlongBeep { Never, WhenSoundsOn, Always };

// The Eject button after the sheet has been sent.
enum class EjectAfterSend { StaysEnabled, Disabled, Untouched };

// Where the legend goes: above the figure, printed by Start, or as one line of text below the
// figure, printed by the finish before the caption.
enum class LegendPlace { AboveFigure, BelowFigureAtFinish };

// The order of the two texts of the sending-failure message.
enum class EjectErrorOrder { ProblemFirst, DescriptionFirst };

// What differs between the programs that print through the dialog. The texts that name a
// program (the window caption, the header, the figure's caption, the hint shown when no view is
// selected) are empty unless the program states them; the other fields hold the dialog's own
// values, which a program changes where its description differs.
struct PrintDialogConfig {
    // Must match the kind of the host the dialog is made with (common/core/print_host.h).
    PrintFlow flow = PrintFlow::Replay;

    QString windowCaption;
    // Where each load places the window (left, top of its outer frame, in twips), unless the
    // program places it beside its own windows (screen pixels, asked at each load).
    double leftTwips = 6360;
    double topTwips = 1848;
    std::function<QPoint()> placeAtLoad;
    QString headerText;
    QString captionText;
    FontChoice headerFont{"Times New Roman Cyr", 15, false};
    QString headerCheckText = QStringLiteral("Заголовок к листу:");
    QString captionCheckText = QStringLiteral("Подпись к рисунку:");
    QString printerButtonName = QStringLiteral("CommandPrinter");
    QString legendCheckText = QStringLiteral("Печатать легенду");
    QString valuesCheckText = QStringLiteral("Значения параметров");
    QString frameCheckText = QStringLiteral("Рамка");
    QString writeCheckText = QStringLiteral("Данные в файл");
    QString closeMenuText = QStringLiteral("Закрыть");
    QString helpMenuText = QStringLiteral("Справка");
    QString startCaption = QStringLiteral("Начать");
    QString endCaption = QStringLiteral("Закончить");

    // Figure size and margins at load, in centimetres.
    double defaultWidth = 12;
    double defaultHeight = 10;
    double defaultTopMargin = 2.5;
    double defaultBottomMargin = 2.5;

    int maxLineWidth = 4;  // the line-width spin stops here; it always stops at 1

    // Which controls exist.
    bool hasLegendBox = true;
    bool hasWriteBox = true;    // "Данные в файл"
    bool hasValuesBox = true;   // "Значения параметров"
    bool hasEndButton = true;   // "Закончить"
    bool hasPictureBoxes = false;  // "Инерциальная (геоцентрич.)" and "Связанная со станцией"
    bool inertialAtLoad = true;
    bool relativeAtLoad = false;

    // The legend box is usable only while the line width is above 1 (the live hosts).
    bool legendNeedsWideLines = false;
    // The legend is set in 9 points when wider than 1.2 box widths (not in the live hosts).
    bool legendShrinks = true;
    LegendPlace legendPlace = LegendPlace::AboveFigure;
    CaptionLimit captionLimit;
    CaptionPlacing captionPlacing;
    ValuesFont valuesFont;
    FrameWidth frameWidth = FrameWidth::OneLess;

    OverlongBeep overlongBeep = OverlongBeep::Never;
    // The close box runs Close and then unloads the dialog (the next show loads it afresh), or
    // runs Close and keeps it loaded.
    bool closeBoxUnloads = true;
    EjectAfterSend ejectAfterSend = EjectAfterSend::StaysEnabled;
    EjectErrorOrder ejectErrorOrder = EjectErrorOrder::ProblemFirst;
    // The printer choice at every load. Without it, the choice still comes at a load whose printer
    // cannot take a figure (Qt's default where no printer is installed), before anything is drawn.
    bool choosePrinterAtLoad = true;
    // Close drops everything not yet sent, earlier figures of the sheet included.
    bool closeAbandonsSheet = false;
    // Every activation of the window readies it for the next figure on the same sheet
    // (readyForNextFigure, the status strip grey).
    bool nextFigureAtActivation = false;

    // The answers of a size or margin box, all with the error icon: a height or margin beyond the
    // room left on this sheet asks Yes / No / Cancel; a width or height no page holds whole (with
    // the header, legend, caption and values line the figure brings), a size of no positive value,
    // and a text that is no number, are refused. The refusal of a size no page holds names the
    // largest that fits (`largestSizeText`, %1 the value), where one does; Start refuses a figure
    // no page holds in the same words.
    QString boxesTitle = QStringLiteral("Print Setup");
    QString noSpaceOnSheetText = QStringLiteral("Not sufficient space on the paper sheet. Proceed anyhow?");
    QString beyondAnyPageText = QStringLiteral("The figure does not fit on a paper sheet!");
    QString largestSizeText = QStringLiteral("The largest value possible is %1.");
    QString notPositiveText = QStringLiteral("You should input some nonzero value in the box!");
    QString notANumberText = QStringLiteral("You should input some value in the box!");

    QString noRoomText = QStringLiteral("Недостаточно места на листе для следующего рисунка!");
    QString noRoomTitle = QStringLiteral("Печать графиков");
    QString doneStatus = QStringLiteral("Готово");
    // The warning of a caption wider than one and a half pages.
    QString captionTooLongText = QStringLiteral("Caption too long!");
    QString captionTooLongTitle = QStringLiteral("Caption");
    // The status while a live figure is being drawn.
    QString armedStatus = QStringLiteral("Продолжайте...");
    // Close while a figure is being drawn asks this first.
    QString stopQuestion = QStringLiteral("Вы действительно хотите прекратить печать рисунка");
    QString helpTitle = QStringLiteral("Печать траекторий");
    QString helpText;  // the dialog's own help text when empty
    // Shown when Start finds no single-frame view selected (replay hosts whose
    // hasSelectedView() can say no).
    QString noViewText;
    // The live flows: the host's start control (its Пуск), which takes the keyboard once Начать has
    // rung the host or opened the data file, so that the teacher's next key works the run and never
    // the dialog's Закончить, Послать на принтер or Закрыть. Asked at each Начать; without one, or
    // with one that cannot take the keyboard now, the keyboard rests on no control.
    std::function<QWidget*()> startControl;
};

// The two steps of the help text that tell how a figure is begun and ended, where a program's
// own differ from the dialog's.
struct PrintHelpSteps {
    QString begin = QStringLiteral("моделируемой системы.  Затем нажмите кнопку 'Начать'. ");
    QString end = QStringLiteral("После завершения моделирования нажмите кнопку 'Закончить', ");
};

// The dialog's help text: the program's first piece (what is printed), the steps every program
// shares, and its last piece (how the sheet is sent).
QString printHelpText(const QString& firstPiece, const QString& lastPiece, const PrintHelpSteps& steps = {});

class PrintDialog : public QWidget {
public:
    // Throws std::logic_error when `host` is not of the kind `config.flow` drives (a replay
    // flow needs a ReplayPrintHost, the live flows a LivePrintHost).
    PrintDialog(AppContext& ctx, PrintHost& host, PrintDialogConfig config);
    // Sends a sheet that still holds figures (the end of the program), as Eject sends it.
    ~PrintDialog() override;

    // ---- What the host uses.

    // Loads the dialog on first use (printer choice, defaults, first layout) and shows it
    // without blocking the host's windows. False when the load failed or was cancelled; the
    // dialog is then hidden.
    bool showDialog();
    void setNormalState();
    void hideDialog();
    // The caption of the figure to be printed next, for a host whose figures differ (by the frame
    // printed): the caption box takes it unless it holds a caption the user wrote.
    void setDefaultCaption(const QString& caption);
    bool isLoaded() const { return loaded_; }
    const PrintRunState& hostState() const { return state_; }
    // The host's figure box on the page, as the layout placed it.
    const PrintFigureBox& hostFigure() const { return figure_; }
    // A replay or an export is running inside Start.
    bool isBusy() const { return running_; }
    // Live flows: a data file Start opened is being written (whatever the data-file box shows now).
    // Finishing the figure, Eject and Close end it, and a file that ends by itself (a full disk)
    // leaves the dialog as they do.
    bool writingDataFile() const;

    // The finish doorbell (`Picture_Link`): replay: the end-early question; live: the figure is
    // finished and a data file closed; recorded stretch: the recorded figure is finished.
    void ringFinish();
    // The reset doorbell (`Picture_Go`): units and layout recomputed, idle appearance. A click on
    // the status strip rings it too, unless a figure is being drawn or a data file written.
    void ringReset();
    // The dialog readied for the next figure on the same sheet, as an activation of a replay
    // program's dialog does: the status strip in `statusBack` without its text, Start enabled, End
    // disabled, Eject disabled unless the sheet holds a figure waiting to be sent. Nothing (false)
    // while a figure is being drawn, or a replay or an export runs.
    bool readyForNextFigure(Color statusBack);
    // The status strip's colour and text, as a host shows it around its own printing.
    void setStatus(Color back, const QString& text);
    void enableEject(bool enabled = true);
    // Eject, as its button does: the sheet is sent (an open data file is only closed).
    void ejectSheet();
    // Eject as the host's own end of the program (an exit command of the host that sends the
    // sheet itself): the dialog's end sends nothing after it, so a send that fails there is told
    // once, not again as the program ends.
    void ejectSheetAsTheProgramEnds();
    // The figure being drawn or recorded is given up from the host's side (the Cancel of a frame
    // of the host's own that records the figure): PrintActive cleared and the figure taken off
    // the sheet, as Close does.
    void cancelFigure();

    // The sheet the host draws its figure on while PrintActive is set, in printer pixels. Null
    // before the dialog is loaded.
    Canvas* page();
    // The sheet while a figure is being drawn on it (loaded and PrintActive), else null: the
    // gate of a live host's drawing step.
    Canvas* activePage();

    // For tests and for hosts that want to know where the sheet stands.
    const PageLayout* layout() const { return layout_.get(); }
    const DeferredSheet* sheet() const { return sheet_.get(); }
    // The printer, made on first use.
    QPrinter& printer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the form (print_dialog_form.cpp).
    void buildForm();
    void buildWhatToPrint(QWidget* frame);
    void buildSizes(QWidget* frame);
    void buildAfterPrint(QWidget* frame);
    void connectControls();

    // Load, units, boxes and the small handlers (print_dialog.cpp).
    bool load();
    bool measurePrinter(bool keepSheet);
    void noPrinter();
    void chooseUnit(LengthUnit unit);
    void showLayout();
    void layoutFigure();
    void holdBoxOfFigureBeingDrawn();
    // A figure that would reach below the bottom margin of a used sheet begins the next page.
    void beginNewPageUnlessTheFigureFits();
    // How far the next figure reaches above and below its box, on a fresh page or a used one.
    FigureReach nextFigureReach(bool freshPage);
    // What the next figure brings about its box begun on a fresh page and begun where it would now.
    struct NextFigureReaches {
        FigureReach onAFreshPage;
        FigureReach atTheCursor;
    };
    NextFigureReaches nextFigureReaches();
    // The "max" labels: the largest sizes the boxes take, from the margins, the sheet and what the
    // figure brings about its box as the dialog shows them now.
    void showLargestSizes();
    // Every control that changes what the figure brings about its box rewrites the labels.
    void followTheLargestSizes();
    // How far a header and a legend above the box move the next figure's box down.
    std::int64_t twipsAboveTheNextBox(bool freshPage) const;
    // The finish of the next figure rehearsed on a sheet of its own: how far below its box it ends.
    std::int64_t twipsBelowTheNextBox();
    // Start of a figure that no page holds whole: refused with the box's message, at the box.
    bool aPageHoldsTheNextFigure();
    // The refusal of a width or height no page holds whole.
    QString beyondAnyPageMessage(SizeBox box, FigureReach onAFreshPage) const;
    // The first control of the tab order, from Начать, that can take the focus now.
    void focusTheFirstControl();
    // Start prints the legend above the figure's box.
    bool legendAboveTheBox() const;
    void validateBox(SizeBox box, NumericEntry& entry);
    // What was typed and not yet checked goes: the boxes hold the sizes the layout last accepted.
    void dropDraft();
    void checkCaptionWidth();
    void headerChecked(bool checked);
    void captionChecked(bool checked);
    void spinUp();
    void spinDown();
    void choosePrinter();
    void showHelp();
    void setIdleAppearance();
    void setMarginBoxEnabled(bool enabled);
    void updateLegendBox();
    bool beepsOnOverlongText() const;
    void unload();

    // Start, End, Close, reset and Eject (print_dialog_run.cpp).
    void printStart();
    void replayStart();
    void exportStart();
    void liveStart();
    // After a live Начать: the keyboard to the host's start control.
    void keysToTheHostsStart();
    void printHeaderIfChecked();
    void printLegendIfChecked();
    void finishReplayFigure();
    void composeFigureEnd(PageComposer& composer);
    void dropStoppedFigure();
    // A figure begun by Start: its drawing goes onto the sheet apart from the figures kept, until
    // its finish keeps it or a cancel takes it off again.
    void beginOpenFigure();
    void clipToFigureBox();
    void keepOpenFigure();
    // The sheet, its cursor and the header box as they were before Start; nothing of the figure
    // will be sent.
    void takeOpenFigureOff();
    void advanceProgress();
    void endClicked();
    void confirmEarlyEnd();
    void finishLiveFigure();
    enum class DataFileEnd { Closed, Abandoned };
    void endDataFile(DataFileEnd how);
    void leaveDataMode();
    void finishRecordedFigure();
    void cancelPrinting();
    void cancelUnlessTheWindowOverIsMinimisedToo(QWindow& over);
    // The pointer stands on the dialog's own title bar, where its minimise button is.
    bool minimisedByItsOwnTitleBar() const;
    void noteOwnFrame();
    void resetPrintDialog();
    void statusStripClicked();
    bool sendSheet();
    // Draws the sheet on the printer, ends the document and empties the sheet. A failure is told
    // and keeps the sheet as it was, to be sent again. True when the document went out whole.
    bool printSheet();
    // After a failed send: the dialog as before it, the figures waiting and Eject enabled.
    void keepUnsentSheet(Color back, const QString& status);
    void reportPrinterProblem(const QString& description);
    friend class DialogReplayProgress;

    AppContext& ctx_;
    PrintHost& host_;
    PrintRunState& state_;
    PrintFigureBox& figure_;
    // The host in its flow's kind: exactly one is set, as the flow says.
    ReplayPrintHost* replayHost_;
    LivePrintHost* liveHost_;
    PrintDialogConfig config_;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<PrinterSheet> printerSheet_;
    std::unique_ptr<DeferredSheet> sheet_;
    std::unique_ptr<PageLayout> layout_;

    // Where the sheet stood when the open figure began.
    struct OpenFigure {
        PageLayout::SheetPosition before;
        bool headerWasChecked = false;
    };
    std::optional<OpenFigure> openFigure_;

    bool loaded_ = false;
    bool running_ = false;    // a replay or an export inside Start
    bool sentAtProgramEnd_ = false;  // the host's end of the program has sent the sheet
    bool stopped_ = false;    // Close confirmed during the run
    // The frame the window manager last gave the dialog.
    QMargins ownFrame_;
    // A dialog minimised from elsewhere than its own title bar, the window it stands over not
    // minimised yet: the window's minimise, if it follows at once, took the dialog along.
    QMetaObject::Connection awaitingOversMinimise_;
    int progressSpan_ = 0;  // the status strip's inner width, in twips
    int progressStep_ = 0;
    int progressFill_ = 0;
    int progressPercent_ = 0;

    // Controls.
    QCheckBox* checkHeader_ = nullptr;
    QTextEdit* textHeader_ = nullptr;
    QCheckBox* checkCaption_ = nullptr;
    QTextEdit* textCaption_ = nullptr;
    QCheckBox* checkLegend_ = nullptr;
    QCheckBox* checkValues_ = nullptr;
    QCheckBox* checkFrame_ = nullptr;
    QCheckBox* checkInertial_ = nullptr;
    QCheckBox* checkRelative_ = nullptr;
    QLabel* labelThickness_ = nullptr;
    SpinButton* spinThickness_ = nullptr;
    QRadioButton* unitOptions_[4] = {};
    QLineEdit* sizeBoxes_[4] = {};
    NumericEntry* sizeEntries_[4] = {};
    QLabel* labelMaxX_ = nullptr;
    QLabel* labelMaxY_ = nullptr;
    QPushButton* commandPrinter_ = nullptr;
    QCheckBox* checkWrite_ = nullptr;
    QPushButton* commandPrint_ = nullptr;
    QPushButton* commandEnd_ = nullptr;
    StatusStrip* pictureGo_ = nullptr;
    QPushButton* commandEject_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
    QWidget* pictureLink_ = nullptr;
    QAction* mnuClose_ = nullptr;
    QAction* mnuHelp_ = nullptr;
};

}  // namespace tessmoor

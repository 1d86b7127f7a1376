// The live print flow with a small fake host whose run draws a diagonal across the figure box,
// one segment a step, and writes one data row a step: printed to a PDF at 600 dpi and read back,
// and its data file compared byte for byte.

#include "common/ui/live_data_file.h"
#include "common/ui/live_print_entry.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_dialog_sheet.h"

#include "common/testing/data_file_start_checks.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/test_app_context.h"
#include "common/testing/writer_in_another_process.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "common/ui/tests/printed_sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace tessmoor {
namespace {

using testing::PdfWord;

constexpr int kSteps = 40;

class DiagonalLiveHost : public LivePrintHost {
public:
    explicit DiagonalLiveHost(AppContext& ctx)
        : dataFile(ctx, DataFileSettings{{"X1", "Y1", "X2", "Y2"}, QStringLiteral("tors.dat"), QStringLiteral("Print Job")},
                   *this) {}

    PrintHostState state;
    PrintDialog* dialog = nullptr;
    LiveDataFile dataFile;
    int step = 0;
    int starts = 0;
    int cancels = 0;

    PrintHostState& printState() override { return state; }
    PrintFigureBox& printFigure() override { return state; }
    LegendText legendText() const override {
        return LegendText{"Легенда:   ", {{state.PrintLineWidth + 1, "  - траектория звезды 1,   "},
                                          {state.PrintLineWidth, "  - траектория звезды 2."}}};
    }
    std::string valuesLine() const override { return "(отношение масс  0.50)"; }
    void ringStart() override {
        ++starts;
        step = 0;
    }
    bool openDataFile() override { return dataFile.open(); }
    void closeDataFile() override { dataFile.close(); }
    bool dataFileOpen() const override { return dataFile.isOpen(); }
    void printingCancelled() override { ++cancels; }

    // One step of the host's run: the next segment on the page while printing, the row of the
    // step while the file is open.
    void advance() {
        const CanvasPoint from = pointAt(step);
        ++step;
        const CanvasPoint to = pointAt(step);
        if (Canvas* page = dialog->activePage()) {
            page->setPenWidth(state.PrintLineWidth);
            page->line(from.x, from.y, to.x, to.y);
        }
        const std::array<double, 4> row{-2.0 / 3 + step, 0.0, 1.0 / 3, -0.5 * step};
        dataFile.writeRow(row);
    }
    CanvasPoint pointAt(int s) const {
        const double f = static_cast<double>(s) / kSteps;
        return {state.PrintFigLeft + f * state.PrintFigWidth, state.PrintFigTop + f * state.PrintFigHeight};
    }
};

// The live hosts' dialog: legend at 10 points always, values line 10, 9, 8 points.
PrintDialogConfig liveConfig() {
    PrintDialogConfig config;
    config.flow = PrintFlow::Live;
    config.windowCaption = QStringLiteral(" Печать орбит ");
    config.headerText = QStringLiteral("program");
    config.captionText = QStringLiteral("Рис. 1.  Траектории компонент program");
    config.headerFont = FontChoice{"Times New Roman Cyr", 16, false};
    config.legendNeedsWideLines = true;
    config.legendShrinks = false;
    config.valuesFont = ValuesFont{10, 8};
    config.closeBoxUnloads = false;
    config.closeAbandonsSheet = true;
    config.ejectAfterSend = EjectAfterSend::Disabled;
    return config;
}

class LivePrintFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The teacher started the program from a folder of their own.
        ASSERT_TRUE(QDir(ctx.programFolder()).mkdir(QStringLiteral("started-here")));
        ctx.setCurrentFolder(ctx.programFolder() + QStringLiteral("/started-here"));
        pdfPath = ctx.programFolder() + QStringLiteral("/live.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
        dialog = std::make_unique<PrintDialog>(ctx, host, liveConfig());
        host.dialog = dialog.get();
        hostWindow.setObjectName(QStringLiteral("Form1"));
        ASSERT_EQ(printMenu(), LivePrintEntryOutcome::DialogShown);
        ctx.scripted().clearCalls();
    }
    template <class T>
    T* child(const char* name) const {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    LivePrintEntryOutcome printMenu(bool printer = true) {
        return RunLivePrintEntry(ctx.dialogs(), *dialog, hostWindow, printer);
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) host.advance();
    }
    QString dataPath(const char* name) const { return ctx.currentFolder() + QLatin1Char('/') + QLatin1String(name); }
    // The files of the current folder; the program's folder holds none of the run's.
    QStringList writtenFiles() const {
        EXPECT_EQ(QDir(ctx.programFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{});
        return QDir(ctx.currentFolder()).entryList(QDir::Files | QDir::Hidden);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void startDataFile(const char* name) {
        child<QCheckBox>("Check_Write")->click();
        ctx.scripted().answerInput(QString::fromLatin1(name));
        child<QPushButton>("Command_Print")->click();
    }

    TestAppContext ctx;
    DiagonalLiveHost host{ctx};
    QWidget hostWindow;
    std::unique_ptr<PrintDialog> dialog;
    QString pdfPath;
};

TEST_F(LivePrintFlowTest, PrintedRunReadsBackWithItsHeaderLegendTraceCaptionAndValues) {
    testing::ChooseLegendAndValues(*dialog);
    child<QPushButton>("Command_Print")->click();
    ASSERT_EQ(host.starts, 1);
    ASSERT_TRUE(host.state.PrintActive);
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), "Продолжайте...");
    ASSERT_EQ(host.state.PrintFigWidth, 2840);  // 12 cm: 12 x 568 / 2.4
    ASSERT_EQ(host.state.PrintFigHeight, 2367);
    run(kSteps);
    // The Print menu during a printed run finishes the figure and brings the dialog to idle.
    ASSERT_EQ(printMenu(), LivePrintEntryOutcome::DialogShown);
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("Command_End")->isEnabled());
    run(3);  // the run goes on, no longer drawn on the page
    child<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = testing::PdfWordsOf(pdfPath);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectFirstFigureLines(words, "program", 3.0));
    const PdfWord header = *testing::FindPdfWord(words, QStringLiteral("program"));
    EXPECT_NEAR(header.yMax - header.yMin, 16 * 1.15, 2.5);  // 16 points
    const PdfWord values = *testing::FindPdfWord(words, QStringLiteral("(отношение"));
    EXPECT_NEAR(values.yMax - values.yMin, 10 * 1.15, 1.5);  // 10 points: it fits the box

    // The trace: the diagonal of the box, dark along it and nowhere beside it.
    const testing::PrintedPage page = testing::PrintedSheetOf(pdfPath);
    ASSERT_FALSE(page.isNull());
    const auto dark = [&](double xPixels, double yPixels) { return page.darkNear(xPixels, yPixels, 1); };
    const double left = host.state.PrintFigLeft;
    for (const double f : {0.1, 0.5, 0.9}) {
        EXPECT_TRUE(dark(left + f * 2840, 1079 + f * 2367)) << f;
        EXPECT_FALSE(dark(left + f * 2840 + 120, 1079 + f * 2367)) << f;
    }
}

TEST_F(LivePrintFlowTest, AFinishedFigureWaitingOnTheSheetIsSentWhenTheProgramEnds) {
    child<QPushButton>("Command_Print")->click();
    run(kSteps);
    child<QPushButton>("Command_End")->click();  // "Закончить"; the sheet is not sent yet
    ASSERT_FALSE(QFile::exists(pdfPath));
    host.dialog = nullptr;
    dialog.reset();  // the program ends
    ASSERT_TRUE(QFile::exists(pdfPath));
    const std::vector<PdfWord> words = testing::PdfWordsOf(pdfPath);
    EXPECT_TRUE(testing::FindPdfWord(words, QStringLiteral("program")));
    EXPECT_TRUE(testing::FindPdfWord(words, QStringLiteral("Рис.")));
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

TEST_F(LivePrintFlowTest, AnEmptyOrSentSheetSendsNothingMoreWhenTheProgramEnds) {
    child<QPushButton>("Command_Print")->click();
    run(kSteps);
    child<QPushButton>("Command_End")->click();
    child<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::remove(pdfPath));
    host.dialog = nullptr;
    dialog.reset();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(LivePrintFlowTest, DataFileHoldsItsHeaderAndOneRowAStepInPrintZones) {
    startDataFile("rows.dat");
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_EQ(host.starts, 0);
    run(2);
    const QByteArray rows("X1            Y1            X2            Y2\r\n"
                          " .3333333      0             .3333333     -.5 \r\n"
                          " 1.333333      0             .3333333     -1 \r\n");
    EXPECT_EQ(contents(dataPath("rows.dat")), rows);  // in the file while the run goes on
    dialog->ringFinish();
    EXPECT_FALSE(host.state.PrintWriteData);
    EXPECT_EQ(contents(dataPath("rows.dat")), rows);
    EXPECT_EQ(writtenFiles(), QStringList{QStringLiteral("rows.dat")});
}

// Rows held back while the dialog cannot yet tell whose minimise it was: written in their order
// once the file is kept; dropped when the dialog's own minimise ends the file, or the program ends
// it meanwhile (the rows were made after the teacher's minimise).
enum class HoldEnd { Kept, ClosedMeanwhile, Dropped };

class HeldRowsTest : public LivePrintFlowTest, public ::testing::WithParamInterface<HoldEnd> {};

TEST_P(HeldRowsTest, ReachTheFileInOrderUnlessTheHoldDropsThem) {
    const QByteArray header("X1            Y1            X2            Y2\r\n");
    const QByteArray firstRow(" .3333333      0             .3333333     -.5 \r\n");
    const QByteArray heldRows(" 1.333333      0             .3333333     -1 \r\n"
                              "\r\n"
                              " 2.333333      0             .3333333     -1.5 \r\n");
    startDataFile("held.dat");
    run(1);
    host.dataFile.holdRows();
    run(1);
    host.dataFile.writeLine("");
    run(1);
    EXPECT_EQ(contents(dataPath("held.dat")), header + firstRow) << "a held row went into the file";
    switch (GetParam()) {
        case HoldEnd::Kept: host.dataFile.endHold(true); break;
        case HoldEnd::ClosedMeanwhile: host.dataFile.close(); break;
        case HoldEnd::Dropped:
            host.dataFile.endHold(false);
            host.dataFile.close();
            break;
    }
    EXPECT_EQ(contents(dataPath("held.dat")), header + firstRow + (GetParam() == HoldEnd::Kept ? heldRows : QByteArray()));
    run(1);
    dialog->ringFinish();
    const QByteArray nextRow(" 3.333333      0             .3333333     -2 \r\n");
    EXPECT_EQ(contents(dataPath("held.dat")),
              header + firstRow + (GetParam() == HoldEnd::Kept ? heldRows + nextRow : QByteArray()))
        << "after the hold a row is written at once, and none after the file ended";
}

INSTANTIATE_TEST_SUITE_P(EachEndOfTheHold, HeldRowsTest,
                         ::testing::Values(HoldEnd::Kept, HoldEnd::ClosedMeanwhile, HoldEnd::Dropped));

TEST_F(LivePrintFlowTest, RowsOfARunBeforeTheFileIsOpenWriteNothing) {
    child<QCheckBox>("Check_Write")->click();
    ASSERT_TRUE(host.state.PrintWriteData);
    run(5);
    EXPECT_FALSE(host.dataFile.isOpen());
    EXPECT_EQ(host.dataFile.rowsWritten(), 0u);
    ctx.scripted().answerInput(QStringLiteral("late.dat"));
    child<QPushButton>("Command_Print")->click();
    run(1);
    dialog->ringFinish();
    EXPECT_EQ(contents(dataPath("late.dat")).count("\r\n"), 2);  // the header and the one row
}

struct NameAnswerCase {
    const char* name;
    bool existing;                       // "tors.dat" is there before Start
    std::vector<std::optional<QString>> inputs;
    std::vector<Dialogs::Answer> overwrite;  // answers to the overwrite question, in order
    bool opens;
};

class DataFileNameTest : public LivePrintFlowTest, public ::testing::WithParamInterface<NameAnswerCase> {};

TEST_P(DataFileNameTest, NameBoxAnswersOpenTheFileOrLeaveTheDataMode) {
    const NameAnswerCase& c = GetParam();
    if (c.existing) {
        QFile old(dataPath("tors.dat"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    child<QCheckBox>("Check_Write")->click();
    std::size_t nextOverwrite = 0;
    for (const std::optional<QString>& input : c.inputs) {
        ctx.scripted().answerInput(input);
        if (input && *input == QStringLiteral("tors.dat") && c.existing) {
            ctx.scripted().answerMessage(c.overwrite.at(nextOverwrite++));
        }
    }
    child<QPushButton>("Command_Print")->click();
    EXPECT_EQ(ctx.scripted().pendingAnswers(), 0u);
    EXPECT_EQ(host.dataFile.isOpen(), c.opens);
    EXPECT_EQ(host.state.PrintWriteData, c.opens);
    EXPECT_EQ(child<QCheckBox>("Check_Write")->isChecked(), c.opens);
    EXPECT_EQ(child<QPushButton>("Command_Print")->isEnabled(), !c.opens);
    if (!c.opens && c.existing) {
        EXPECT_EQ(contents(dataPath("tors.dat")), QByteArray("old"));
    }
    const auto& calls = ctx.scripted().calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].text, "Type a name for the data file:");
    EXPECT_EQ(calls[0].title, "Write Data to ASCII file");
    EXPECT_EQ(calls[0].defaultText, "tors.dat");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DataFileNameTest,
    ::testing::Values(
        NameAnswerCase{"CancelOfTheNameBoxLeavesTheDataMode", false, {std::nullopt}, {}, false},
        NameAnswerCase{"EmptyNameAsksAgain", false, {QString(), QStringLiteral("tors.dat")}, {}, true},
        NameAnswerCase{"NoToOverwriteAsksAgain", true, {QStringLiteral("tors.dat"), QStringLiteral("b.dat")},
                       {Dialogs::Answer::No}, true},
        NameAnswerCase{"CancelToOverwriteLeavesTheDataModeAndTheOldFile", true, {QStringLiteral("tors.dat")},
                       {Dialogs::Answer::Cancel}, false},
        NameAnswerCase{"YesToOverwriteOpens", true, {QStringLiteral("tors.dat")}, {Dialogs::Answer::Yes}, true}),
    [](const ::testing::TestParamInfo<NameAnswerCase>& info) { return std::string(info.param.name); });

TEST_F(LivePrintFlowTest, UnwritableNameShowsItsErrorAndAsksAgain) {
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("no/such/folder/x.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    child<QPushButton>("Command_Print")->click();
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].title, "Print Job");
    EXPECT_EQ(calls[1].text, "Path not found");
    EXPECT_FALSE(host.dataFile.isOpen());
}

TEST_F(LivePrintFlowTest, CloseDropsTheWholeSheetAndTheNextFigureStartsAtTheTopMargin) {
    const std::int32_t freshTop = host.state.PrintFigTop;
    child<QPushButton>("Command_Print")->click();
    run(kSteps);
    dialog->ringFinish();
    child<QPushButton>("Command_Print")->click();
    run(4);
    child<QPushButton>("Command_Cancel")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_TRUE(dialog->sheet()->empty());
    EXPECT_TRUE(dialog->layout()->sheetFresh());
    EXPECT_EQ(host.state.PrintFigTop, freshTop);
    EXPECT_TRUE(child<QLineEdit>("Text_Margin")->isEnabled());
    child<QPushButton>("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

// Where Close keeps the sheet (a host that says so), Close, the close box or minimising the
// dialog in the middle of a figure gives that figure up: the sheet holds the figures finished
// before it and nothing of it, drawn or sent later; the host is told; the next figure stands where
// the one given up stood.
enum class CloseRoute { Item, Box, Minimise };

class AFigureGivenUp : public LivePrintFlowTest, public ::testing::WithParamInterface<CloseRoute> {};

TEST_P(AFigureGivenUp, LeavesNothingOfItOnTheSheet) {
    host.dialog = nullptr;
    dialog.reset();
    PrintDialogConfig config = liveConfig();
    config.closeAbandonsSheet = false;
    ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
    dialog = std::make_unique<PrintDialog>(ctx, host, config);
    host.dialog = dialog.get();
    ASSERT_EQ(printMenu(), LivePrintEntryOutcome::DialogShown);
    child<QPushButton>("Command_Print")->click();
    run(kSteps);
    child<QPushButton>("Command_End")->click();
    const std::size_t finished = dialog->sheet()->callCount();
    const std::int32_t nextTop = host.state.PrintFigTop;
    child<QPushButton>("Command_Print")->click();
    run(4);
    ASSERT_GT(dialog->sheet()->callCount(), finished);
    switch (GetParam()) {
    case CloseRoute::Item: dialog->findChild<QAction*>(QStringLiteral("Mnu_Close"))->trigger(); break;
    case CloseRoute::Box: dialog->close(); break;
    case CloseRoute::Minimise: dialog->setWindowState(Qt::WindowMinimized); break;
    }
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_EQ(host.cancels, 1);
    run(10);
    EXPECT_EQ(dialog->sheet()->callCount(), finished) << "the figure given up is off the sheet";
    ASSERT_EQ(printMenu(), LivePrintEntryOutcome::DialogShown);
    EXPECT_EQ(host.state.PrintFigTop, nextTop);
    host.dialog = nullptr;
    dialog.reset();  // the program ends and sends the finished figure alone
    const std::vector<PdfWord> words = testing::PdfWordsOf(pdfPath);
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "Рис."; }), 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, AFigureGivenUp,
                         ::testing::Values(CloseRoute::Item, CloseRoute::Box, CloseRoute::Minimise),
                         [](const auto& info) {
                             switch (info.param) {
                             case CloseRoute::Item: return std::string("CloseItem");
                             case CloseRoute::Box: return std::string("CloseBox");
                             case CloseRoute::Minimise: return std::string("Minimise");
                             }
                             return std::string();
                         });

TEST_F(LivePrintFlowTest, CloseWhileWritingKeepsTheRowsWrittenInTheReplacedFile) {
    {
        QFile old(dataPath("tors.dat"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an old file, longer than the header and three rows of the new one, so that a file "
                  "that was only overwritten and not emptied would show its tail here ......................");
    }
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    child<QPushButton>("Command_Print")->click();
    run(3);
    child<QPushButton>("Command_Cancel")->click();
    EXPECT_FALSE(host.dataFile.isOpen());
    EXPECT_FALSE(host.state.PrintWriteData);
    const QByteArray written = contents(dataPath("tors.dat"));
    EXPECT_TRUE(written.startsWith("X1            Y1            X2            Y2\r\n")) << written.toStdString();
    EXPECT_EQ(written.count("\r\n"), 4);
    EXPECT_TRUE(written.endsWith(" 2.333333      0             .3333333     -1.5 \r\n")) << written.toStdString();
    EXPECT_EQ(writtenFiles(), QStringList{QStringLiteral("tors.dat")});
}

TEST_F(LivePrintFlowTest, FullDiskIsToldAtTheRowAndTheRowsBeforeItStay) {
    startDataFile("tors.dat");
    run(1);
    const qint64 beforeTheLimit = QFileInfo(dataPath("tors.dat")).size();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    {
        const testing::FileSizeLimit diskFull(static_cast<std::size_t>(beforeTheLimit) + 10);
        run(3);
    }
    ASSERT_EQ(ctx.scripted().calls().size(), 2u);  // the name, then the full disk at once
    const auto& told = ctx.scripted().calls()[1];
    EXPECT_EQ(told.title, "Print Job");
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Disk full"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("tors.dat"))) << told.text.toStdString();
    EXPECT_FALSE(host.dataFile.isOpen());
    dialog->ringFinish();
    EXPECT_EQ(ctx.scripted().calls().size(), 2u);
    // The row the disk filled in is cut away: the file ends with the last whole row.
    const QByteArray kept = contents(dataPath("tors.dat"));
    EXPECT_EQ(kept.size(), beforeTheLimit) << kept.toStdString();
    EXPECT_EQ(kept.count("\r\n"), 2);
    EXPECT_EQ(writtenFiles(), QStringList{QStringLiteral("tors.dat")});
}

// A disk already full when the file opens: the failure is told and the name asked again, and no
// empty file is left behind, so the same name typed again asks no question about a file the
// program never wrote.
TEST_F(LivePrintFlowTest, DiskFullAtTheStartLeavesNoFileAndTheSameNameAsksNoQuestion) {
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    {
        const testing::FileSizeLimit diskFull(0);
        child<QPushButton>("Command_Print")->click();
    }
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].text, QStringLiteral("Disk full"));
    EXPECT_EQ(calls[2].kind, DialogKind::Input);
    EXPECT_EQ(writtenFiles(), QStringList{});

    ctx.scripted().clearCalls();
    startDataFile("tors.dat");
    ASSERT_EQ(ctx.scripted().calls().size(), 1u) << "no overwrite question";
    EXPECT_TRUE(host.dataFile.isOpen());
}

// A folder's name is refused as a folder at once, with no question whether to overwrite it, and
// the name asked again.
TEST_F(LivePrintFlowTest, AFoldersNameIsRefusedWithNoOverwriteQuestion) {
    ASSERT_TRUE(QDir(ctx.currentFolder()).mkdir(QStringLiteral("runs")));
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("runs"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    QTest::mouseClick(child<QPushButton>("Command_Print"), Qt::LeftButton);
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, DialogKind::Message);
    EXPECT_FALSE(calls[1].text.contains(QStringLiteral("Overwrite"))) << calls[1].text.toStdString();
    EXPECT_TRUE(calls[1].text.contains(QStringLiteral("folder"))) << calls[1].text.toStdString();
    EXPECT_EQ(calls[1].title, "Print Job");
    EXPECT_TRUE(host.dataFile.isOpen());
    EXPECT_TRUE(QFileInfo(dataPath("runs")).isDir());
}

TEST_F(LivePrintFlowTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx, *dialog, ctx.currentFolder());
}

// Another program of the package writing tors.dat in the same folder: Start does not empty the
// file under it, says so and asks for another name; once that program has finished the file,
// the name is free again.
TEST_F(LivePrintFlowTest, FileAnotherProgramIsWritingIsRefusedAndAnotherNameAsked) {
    const QString shared = dataPath("tors.dat");
    testing::WriterInAnotherProcess other(QFile::encodeName(shared).toStdString());
    ASSERT_TRUE(other.holding());
    const QByteArray theirs = contents(shared);
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("mine.dat"));
    child<QPushButton>("Command_Print")->click();
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);  // no overwrite question: the refusal, then the name again
    EXPECT_EQ(calls[1].text, DataFileInUseText(QStringLiteral("tors.dat")));
    EXPECT_EQ(calls[1].title, "Print Job");
    EXPECT_EQ(calls[1].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(calls[2].defaultText, "tors.dat");
    EXPECT_TRUE(host.dataFile.isOpen());
    run(2);
    printMenu();  // finishes the file
    EXPECT_EQ(contents(shared), theirs);
    EXPECT_EQ(contents(dataPath("mine.dat")).count("\r\n"), 3);

    ASSERT_TRUE(other.finish());
    ctx.scripted().clearCalls();
    child<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    child<QPushButton>("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 2u);
    EXPECT_EQ(ctx.scripted().calls()[1].text, "File tors.dat already exists. Overwrite?");
    run(1);
    printMenu();
    EXPECT_EQ(contents(shared).count("\r\n"), 2);
    EXPECT_TRUE(contents(shared).startsWith("X1 "));
}

TEST_F(LivePrintFlowTest, PrintMenuWithoutAPrinterSaysHowToInstallOne) {
    dialog->hide();
    hostWindow.showMaximized();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    EXPECT_EQ(printMenu(false), LivePrintEntryOutcome::NoPrinter);
    EXPECT_FALSE(hostWindow.isMaximized());
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Печать траекторий");
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith("Перед тем, как производить печать"));
    hostWindow.hide();
}

// Each box speaks one language: a host that asks the file's name in Russian still shows "Disk full"
// under "Print Job", and the note that follows it is English; the refusal of a file another program
// writes follows the title of its box. The host hears that the full disk ended its file, once.
TEST(DataFileBoxes, TheNoteAndTheRefusalSpeakTheLanguageOfTheirBox) {
    TestAppContext ctx;
    testing::FakeLiveHost host;
    int endsHeard = 0;
    host.listenForDataFileEnd([&endsHeard] { ++endsHeard; });
    LiveDataFile file(ctx, DataFileSettings{{"X", "Y"}, QStringLiteral("rows.dat"), QStringLiteral("Print Job"),
                                            QStringLiteral("Введите имя для файла данных:")},
                      host);
    ctx.scripted().answerInput(QStringLiteral("rows.dat"));
    ASSERT_TRUE(file.open());
    const std::array<double, 2> row{1.0, 2.0};
    file.writeRow(row);
    EXPECT_EQ(endsHeard, 0);
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    {
        const testing::FileSizeLimit diskFull(
            static_cast<std::size_t>(QFileInfo(ctx.currentFolder() + QStringLiteral("/rows.dat")).size()));
        file.writeRow(row);
        file.writeRow(row);
    }
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(endsHeard, 1);
    EXPECT_EQ(ctx.scripted().calls().back().title, QStringLiteral("Print Job"));
    EXPECT_EQ(ctx.scripted().calls().back().text,
              QStringLiteral("Disk full\n\nThe data file rows.dat keeps the rows written so far; no further rows are "
                             "written."));

    const std::pair<QString, QString> refusals[] = {
        {QStringLiteral("Print Job"),
         QStringLiteral("File rows.dat is being written by another program now.  Type another name.")},
        {QStringLiteral("Печать рисунков"),
         QStringLiteral("Файл rows.dat сейчас записывает другая программа.  Введите другое имя файла.")},
    };
    for (const auto& [title, text] : refusals) {
        SCOPED_TRACE(title.toStdString());
        EXPECT_EQ(DataFileInUseText(QStringLiteral("rows.dat"), title), text);
        EXPECT_EQ(DataFileErrorText(dataFileInUse(), QStringLiteral("rows.dat"), title), text);
    }
}

}  // namespace
}  // namespace tessmoor

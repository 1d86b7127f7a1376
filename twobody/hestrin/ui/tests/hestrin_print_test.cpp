// hestrin's live printing offscreen: a printed run read back from a 600 dpi PDF, the data file of
// a run byte for byte, and the start doorbell rung only by the dialog.

#include "twobody/hestrin/ui/hestrin_program.h"

#include "common/testing/data_file_end_checks.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/data_file_start_checks.h"
#include "common/testing/file_contents.h"
#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/printer_choice_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/test_app_context.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/core/trajectory_data_file.h"
#include "common/ui/print_dialog_sheet.h"

#include <memory>

namespace hestrin {
namespace {

constexpr double kPdfMarginPoints = 10 / 25.4 * 72;  // the printer's 10 mm page margins
double pdfPoints(double pixels) { return kPdfMarginPoints + pixels * 72.0 / 600.0; }

class HestrinPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<HestrinProgram>(ctx);
        program->Main(tessmoor::ScreenTwips{15360, 11520});
        program->setPrinterProbe([] { return true; });
        pdfPath = ctx.programFolder() + QStringLiteral("/hestrin.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdfPath);
            p.setResolution(600);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageOrientation(QPageLayout::Portrait);
            p.setPageMargins(QMarginsF(pageMarginMm, pageMarginMm, pageMarginMm, pageMarginMm), QPageLayout::Millimeter);
        });
        printMenu();
        ctx.scripted().clearCalls();
    }
    void printMenu() { program->window().findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger(); }
    template <class T>
    T* dialogChild(const char* name) const {
        return program->printDialog().findChild<T*>(QString::fromLatin1(name));
    }
    // Начать (which restarts and starts the run), a while of the run, Закончить: one figure.
    void printAFigure() {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        for (int i = 0; i < 20; ++i) program->window().Tick();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    }
    // Ticks until the run stops by itself.
    int runToItsEnd() {
        int ticks = 0;
        while (program->window().running() && ticks < 20000) {
            program->window().Tick();
            ++ticks;
        }
        return ticks;
    }
    // The run goes on for a few ticks, started when it stands still.
    void runAWhile() {
        if (!program->window().running()) program->window().ToggleRun();
        for (int i = 0; i < 3; ++i) program->window().Tick();
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
    QString pdfPath;
    double pageMarginMm = 10;  // the printer's page margins
};

TEST(HestrinPrintItem, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(ctx, program.window(), ctx.programFolder() + QStringLiteral("/hestrin.pdf"));
}

TEST_F(HestrinPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx, program->printDialog(), ctx.currentFolder());
}

TEST_F(HestrinPrintTest, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithItsFigure(ctx, program->printDialog(), ctx.currentFolder(), [this] { runAWhile(); });
}

TEST_F(HestrinPrintTest, ADataFileEndsWithTheDialogsCloseWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithTheDialogsClose(ctx, program->printDialog(), ctx.currentFolder(),
                                                     [this] { runAWhile(); });
}

TEST_F(HestrinPrintTest, ADataFileEndsWithTheDialogsMinimiseWhateverTheMainWindowDoes) {
    tessmoor::expectADataFileEndsWithTheDialogsMinimise(ctx, program->printDialog(), program->window(),
                                                        ctx.currentFolder(), [this] { runAWhile(); });
}

TEST_F(HestrinPrintTest, ADataFileEndedByAFullDiskFreesTheButtons) {
    tessmoor::expectADataFileEndedByAFullDiskFreesTheButtons(ctx, program->printDialog(), ctx.currentFolder(),
                                                             [this] { runAWhile(); });
}

TEST_F(HestrinPrintTest, ASizeTypedWhileAFigureIsDrawnLaysOutTheNextFigure) {
    tessmoor::expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(program->printDialog(), pdfPath,
                                                                   [this] { runAWhile(); });
}

// A figure as tall as a page holds fills the sheet; the Print menu, and the next figure begins the
// second page, whole.
TEST_F(HestrinPrintTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        program->printDialog(), ctx.scripted(), pdfPath,
        [this] { printAFigure(); }, [this] { printMenu(); });
}

TEST_F(HestrinPrintTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        program->printDialog(), ctx.scripted(), pdfPath,
        [this] { printAFigure(); }, [this] { printMenu(); });
}

TEST_F(HestrinPrintTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(program->printDialog(), ctx.scripted(), pdfPath,
                                                               [this] { printAFigure(); });
}

// The file printer's whole A4 sheet, without page margins of its own.
class HestrinPrintOnAWholeSheetTest : public HestrinPrintTest {
protected:
    void SetUp() override {
        pageMarginMm = 0;
        HestrinPrintTest::SetUp();
    }
};

// The teacher clears the bottom margin (Ctrl+A, 0, Tab) and types a height of 23 cm (Tab), which
// only the page's whole foot holds: both are taken without a word, and the figure prints whole on
// the one page, its caption below its box and above the page's foot.
TEST_F(HestrinPrintOnAWholeSheetTest, WithNoBottomMarginA23CentimetreFigureIsTakenAndPrintsWhole) {
    tessmoor::PrintDialog& dialog = program->printDialog();
    dialog.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&dialog));
    const auto typeAndTab = [](QLineEdit* box, const char* text) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Tab);
    };
    // With the bottom margin of 2.5 cm no page holds it.
    ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    typeAndTab(dialogChild<QLineEdit>("Text_Height"), "23");
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith("The figure does not fit on a paper sheet!"));
    ctx.scripted().clearCalls();

    typeAndTab(dialogChild<QLineEdit>("Text_MarginB"), "0");
    typeAndTab(dialogChild<QLineEdit>("Text_Height"), "23");
    for (const tessmoor::DialogCall& call : ctx.scripted().calls()) ADD_FAILURE() << call.text.toStdString();
    EXPECT_EQ(dialogChild<QLineEdit>("Text_MarginB")->text(), "0");
    EXPECT_EQ(dialogChild<QLineEdit>("Text_Height")->text(), "23.0");
    EXPECT_EQ(dialog.hostFigure().PrintFigHeight, 5443);  // 23 x 568 / 2.4

    ctx.scripted().answerEveryFurtherMessage(tessmoor::Dialogs::Answer::Ok);  // no room for a next one
    QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
    const tessmoor::PrintFigureBox box = dialog.hostFigure();
    for (int i = 0; i < 20; ++i) program->window().Tick();
    QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    dialogChild<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    // The sheet's printable top is its edge: printer pixels are 72 / 600 points from it.
    const auto points = [](double pixels) { return pixels * 72.0 / 600.0; };
    const double footPoints = dialog.layout()->metrics().pageHeightTwips / 20.0;
    const auto words = tessmoor::testing::PdfWordsOf(pdfPath);
    for (const tessmoor::testing::PdfWord& w : words) {
        EXPECT_EQ(w.page, 1) << w.text.toStdString();
        EXPECT_LE(w.yMax, footPoints + 1) << w.text.toStdString() << " ends below the page's foot";
    }
    const auto caption = tessmoor::testing::FindPdfWord(words, QStringLiteral("Траектории"));
    ASSERT_TRUE(caption);
    EXPECT_GT(caption->yMin, points(box.PrintFigTop + box.PrintFigHeight));
}

TEST_F(HestrinPrintTest, NoKeyAfterStartActsUnasked) {
    tessmoor::expectNoKeyAfterStartActsUnasked(program->printDialog(), pdfPath, [this] {
        runAWhile();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

TEST_F(HestrinPrintTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::expectTabWalksThePrintDialog(
        program->printDialog(), pdfPath, [this] { printAFigure(); }, [this] { printMenu(); });
}

// The locale writes a decimal comma from the program's start, as the main window's "0,50" shows.
class HestrinPrintWithCommaTest : public HestrinPrintTest {
protected:
    void SetUp() override {
        ctx.setDecimalComma(true);
        HestrinPrintTest::SetUp();
    }
};

TEST_F(HestrinPrintWithCommaTest, ThePrintDialogWritesAndReadsTheDecimalComma) {
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx, program->printDialog());
}

TEST_F(HestrinPrintTest, DialogOpensWithTheProgramsTexts) {
    tessmoor::PrintDialog& dialog = program->printDialog();
    EXPECT_EQ(dialog.windowTitle(), " Печать орбит ");
    EXPECT_EQ(dialogChild<QWidget>("Text_Header")->property("plainText").toString(), "hestrin");
    EXPECT_EQ(dialogChild<QWidget>("Text_Caption")->property("plainText").toString(),
              "Рис. 1.  Траектории компонент hestrin");
    EXPECT_EQ(dialogChild<QLabel>("Label_Thickness")->text(), "2");
    EXPECT_FALSE(dialogChild<QPushButton>("Command_End")->isEnabled());
    ctx.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    dialogChild<QAction>("Mnu_Help")->trigger();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    const tessmoor::DialogCall& help = ctx.scripted().calls()[0];
    EXPECT_EQ(help.title, "Печать траекторий");
    EXPECT_TRUE(help.text.startsWith("Чтобы вывести на печать траектории компонент hestrin, введите ширину"));
    EXPECT_TRUE(help.text.contains("памяти компьютера. \n\nВы можете"));
    EXPECT_TRUE(help.text.endsWith("нажав кнопку 'Послать на принтер'. "));
}

TEST_F(HestrinPrintTest, PrintedRunReadsBackWithHeaderLegendCaptionValuesAndTrace) {
    dialogChild<QCheckBox>("Check_Legend")->setChecked(true);
    dialogChild<QCheckBox>("Check_Values")->click();
    dialogChild<QPushButton>("Command_Print")->click();
    // Start rang the doorbell: the run restarted and runs, drawn on the page too.
    ASSERT_TRUE(program->shared().Print.PrintActive);
    ASSERT_TRUE(program->window().running());
    EXPECT_EQ(runToItsEnd() > 0, true);
    EXPECT_EQ(program->window().findChild<QLabel*>(QStringLiteral("Label_time"))->text(), "1.000");
    printMenu();  // the Print menu finishes the figure
    EXPECT_FALSE(program->shared().Print.PrintActive);
    EXPECT_EQ(dialogChild<QLabel>("Label_Ready")->isVisible(), false);  // reset to idle
    dialogChild<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const auto words = tessmoor::testing::PdfWordsOf(pdfPath);
    // header 1140 twips (475 px), legend 2140 (891 px), box 2590 (1079 px) 2367 px high,
    // caption 600 twips below (3696 px), values 350 twips lower (3841 px)
    struct Expected {
        const char* word;
        double top;
    };
    for (const Expected e : {Expected{"hestrin", 475}, Expected{"Легенда:", 891}, Expected{"звезды", 891},
                             Expected{"Траектории", 3696}, Expected{"(отношение", 3841}}) {
        const auto w = tessmoor::testing::FindPdfWord(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(w) << e.word;
        EXPECT_NEAR(w->yMin, pdfPoints(e.top), 3.0) << e.word;
    }
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, tessmoor::testing::FindPdfWord(words, "(отношение")->yMin)
                  .join(QLatin1Char(' ')),
              "(отношение масс 0.50, трансверсальная начальная скорость 1.22, скорость центра масс 0.00)");

    // The trace of star m: at the start it stands 2/3 of the separation left of the centre of
    // the box's figure; the page has ink along the run inside the box, and none below it.
    const QImage page = tessmoor::testing::PdfPageImage(pdfPath, 150);
    ASSERT_FALSE(page.isNull());
    const tessmoor::PrintFigureBox& p = program->printDialog().hostFigure();
    const double s = 150.0 / 72.0;
    int inkInBox = 0;
    for (int y = static_cast<int>(pdfPoints(1079) * s); y < static_cast<int>(pdfPoints(1079 + 2367) * s); ++y)
        for (int x = static_cast<int>(pdfPoints(p.PrintFigLeft) * s);
             x < static_cast<int>(pdfPoints(p.PrintFigLeft + p.PrintFigWidth) * s); ++x)
            inkInBox += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inkInBox, 2000);
}

TEST_F(HestrinPrintTest, DataFileOfARunHoldsItsHeaderAndOneRowADrawingStep) {
    dialogChild<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    dialogChild<QPushButton>("Command_Print")->click();
    EXPECT_FALSE(program->window().running());  // the data file rings no doorbell
    program->window().ToggleRun();
    program->window().Tick();
    printMenu();  // closes the file
    QFile f(ctx.programFolder() + QStringLiteral("/tors.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5);  // the header, three rows and the end of the last line
    EXPECT_EQ(lines[0], "X1            Y1            X2            Y2\r");
    // q = 0.5: star m at -2/3 + ..., star M at 1/3 - ...; K = 4 steps a row, h = T/4200
    const std::array<double, 4> row = DataRowOf(program->window().run());
    EXPECT_EQ(lines[3], QByteArray::fromStdString(tessmoor::DataRowLine(row, false)) + "\r");
    EXPECT_TRUE(lines[1].startsWith("-.66")) << lines[1].toStdString();
    EXPECT_EQ(lines[1].indexOf(" .33"), 28);  // the third zone starts at column 29
}

// However the teacher ends a run written to the data file, the rows flown so far are in the file
// under its own name, in the folder the program was started from, and no other file is made.
enum class Ending { ExitMenu, CloseBox, CloseButton };

class HestrinDataFileEndingTest : public HestrinPrintTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(HestrinDataFileEndingTest, RowsFlownSoFarStayInTheFileInTheStartingFolder) {
    const QString startedHere = ctx.programFolder() + QStringLiteral("/teacher");
    ASSERT_TRUE(QDir().mkdir(startedHere));
    ctx.setCurrentFolder(startedHere);
    const QStringList programFiles = QDir(ctx.programFolder()).entryList(QDir::Files | QDir::Hidden);
    dialogChild<QCheckBox>("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("tors.dat"));
    dialogChild<QPushButton>("Command_Print")->click();
    program->window().ToggleRun();
    for (int i = 0; i < 25; ++i) program->window().Tick();
    const std::size_t rows = program->printHost().dataFile().rowsWritten();
    ASSERT_GT(rows, 20u);
    switch (GetParam()) {
    case Ending::ExitMenu: program->window().findChild<QAction*>(QStringLiteral("Mnu_Exit"))->trigger(); break;
    case Ending::CloseBox: program->window().close(); break;
    case Ending::CloseButton: dialogChild<QPushButton>("Command_Cancel")->click(); break;
    }
    EXPECT_EQ(ctx.quitRequested(), GetParam() != Ending::CloseButton);
    program.reset();  // the end of the program

    QFile f(startedHere + QStringLiteral("/tors.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(static_cast<std::size_t>(lines.size()), rows + 2);  // the header, the rows, the end of the last
    EXPECT_EQ(lines[0], "X1            Y1            X2            Y2\r");
    EXPECT_TRUE(lines[rows].endsWith(" \r")) << "the last row is whole";
    EXPECT_EQ(QDir(startedHere).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tors.dat")});
    EXPECT_EQ(QDir(ctx.programFolder()).entryList(QDir::Files | QDir::Hidden), programFiles);
}

INSTANTIATE_TEST_SUITE_P(Endings, HestrinDataFileEndingTest,
                         ::testing::Values(Ending::ExitMenu, Ending::CloseBox, Ending::CloseButton),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             switch (info.param) {
                             case Ending::ExitMenu: return std::string("ExitMenu");
                             case Ending::CloseBox: return std::string("CloseBox");
                             case Ending::CloseButton: return std::string("CloseButton");
                             }
                             return std::string();
                         });

TEST_F(HestrinPrintTest, UsersFocusNeverRingsTheStartDoorbell) {
    auto* doorbell = program->window().findChild<QWidget*>(QStringLiteral("Picture2"));
    ASSERT_NE(doorbell, nullptr);
    program->window().ToggleRun();
    for (int i = 0; i < 5; ++i) program->window().Tick();
    const std::int64_t steps = program->window().run().StepCount;
    doorbell->setFocus(Qt::TabFocusReason);
    doorbell->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(doorbell->hasFocus());
    EXPECT_EQ(program->window().run().StepCount, steps);  // not restarted
    EXPECT_TRUE(program->window().running());
}

TEST_F(HestrinPrintTest, CloseDropsThePrintedSheetAndTheWindowStopsDrawingOnIt) {
    dialogChild<QPushButton>("Command_Print")->click();
    for (int i = 0; i < 10; ++i) program->window().Tick();
    dialogChild<QPushButton>("Command_Cancel")->click();
    EXPECT_FALSE(program->shared().Print.PrintActive);
    EXPECT_EQ(program->printDialog().activePage(), nullptr);
    for (int i = 0; i < 10; ++i) program->window().Tick();
    EXPECT_EQ(program->window().figure().page(), nullptr);
    EXPECT_TRUE(program->printDialog().layout()->sheetFresh());
}


// Начать, Старт, the run to its end, Закончить and Послать на принтер, under a limit on file size.
TEST_F(HestrinPrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx, program->printDialog(), [this] {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runToItsEnd();
        QTest::mouseClick(dialogChild<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

}  // namespace
}  // namespace hestrin

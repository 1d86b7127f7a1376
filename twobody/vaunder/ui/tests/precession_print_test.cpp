// Printing a run live: the dialog's vaunder texts, a printed figure read back from a 600 dpi PDF,
// the data file, and the paths that finish a figure.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/data_file_end_checks.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/data_file_start_checks.h"
#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/printer_choice_checks.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QScrollBar>
#include <QTextEdit>

namespace vaunder {
namespace {

using tessmoor::testing::PdfWord;

constexpr double kPointsPerPixel = 72.0 / 600.0;
constexpr double kMarginPoints = 10 / 25.4 * 72;  // the PDF printer's 10 mm page margins

double PagePoints(double pixels) { return kMarginPoints + pixels * kPointsPerPixel; }

class PrecessionPrintTest : public PrecessionWindowTest {
protected:
    void SetUp() override {
        start();
        pdfPath = ctx_.programFolder() + QStringLiteral("/vaunder.pdf");
        ctx_.scripted().answerPrinter(true, [this](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdfPath); });
        find<QAction>("Mnu_Print")->trigger();
        ASSERT_TRUE(dialog().isVisible());
    }
    tessmoor::PrintDialog& dialog() { return window().printHost().dialog(); }
    const tessmoor::PrintFigureBox& figureBox() { return window().printHost().printFigure(); }
    template <class T>
    T* child(const char* name) {
        return dialog().findChild<T*>(QString::fromLatin1(name));
    }
    void printAFigure() {
        QTest::mouseClick(child<QPushButton>("Command_Print"), Qt::LeftButton);
        if (!window().running()) window().Go();
        ticks(20);
        QTest::mouseClick(child<QPushButton>("Command_End"), Qt::LeftButton);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The run goes on for a few ticks, started when it stands still.
    void runAWhile() {
        if (!window().running()) window().Go();
        ticks(3);
    }
    QString pdfPath;
};

TEST_F(PrecessionPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx_, dialog(), ctx_.currentFolder());
}

TEST_F(PrecessionPrintTest, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithItsFigure(ctx_, dialog(), ctx_.currentFolder(), [this] { runAWhile(); });
}

TEST_F(PrecessionPrintTest, ADataFileEndsWithTheDialogsCloseWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithTheDialogsClose(ctx_, dialog(), ctx_.currentFolder(), [this] { runAWhile(); });
}

TEST_F(PrecessionPrintTest, ADataFileEndsWithTheDialogsMinimiseWhateverTheMainWindowDoes) {
    tessmoor::expectADataFileEndsWithTheDialogsMinimise(ctx_, dialog(), window(), ctx_.currentFolder(),
                                                        [this] { runAWhile(); });
}

TEST_F(PrecessionPrintTest, ADataFileEndedByAFullDiskFreesTheButtons) {
    tessmoor::expectADataFileEndedByAFullDiskFreesTheButtons(ctx_, dialog(), ctx_.currentFolder(),
                                                             [this] { runAWhile(); });
}

TEST_F(PrecessionPrintTest, ASizeTypedWhileAFigureIsDrawnLaysOutTheNextFigure) {
    tessmoor::expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(dialog(), pdfPath, [this] { runAWhile(); });
}

// Начать, Старт, a stretch of the run, Закончить and Послать на принтер, under a limit on file size.
TEST_F(PrecessionPrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx_, dialog(), [this] {
        QTest::mouseClick(child<QPushButton>("Command_Print"), Qt::LeftButton);
        window().Go();
        ticks(50);
        QTest::mouseClick(child<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

// Начать, Старт, a stretch of the run, Закончить: one figure; the Print menu brings the teacher
// back for the next.
TEST_F(PrecessionPrintTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        dialog(), ctx_.scripted(), pdfPath, [this] { printAFigure(); },
        [this] { find<QAction>("Mnu_Print")->trigger(); });
}

TEST_F(PrecessionPrintTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        dialog(), ctx_.scripted(), pdfPath, [this] { printAFigure(); },
        [this] { find<QAction>("Mnu_Print")->trigger(); });
}

TEST_F(PrecessionPrintTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(dialog(), ctx_.scripted(), pdfPath,
                                                               [this] { printAFigure(); });
}

TEST_F(PrecessionPrintTest, NoKeyAfterStartActsUnasked) {
    tessmoor::expectNoKeyAfterStartActsUnasked(dialog(), pdfPath, [this] {
        runAWhile();
        QTest::mouseClick(child<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

TEST_F(PrecessionPrintTest, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::expectTabWalksThePrintDialog(
        dialog(), pdfPath, [this] { printAFigure(); }, [this] { find<QAction>("Mnu_Print")->trigger(); });
}

// The locale writes a decimal comma from the program's start.
class PrecessionPrintWithCommaTest : public PrecessionPrintTest {
protected:
    void SetUp() override {
        ctx_.setDecimalComma(true);
        PrecessionPrintTest::SetUp();
    }
};

TEST_F(PrecessionPrintWithCommaTest, ThePrintDialogWritesAndReadsTheDecimalComma) {
    tessmoor::expectThePrintDialogWritesTheDecimalComma(ctx_, dialog());
}

TEST_F(PrecessionPrintTest, TheDialogLoadsWithVaundersTexts) {
    EXPECT_EQ(dialog().windowTitle(), QString::fromUtf8(" Печать (vaunder)"));
    EXPECT_FALSE(child<QPushButton>("Command_Eject")->isEnabled());
    EXPECT_EQ(child<QPushButton>("Command_Cancel")->text(), QString::fromUtf8("Закрыть"));
    EXPECT_EQ(child<QTextEdit>("Text_Header")->toPlainText(), QStringLiteral("vaunder"));
    EXPECT_EQ(child<QTextEdit>("Text_Caption")->toPlainText(),
              QString::fromUtf8("Рис. 1  Траектория vaunder деформированной планеты."));
    EXPECT_EQ(window().printHost().valuesLine(),
              "(сжатие планеты b = 0.50,  начальное расстояние  8.0,  начальная скорость  0.55)");
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    child<QAction>("Mnu_Help")->trigger();
    const tessmoor::DialogCall& help = ctx_.scripted().calls().back();
    EXPECT_EQ(help.title, QString::fromUtf8("Печать траекторий"));
    EXPECT_TRUE(help.text.startsWith(QString::fromUtf8("Чтобы вывести на печать траекторию, введите ширину")));
    EXPECT_TRUE(help.text.endsWith(QString::fromUtf8("нажав кнопку 'Печать'. ")));
}

TEST_F(PrecessionPrintTest, TheCaptionBoxShowsEveryLineOfTheCaption) {
    auto* box = child<QTextEdit>("Text_Caption");
    QApplication::processEvents();
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "the caption scrolls in its box";
    EXPECT_FALSE(box->verticalScrollBar()->isVisible());
}

// An example's topic answers F1 until the teacher turns back to the window from the dialog; a
// box the window opened and closed is no such turn.
TEST_F(PrecessionPrintTest, TurningBackFromTheDialogGivesF1TheWindowsOwnTopicAgain) {
    QApplication::setActiveWindow(&window());
    find<QAction>("Mnu_Exmp_Closed1")->trigger();
    auto pressF1 = [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(&window(), &f1);
        return ctx_.helpTopics().back();
    };
    EXPECT_EQ(pressF1(), 2);
    QDialog box(&window());
    box.setModal(true);
    box.show();
    QApplication::setActiveWindow(&box);
    box.hide();
    QApplication::setActiveWindow(&window());
    EXPECT_EQ(pressF1(), 2);
    QApplication::setActiveWindow(&dialog());
    QApplication::setActiveWindow(&window());
    EXPECT_EQ(pressF1(), kPhysicsHelpTopic);
}

TEST_F(PrecessionPrintTest, APrintedRunReadsBackWithHeaderLegendTraceCaptionAndValues) {
    child<QCheckBox>("Check_Legend")->setChecked(true);
    child<QCheckBox>("Check_Values")->click();
    window().Go();
    ticks(10);
    child<QPushButton>("Command_Print")->click();
    // Start restarts the run, on the page as well, and leaves it to the user's Go.
    ASSERT_TRUE(shared().Print.PrintActive);
    EXPECT_FALSE(window().running());
    EXPECT_EQ(run().CallCounter, 0);
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), QString::fromUtf8("Продолжайте"));
    ASSERT_EQ(figureBox().PrintFigWidth, 2840);  // 12 cm at 600 dpi: 12 x 568 / 2.4
    ASSERT_EQ(figureBox().PrintFigHeight, 2367);
    window().Go();
    std::vector<tessmoor::CanvasPoint> visited;
    const PrinterGeometry& g = window().figure().printerGeometry();
    for (int i = 0; i < 60; ++i) {
        ticks(1);
        visited.push_back({g.toX(run().satellite.x), g.toY(run().satellite.y)});
    }
    find<QAction>("Mnu_Print")->trigger();  // finishes the figure
    EXPECT_FALSE(shared().Print.PrintActive);
    ASSERT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
    child<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    // Header at 1140 twips (475 pixels), legend 1000 twips lower (891), the box 450 twips lower
    // (1079), the caption 600 twips below the box (3696), the values 350 twips lower (3842).
    struct Expected {
        const char* word;
        double topPixels;
    };
    for (const Expected e : {Expected{"vaunder", 475}, Expected{"Легенда:", 891}, Expected{"Рис.", 3696},
                             Expected{"(сжатие", 3842}}) {
        const std::optional<PdfWord> w = tessmoor::testing::FindPdfWord(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(w) << e.word;
        EXPECT_NEAR(w->yMin, PagePoints(e.topPixels), 3.0) << e.word;
    }
    EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QString::fromUtf8("оскулирующий")));
    EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QString::fromUtf8("деформированной")));

    const QImage page = tessmoor::testing::PdfPageImage(pdfPath, 300);
    ASSERT_FALSE(page.isNull());
    const double scale = 300.0 / 72.0;
    // Dark within 3 points of a place: the printer's page offset moves the figure by about that.
    const auto dark = [&](tessmoor::CanvasPoint p) {
        const int px = static_cast<int>(PagePoints(p.x) * scale);
        const int py = static_cast<int>(PagePoints(p.y) * scale);
        for (int dx = -12; dx <= 12; ++dx)
            for (int dy = -12; dy <= 12; ++dy)
                if (qGray(page.pixel(px + dx, py + dy)) < 160) return true;
        return false;
    };
    for (std::size_t i = 0; i < visited.size(); i += 10) EXPECT_TRUE(dark(visited[i])) << i;
    const double left = figureBox().PrintFigLeft, top = figureBox().PrintFigTop;
    EXPECT_FALSE(dark({left + 0.05 * 2840, top + 0.05 * 2367}));
}

TEST_F(PrecessionPrintTest, TheDataFileHoldsTheStartRowAndOneRowADrawStep) {
    child<QCheckBox>("Check_Write")->click();
    ctx_.scripted().answerInput(QStringLiteral("orbit.dat"));
    child<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(shared().Print.PrintWriteData);
    window().ResetPrecession();  // the start state: (0, 8) moving at 0.55/sqrt(8) = 0.1944544
    window().Go();
    ticks(1);
    child<QPushButton>("Command_End")->click();
    // Finishing only a data file enables Eject too.
    EXPECT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
    const QByteArray data = contents(ctx_.programFolder() + QStringLiteral("/orbit.dat"));
    EXPECT_EQ(data, QByteArray("X             Y             Vx            Vy\r\n"
                               " 0             8             .1944544      0 \r\n"
                               " .04852038     7.99951       .1944425     -.003929389 \r\n"
                               " .09703482     7.998039      .1944067     -.007859313 \r\n"
                               " .1455374      7.995587      .1943471     -.01179031 \r\n"));
}

// `vaunder 3`'s closed orbit, tuned to its speed 0.54075, writes the same data file after Ввод and
// Ok with nothing typed as without them: the panel's bar shows the speed as 0.5407, and the run
// must not take that rounding.
TEST_F(PrecessionPrintTest, TheClosedOrbitExampleWritesTheSameDataFileAfterInputThenOk) {
    const auto dataFileOfTheExample = [this](bool throughThePanel, const QString& name) {
        find<QAction>("Mnu_Exmp_Closed1")->trigger();
        if (throughThePanel) {
            find<QAction>("Mnu_Input")->trigger();
            EXPECT_TRUE(panelShown());
            tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Ok"));
            EXPECT_FALSE(panelShown());
        }
        find<QAction>("Mnu_Print")->trigger();
        if (!child<QCheckBox>("Check_Write")->isChecked()) child<QCheckBox>("Check_Write")->click();
        ctx_.scripted().answerInput(name);
        child<QPushButton>("Command_Print")->click();
        window().Go();
        ticks(1);
        child<QPushButton>("Command_End")->click();
        return QString::fromLatin1(contents(ctx_.programFolder() + QLatin1Char('/') + name)).simplified();
    };
    const QString plain = dataFileOfTheExample(false, QStringLiteral("plain.dat"));
    EXPECT_TRUE(plain.contains(QStringLiteral(" .0472187 7.99952 .1911725 -.003889384 "))) << plain.toStdString();
    EXPECT_EQ(dataFileOfTheExample(true, QStringLiteral("panel.dat")).toStdString(), plain.toStdString());
}

TEST_F(PrecessionPrintTest, StartingAFigureFromAPausedRunDrawsNothingBeforeItsGeometry) {
    // Paused mid-way with the unperturbed orbit on, a resume would draw the velocity arrow and
    // its printed twin; Start must not pass through it, or the first figure gets a mark at the
    // page's origin from a geometry not yet computed.
    window().Go();
    ticks(7);
    window().Go();
    ASSERT_NE(run().CallCounter, 0);
    child<QPushButton>("Command_Print")->click();
    find<QAction>("Mnu_Print")->trigger();
    child<QPushButton>("Command_Eject")->click();
    const QImage page = tessmoor::testing::PdfPageImage(pdfPath, 150);
    ASSERT_FALSE(page.isNull());
    const double scale = 150.0 / 72.0;
    const int origin = static_cast<int>(kMarginPoints * scale);
    int darkNearOrigin = 0;
    for (int x = 0; x < origin + 40; ++x)
        for (int y = 0; y < origin + 40; ++y) darkNearOrigin += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
    EXPECT_EQ(darkNearOrigin, 0);
}

TEST_F(PrecessionPrintTest, QuitWithAFigureInProgressSendsTheSheet) {
    child<QPushButton>("Command_Print")->click();
    window().Go();
    ticks(5);
    find<QAction>("Menu_Quit")->trigger();
    EXPECT_TRUE(ctx_.quitRequested());
    ASSERT_TRUE(QFile::exists(pdfPath));
    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QStringLiteral("vaunder")));
    EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QString::fromUtf8("Рис.")));
}

// Выход sends the sheet itself: a send that fails there is told once, and the program's end
// does not try the same sheet again (a second box would find no answer queued and fail).
TEST_F(PrecessionPrintTest, QuitWhoseSendFailsTellsTheFailureOnce) {
    ASSERT_TRUE(QDir().mkdir(pdfPath));  // the printer's file is a folder: no sheet can be written there
    child<QPushButton>("Command_Print")->click();
    window().Go();
    ticks(5);
    const QDir folder = QFileInfo(pdfPath).dir();
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    find<QAction>("Menu_Quit")->trigger();
    EXPECT_TRUE(ctx_.quitRequested());
    program_.reset();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls().front().title, QStringLiteral("Print Job"));
    // On the disk: the folder in the file's place as it was, and no half-written sheet beside it.
    EXPECT_TRUE(QFileInfo(pdfPath).isDir());
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), filesBefore);
}

TEST_F(PrecessionWindowTest, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    start();
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(ctx_, window(), ctx_.programFolder() + QStringLiteral("/vaunder.pdf"));
}

// Close gives the figure up: leaving the program then sends nothing of it.
TEST_F(PrecessionPrintTest, AFigureClosedInTheMiddleIsNotSentWhenTheProgramEnds) {
    child<QPushButton>("Command_Print")->click();
    window().Go();
    ticks(5);
    child<QAction>("Mnu_Close")->trigger();
    EXPECT_FALSE(shared().Print.PrintActive);
    ticks(5);
    find<QAction>("Menu_Quit")->trigger();
    EXPECT_TRUE(ctx_.quitRequested());
    program_.reset();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(PrecessionPrintTest, InputFinishesAFigureWhoseDialogIsHidden) {
    child<QPushButton>("Command_Print")->click();
    dialog().hideDialog();
    find<QAction>("Mnu_Input")->trigger();
    EXPECT_FALSE(shared().Print.PrintActive);
    EXPECT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
}

}  // namespace
}  // namespace vaunder

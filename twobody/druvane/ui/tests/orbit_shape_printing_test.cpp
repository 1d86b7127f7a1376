// druvane's live printing: a printed elliptic run on a 600 dpi PDF read back (header, legend,
// caption, values line and the ellipse with its bars), the data file of x, y, r1, r2 rows written
// under its name as the run goes, and the starts and pauses of a printed run.

#include "twobody/druvane/ui/tests/orbit_shape_test_support.h"
#include "twobody/ui/tests/speed_box_printing_fixture.h"

#include "common/testing/data_file_start_checks.h"
#include "common/testing/failed_sheet_write_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_dialog_widgets.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "twobody/druvane/ui/orbit_shape_printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include <cmath>

namespace druvane {
namespace {

using tessmoor::testing::PdfWord;

constexpr double kShapeMarginPoints = 10 / 25.4 * 72;  // the printer's 10 mm page margins

using OrbitShapePrintingTest = twobody::testing::SpeedBoxPrintingTest<twobody::testing::OrbitShape>;

TEST_F(OrbitShapePrintingTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx_, *dialog, ctx_.currentFolder());
}

// Начать, the run to its end (which finishes the figure) and Послать на принтер, under a limit on
// file size.
TEST_F(OrbitShapePrintingTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(ctx_, *dialog, [this] {
        QTest::mouseClick(dialogChild<QPushButton>("Command_Print"), Qt::LeftButton);
        runToStop();
    });
}

TEST_F(OrbitShapePrintingTest, PrintedRunReadsBackWithHeaderLegendCaptionValuesAndTheEllipse) {
    dialogChild<QCheckBox>("Check_Legend")->setChecked(true);
    dialogChild<QCheckBox>("Check_Values")->setChecked(true);
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(state().PrintActive);
    EXPECT_TRUE(window().running()) << "the start doorbell runs the run";
    EXPECT_EQ(window().run().MarksPerRun, 11) << "fewer marks while printing";
    // 12 x 8 cm at 568 twips a centimetre and 2.4 twips a pixel.
    ASSERT_EQ(state().PrintFigWidth, 2840);
    ASSERT_EQ(state().PrintFigHeight, 1893);
    EXPECT_EQ(runToStop(), 110 + 11 + 1);
    EXPECT_FALSE(state().PrintActive) << "the run's end finished the figure";
    EXPECT_TRUE(dialogChild<QPushButton>("Command_Print")->isEnabled());
    const ShapePageGeometry page = window().figure().pageGeometry();
    const OrbitConic conic = window().run().conic;
    dialogChild<QPushButton>("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    for (const char* word : {"Эллиптическая", "Легенда:", "траектория,", "оскулирующий", "Рис.", "(начальная"})
        EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QString::fromUtf8(word))) << word;
    EXPECT_LT(tessmoor::testing::FindPdfWord(words, "Легенда:")->yMin,
              kShapeMarginPoints + (page.FocusY - conic.SemiMajor * page.Scale) * 72 / 600)
        << "the legend stands above the figure";
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, tessmoor::testing::FindPdfWord(words, "(начальная")->yMin)
                  .join(QLatin1Char(' ')),
              QStringLiteral("(начальная скорость 1.2 в единицах круговой скорости)"));
    EXPECT_EQ(tessmoor::testing::PdfLineAt(words, tessmoor::testing::FindPdfWord(words, "Рис.")->yMin)
                  .join(QLatin1Char(' ')),
              QStringLiteral("Рис. 1 Сложение расстояний от фокусов эллипса"));

    // The orbit r = p/(1 + e cos theta) about the page's focus, and nothing well inside it.
    const tessmoor::testing::PrintedPage printed(tessmoor::testing::PdfPageImage(pdfPath, 300), 300, 600,
                                                 kShapeMarginPoints);
    ASSERT_FALSE(printed.isNull());
    const auto darkNear = [&](double xPixels, double yPixels) { return printed.darkNear(xPixels, yPixels, 2, 160); };
    // The marks' white discs cover the trajectory where they stand.
    int onOrbit = 0, outside = 0;
    for (int k = 0; k < 24; ++k) {
        const double theta = (k + 0.5) * tessmoor::kPi / 12;
        const double r = conic.SemiLatus / (1 + conic.EccSigned * std::cos(theta));
        onOrbit += darkNear(page.FocusX + r * std::sin(theta) * page.Scale, page.FocusY - r * std::cos(theta) * page.Scale);
        outside += darkNear(page.FocusX + 1.25 * r * std::sin(theta) * page.Scale,
                            page.FocusY - 1.25 * r * std::cos(theta) * page.Scale);
    }
    EXPECT_GE(onOrbit, 21);
    EXPECT_LE(outside, 2) << "beyond the orbit only the axes' ends";
    // Every bar's r1 shaft hangs from the start apsis' level at least a perihelion distance down.
    for (int k = 0; k <= 11; ++k)
        EXPECT_TRUE(darkNear(page.BarStartX + k * page.BarSpacing, page.RefY + 0.5 * page.Scale)) << "bar " << k;
    EXPECT_FALSE(darkNear(page.BarStartX + 0.5 * page.BarSpacing, page.RefY + 0.5 * page.Scale)) << "between bars";
}

TEST_F(OrbitShapePrintingTest, AtLineWidthOneNoLegendIsPrinted) {
    dialogChild<QCheckBox>("Check_Legend")->setChecked(true);
    dialogChild<tessmoor::SpinButton>("Spin_Thickness")->downButton()->click();
    ASSERT_EQ(state().PrintLineWidth, 1);
    dialogChild<QPushButton>("Command_Print")->click();
    runToStop();
    dialogChild<QPushButton>("Command_Eject")->click();
    const std::vector<PdfWord> words = tessmoor::testing::PdfWordsOf(pdfPath);
    EXPECT_TRUE(tessmoor::testing::FindPdfWord(words, QStringLiteral("Эллиптическая")));
    EXPECT_FALSE(tessmoor::testing::FindPdfWord(words, QStringLiteral("Легенда:")));
}

TEST_F(OrbitShapePrintingTest, DataFileHoldsAHeaderAndTwoFocalDistancesACallWrittenUnderItsName) {
    startWriting("tors.dat");
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QStringLiteral("Введите имя для файла данных:"));
    EXPECT_FALSE(state().PrintActive);
    EXPECT_FALSE(window().running()) << "the data file does not start the run";
    window().ToggleRun();
    window().Tick();
    EXPECT_TRUE(contents(dataPath("tors.dat")).startsWith("X             Y             s1            s2\r\n "))
        << "the rows are in the file under its own name as the run goes";
    runToStop();
    window().printing().ShowPrintDialog();
    const QByteArray data = contents(dataPath("tors.dat"));
    // One call lasts 300 h = 0.0059973: x = 1.2 t, y = 1 - t^2/2 to the lowest orders; r2 = 2a - r1.
    EXPECT_TRUE(data.startsWith(QByteArray("X             Y             s1            s2\r\n"
                                           " .007196753    .999982       1.000008      2.571421 \r\n"
                                           " .01439325     .9999281      1.000032      2.571398 \r\n")))
        << data.left(200).toStdString();
    EXPECT_EQ(data.count("\r\n"), 1 + 2500);
}

struct PrintedStartCase {
    const char* name;
    int action;  // 0 Go, 1 Restart, 2 how-to help, 3 the dialog's Start again
    int resets;
    bool runningAfter;
};

class PrintedRunStarts : public OrbitShapePrintingTest, public ::testing::WithParamInterface<PrintedStartCase> {};

// While a figure is printed, Go and Start begin the run afresh exactly once: Start runs it, Go on
// a run going pauses it at its start (Пуск showed "Пауза"); help only pauses it where it is, and
// Restart stops it at its start.
TEST_P(PrintedRunStarts, RestartOnlyWhereAStartIsMeant) {
    const PrintedStartCase& c = GetParam();
    dialogChild<QPushButton>("Command_Print")->click();
    ticks(25);
    ASSERT_TRUE(window().running());
    const int resets = window().resetCount();
    switch (c.action) {
        case 0: window().ToggleRun(); break;
        case 1: window().RestartRun(); break;
        case 2: window().kit().showHowToHelp(); break;
        default: window().StartPrintRun(); break;
    }
    EXPECT_EQ(window().resetCount() - resets, c.resets);
    EXPECT_EQ(window().running(), c.runningAfter);
    EXPECT_TRUE(state().PrintActive);
}

INSTANTIATE_TEST_SUITE_P(Starts, PrintedRunStarts,
                         ::testing::Values(PrintedStartCase{"GoRestartsAndPausesAtTheStart", 0, 1, false},
                                           PrintedStartCase{"RestartStops", 1, 1, false},
                                           PrintedStartCase{"HelpPausesWhereItIs", 2, 0, false},
                                           PrintedStartCase{"StartDoorbellRestartsOnce", 3, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitShapePrintingTest, ChoosingAnOpenShapeFinishesTheFigureAndPutsTheDialogAway) {
    dialogChild<QPushButton>("Command_Print")->click();
    ticks(25);
    window().ChooseShape(OrbitMode::parabola);
    EXPECT_FALSE(state().PrintActive);
    EXPECT_TRUE(dialog->isHidden());
    EXPECT_FALSE(find<QAction>("Mnu_Print")->isEnabled());
    // The open run never draws on the page.
    window().ToggleRun();
    ticks(20);
    EXPECT_FALSE(window().figure().printing());
}

TEST_F(OrbitShapePrintingTest, TheDialogSpeaksDruvanesWords) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Печать (druvane)"));
    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption c : {Caption{"Command_Print", "&Начать ..."}, Caption{"Command_End", "За&кончить ..."},
                            Caption{"Check_Header", "&Заголовок:"}, Caption{"Check_Caption", "&Подпись:"},
                            Caption{"Check_Legend", "&Легенда"}, Caption{"Check_Values", "Значения п&араметров"},
                            Caption{"Check_Frame", "&Рамка"}, Caption{"Check_Write", "Запись в ASCII файл"}})
        EXPECT_EQ(dialogChild<QAbstractButton>(c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(dialogChild<QLineEdit>("Text_Height")->text(), QStringLiteral("8.0")) << "a figure 12 x 8 cm";
}

TEST_F(OrbitShapePrintingTest, AHeaderLongerThanItsBoxScrolls) {
    auto* header = dialogChild<QTextEdit>("Text_Header");
    header->setPlainText(QStringLiteral("Эллиптическая орбита кеплерова движения: сумма расстояний от фокусов "
                                        "равна большой оси эллипса"));
    QApplication::processEvents();
    EXPECT_TRUE(header->verticalScrollBar()->isVisible());
}

// The window manager minimises the dialog with the window it stands over: that is no Close, and
// the figure being printed stays armed. Minimising the dialog alone still closes it (once the
// moment in which the window manager would minimise the window with it has passed).
TEST_F(OrbitShapePrintingTest, MinimisingTheWindowKeepsTheFigureArmed) {
    dialogChild<QPushButton>("Command_Print")->click();
    ASSERT_TRUE(state().PrintActive);
    // The teacher minimises the window, which is in front.
    QApplication::setActiveWindow(&window());
    window().showMinimized();
    dialog->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(state().PrintActive);
    window().showNormal();
    dialog->showNormal();
    QApplication::processEvents();
    dialog->showMinimized();
    EXPECT_TRUE(tessmoor::testing::waitPatientlyFor([this] { return !state().PrintActive; }));
}

struct SizeBoxCase {
    const char* name;
    const char* box;
    const char* typed;
    const char* message;
    tessmoor::Dialogs::Buttons buttons;
};

class ASizeOutOfRange : public OrbitShapePrintingTest, public ::testing::WithParamInterface<SizeBoxCase> {};

// druvane's size boxes answer in its own words, titled "Печать", with the error icon.
TEST_P(ASizeOutOfRange, IsAnsweredInDruvanesWords) {
    const SizeBoxCase& c = GetParam();
    dialog->activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(dialog));
    auto* box = dialogChild<QLineEdit>(c.box);
    const QString before = box->text();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Cancel);
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    dialogChild<QLineEdit>(std::string_view(c.box) == "Text_Width" ? "Text_Height" : "Text_Width")
        ->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    const tessmoor::DialogCall& call = ctx_.scripted().calls()[0];
    // A size no page holds is told with the largest that fits after the words.
    EXPECT_TRUE(call.text.startsWith(QString::fromUtf8(c.message))) << call.text.toStdString();
    EXPECT_EQ(call.title, QStringLiteral("Печать"));
    EXPECT_EQ(call.icon, tessmoor::Dialogs::Icon::Critical);
    EXPECT_EQ(call.buttons, c.buttons);
    EXPECT_EQ(box->text(), before) << "the box keeps its size";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ASizeOutOfRange,
    ::testing::Values(
        SizeBoxCase{"WidthNoPageHolds", "Text_Width", "25",
                    "Рисунок не помещается на листе бумаги!  Наибольшее возможное значение ", tessmoor::Dialogs::Buttons::Ok},
        SizeBoxCase{"HeightNoPageHolds", "Text_Height", "30",
                    "Рисунок не помещается на листе бумаги!  Наибольшее возможное значение ", tessmoor::Dialogs::Buttons::Ok},
        SizeBoxCase{"MarginBeyondTheRoomLeft", "Text_MarginB", "30",
                    "Недостаточно места на листе бумаги. Все же продолжать?", tessmoor::Dialogs::Buttons::YesNoCancel},
        SizeBoxCase{"ZeroWidth", "Text_Width", "0", "Нужно ввести некоторое ненулевое значение!",
                    tessmoor::Dialogs::Buttons::Ok},
        SizeBoxCase{"UnreadableHeight", "Text_Height", ".", "Нужно ввести некоторое ненулевое значение!",
                    tessmoor::Dialogs::Buttons::Ok}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace druvane

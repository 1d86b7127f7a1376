// Printing a stretch of a flight, offscreen, read back from a 600 dpi PDF.

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QScreen>

#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "maneuvers/model/maneuver_example.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

class ManeuverPrintTest : public ManeuverWindowTest {
protected:
    void SetUp() override {
        start();
        program_->setPrinterProbe([] { return true; });
        pdfPath = ctx_.programFolder() + QStringLiteral("/pellizo.pdf");
        tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), pdfPath);
        find<QAction>("Mnu_Print")->trigger();
    }
    template <class T>
    T& dialogChild(const char* name) {
        return tessmoor::testing::requireChild<T>(program_->printDialog(), name);
    }
    QString status() { return dialogChild<QLabel>("Label_Ready").text(); }
    QStringList pdfWords() {
        QStringList out;
        for (const auto& w : tessmoor::testing::PdfWordsOf(pdfPath)) out << w.text;
        return out;
    }
    void runTicks(int ticks) {
        if (!window().running()) window().Go();
        for (int i = 0; i < ticks; ++i) window().timer().tick();
    }

    QString pdfPath;
};

TEST_F(ManeuverPrintTest, AMarkedStretchIsReplayedOntoTheSheetAndEjectSendsIt) {
    ASSERT_TRUE(program_->printDialog().isVisible());
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_FALSE(IsSet(s().PrintActive));
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_TRUE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Закончить"));
    EXPECT_EQ(window().printStartStep(), 120);
    runTicks(100);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_EQ(status(), utf8("Готово"));
    // The replay brings the flight to where the stretch ended.
    EXPECT_EQ(s().StepCount, 520);
    ASSERT_TRUE(dialogChild<QPushButton>("Command_Eject").isEnabled());
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    const QStringList words = pdfWords();
    EXPECT_TRUE(words.contains(utf8("pellizo")));
    EXPECT_TRUE(words.contains(utf8("Траектория")));
}

TEST_F(ManeuverPrintTest, TheSecondPressPrintsTheStretchAndTheFlightGoesOnFromWhereItStood) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    runTicks(100);
    ASSERT_TRUE(window().running());
    const ManeuverShared before = s();
    find<QPushButton>("Command_Begin")->click();
    EXPECT_EQ(status(), utf8("Готово"));
    EXPECT_TRUE(window().running());
    EXPECT_EQ(goCaption(), utf8("&Пауза"));
    EXPECT_EQ(s().StepCount, before.StepCount);
    EXPECT_EQ(s().ShipX, before.ShipX);
    EXPECT_EQ(s().ShipVY, before.ShipVY);
    EXPECT_EQ(s().CurrentManeuver.Index, before.CurrentManeuver.Index);
    EXPECT_EQ(s().ManeuverList, before.ManeuverList);
    window().timer().tick();
    EXPECT_EQ(s().StepCount, before.StepCount + s().SubstepsPerTick);
}

TEST_F(ManeuverPrintTest, ASecondPressWithinTheFirstHundredStepsIsIgnored) {
    dialogChild<QPushButton>("Command_Print").click();
    find<QPushButton>("Command_Begin")->click();
    runTicks(25);  // 100 steps
    find<QPushButton>("Command_Begin")->click();
    EXPECT_TRUE(IsSet(s().PrintActive));
    runTicks(1);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(status(), utf8("Готово"));
}

TEST_F(ManeuverPrintTest, AStretchBrokenOffByRestartIsStillSentWithItsHeaderAndCaption) {
    // With the relative picture wanted the dialog stands aside while the stretch is recorded.
    dialogChild<QCheckBox>("Check_Relative").click();
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_FALSE(program_->printDialog().isVisible());
    runTicks(10);
    find<QPushButton>("Command_Begin")->click();
    window().Go();
    find<QPushButton>("Command_Restart")->click();
    EXPECT_TRUE(program_->printDialog().isVisible());
    EXPECT_EQ(status(), utf8("Готово"));
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    ASSERT_TRUE(dialogChild<QPushButton>("Command_Eject").isEnabled());
    dialogChild<QPushButton>("Command_Eject").click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(pdfWords().contains(utf8("pellizo")));
}

// A recording ended by Рестарт or by leaving the program is printed as the second "Начать" prints
// it: the page holds the flight inside the figure's box, not the header and caption alone.
enum class StretchEnd { Restart, Exit };

class ARecordedStretchEnded : public ManeuverPrintTest, public ::testing::WithParamInterface<StretchEnd> {
protected:
    // Dark pixels of the PDF's page inside `box` (printer pixels at 600 dpi, 10 mm margins).
    int darkPixelsIn(const tessmoor::PrintFigureBox& box) {
        const QImage page = tessmoor::testing::PdfPageImage(pdfPath, 72);
        if (page.isNull()) return -1;
        const double margin = 10 / 25.4 * 72;
        const auto points = [margin](double pixels) { return static_cast<int>(margin + pixels * 72.0 / 600); };
        int dark = 0;
        for (int y = points(box.PrintFigTop); y < points(box.PrintFigTop + box.PrintFigHeight); ++y)
            for (int x = points(box.PrintFigLeft); x < points(box.PrintFigLeft + box.PrintFigWidth); ++x)
                if (page.valid(x, y) && qGray(page.pixel(x, y)) < 128) ++dark;
        return dark;
    }
};

TEST_P(ARecordedStretchEnded, PrintsTheFlightInTheFigure) {
    dialogChild<QCheckBox>("Check_Relative").click();
    dialogChild<QPushButton>("Command_Print").click();
    const tessmoor::PrintFigureBox figure = program_->printDialog().hostFigure();
    find<QPushButton>("Command_Begin")->click();
    find<QPushButton>("Command_Go")->click();
    runTicks(60);  // 240 steps: the first impulse, at step 180, is behind
    ASSERT_EQ(s().CurrentManeuver.Index, 1);
    if (GetParam() == StretchEnd::Restart) {
        find<QPushButton>("Command_Restart")->click();
        EXPECT_EQ(status(), utf8("Готово"));
        EXPECT_FALSE(IsSet(s().PrintActive));
        EXPECT_EQ(s().StepCount, 0) << "and the flight restarted";
        dialogChild<QPushButton>("Command_Eject").click();
    } else {
        find<QAction>("Mnu_Close")->trigger();
        EXPECT_TRUE(ctx_.quitRequested());
        program_.reset();  // the program ends and sends its sheet
    }
    ASSERT_TRUE(QFile::exists(pdfPath));
    const QStringList words = pdfWords();
    EXPECT_TRUE(words.contains(utf8("pellizo")));
    EXPECT_TRUE(words.contains(utf8("Траектория")));
    EXPECT_GT(darkPixelsIn(figure), 100) << "the figure's box holds the flight";
}

INSTANTIATE_TEST_SUITE_P(Ends, ARecordedStretchEnded, ::testing::Values(StretchEnd::Restart, StretchEnd::Exit),
                         [](const auto& info) {
                             return std::string(info.param == StretchEnd::Restart ? "Restart" : "Exit");
                         });

// An example applied while a stretch is recorded: the recording of the old flight is dropped and
// the frame waits for the first "Начать" of the new one.
TEST_F(ManeuverPrintTest, AnExampleAppliedWhileRecordingArmsTheFrameAfresh) {
    ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic)}));
    dialogChild<QPushButton>("Command_Print").click();
    find<QPushButton>("Command_Begin")->click();
    runTicks(30);
    ASSERT_TRUE(IsSet(s().PrintActive));
    find<QAction>("Mnu_Examples")->trigger();
    tessmoor::testing::requireChild<QPushButton>(program_->examples(), "Command_OK").click();
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("Начать"));
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_EQ(window().printStartStep(), 0);
    // The new flight's stretch is marked and printed as any other.
    find<QPushButton>("Command_Begin")->click();
    runTicks(30);
    find<QPushButton>("Command_Begin")->click();
    EXPECT_EQ(status(), utf8("Готово"));
}

TEST_F(ManeuverPrintTest, AnOrbitDrawnWhileRecordingWidensThePrintedPicture) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(2);
    find<QPushButton>("Command_Begin")->click();
    ASSERT_TRUE(IsSet(s().TheoryCurveFlag));
    // Forward by 0.1121 from the station: an ellipse out to 1.62 on the far side of the Earth.
    find<QPushButton>("Command_Push2")->click();
    const PlaneExtents& e = s().PrintInertialExtents;
    EXPECT_LT(e.ymin, -1.5f);
    EXPECT_GT(e.xmax, 1.2f);
    EXPECT_LT(e.xmin, -1.2f);
}

TEST_F(ManeuverPrintTest, ThePrintMenuWhileRecordingFinishesTheFigureAndPutsTheFrameAway) {
    dialogChild<QPushButton>("Command_Print").click();
    runTicks(2);
    find<QPushButton>("Command_Begin")->click();
    runTicks(40);
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_FALSE(find<QGroupBox>("Frame_Printing")->isVisible());
    EXPECT_FALSE(IsSet(s().PrintActive));
    EXPECT_EQ(find<QPushButton>("Command_Begin")->text(), utf8("&Начать"));
    // The next figure starts from the dialog's Start again.
    dialogChild<QPushButton>("Command_Print").click();
    EXPECT_TRUE(find<QGroupBox>("Frame_Printing")->isVisible());
}

TEST_F(ManeuverWindowTest, ThePrintDialogStandsAtTheRelativeWindowsLeftEdgeAndTheMainWindowsTop) {
    program_->setPrinterProbe([] { return true; });
    window().move(10, 60);
    relative().move(150, 90);
    find<QAction>("Mnu_Print")->trigger();
    const QWidget& dialog = program_->printDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pos(), QPoint(150, 60));
}

TEST_F(ManeuverWindowTest, EveryWindowKeepsItsTitleBarOnTheScreen) {
    // A desktop puts a window not yet shown by its own corner and sets the title bar above it.
    const QRect area = window().screen()->availableGeometry();
    const int title = tessmoor::kWindowFrame.height() - tessmoor::kWindowFrame.width() / 2;
    EXPECT_GE(window().geometry().top(), area.top() + title) << "the main window";
    program_->setPrinterProbe([] { return true; });
    window().move(10, area.top());
    relative().move(area.right() - 200, area.bottom() - 100);
    find<QAction>("Mnu_Print")->trigger();
    EXPECT_GE(program_->printDialog().geometry().top(), area.top() + title) << "the print dialog";
    ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic)}));
    find<QAction>("Mnu_Examples")->trigger();
    const QWidget& manager = program_->examples();
    // Shown, the manager has its frame: all of it stands on the screen.
    EXPECT_GE(manager.frameGeometry().top(), area.top()) << "the example manager";
    EXPECT_LE(manager.frameGeometry().bottom(), area.bottom()) << "the example manager's bottom";
}

TEST_F(ManeuverPrintTest, TheHelpTellsHowAStretchIsMarkedDuringTheFlight) {
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    dialogChild<QAction>("Mnu_Help").trigger();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    const tessmoor::DialogCall& help = ctx_.scripted().calls()[0];
    EXPECT_EQ(help.title, utf8("Печать траекторий"));
    EXPECT_EQ(help.text,
              utf8("Чтобы вывести на печать траектории станции и зонда, "
                "введите ширину и высоту рисунка и поля (выбрав "
                "привычные вам единицы длины).  Выберите также "
                "толщину линий (в пикселах).  При желании Вы можете "
                "добавить заголовок ко всему листу и/или подпись к рисунку. "
                "Для этого впечатайте нужный текст в соответствующие поля. "
                "Можно добавить также легенду и значения параметров "
                "моделируемой системы.  Затем нажмите кнопку 'Начать рисунок' и начните моделирование. "
                "В желаемый момент моделирования нажмите кнопку 'Закончить', "
                "чтобы сохранить рисунок в памяти компьютера. \n\n"
                "Вы можете поместить несколько рисунков на один лист. "
                "Когда все рисунки будут сохранены в памяти компьютера, "
                "можно послать весь лист на принтер, нажав кнопку 'Послать на принтер'. "));
}

TEST_F(ManeuverPrintTest, BothPictureBoxesStandWholeInsideTheirFrame) {
    for (const char* name : {"Check_Inertial", "Check_Relative"}) {
        const QCheckBox& box = dialogChild<QCheckBox>(name);
        EXPECT_TRUE(box.parentWidget()->rect().contains(box.geometry())) << name;
    }
}

}  // namespace
}  // namespace maneuvers

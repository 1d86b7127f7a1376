// lindaro's File > Print: the questions about the interval in years and months, the dialog as
// lindaro sets it up and activates it, and the program handing its views' Print items to
// lindaro's host. The entries that end in a message box are checked beside quessel's
// (ui/tests/print_entry_refusals_test.cpp).

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/testing/data_file_start_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/print_dialog_lookup.h"
#include "common/ui/print_dialog_widgets.h"
#include "threebody/lindaro/ui/tests/lindaro_test_support.h"
#include "threebody/lindaro/ui/tests/lindaro_print_test_support.h"
#include "threebody/ui/tests/print_entry_checks.h"

namespace threebody::testing {
namespace {

using tessmoor::Dialogs;

const QString kYearsQuestion = QStringLiteral(
    "На рисунке будут отображены траектории тел для интервала времени %1 лет %2 месяцев (до текущего момента "
    "моделирования).   Устраивает ли Вас такой интервал времени? ");
const QString kMonthsQuestion = QStringLiteral(
    "Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование для интервала времени, "
    "который Вы собираетесь отобразить на рисунке. Лишь после этого нужно выбрать пункт меню <Печать>.  Сейчас у "
    "Вас выполнено моделирование для %1 месяцев.  Устраивает ли Вас такой интервал времени?");

struct EntryCase {
    const char* name;
    int viewIndex;
    tessmoor::RunTime run;  // years, months and ticks
    bool yearsQuestion;
    tessmoor::RunTime target;
};

class LindaroPrintEntryTest : public PrintEntryChecks<LindaroPrintTest>, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LindaroPrintEntryTest, AsksAboutTheYearsAndMonthsRunStoresThemAndShowsTheDialog) {
    const EntryCase& c = GetParam();
    ChoosePrintWithTheRunAt(c.viewIndex, c.run);
    ExpectAcceptedEntry(c.viewIndex,
                        c.yearsQuestion ? kYearsQuestion.arg(c.run.periods).arg(c.run.marks)
                                        : kMonthsQuestion.arg(c.run.marks),
                        c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LindaroPrintEntryTest,
    ::testing::Values(
        EntryCase{"two_years_five_months_in_Form_Helio", view::Helio, {2, 5, 2937}, true, {2, 5, 2937}},
        EntryCase{"seven_months_of_the_first_year_in_Form_Planet", view::Planet, {0, 7, 745}, false, {0, 7, 745}},
        // quessel's centre-of-mass window asks in revolutions from the sixth mark; lindaro's never
        // before a whole year.
        EntryCase{"eleven_months_in_Form_Cen", view::Cen, {0, 11, 1150}, false, {0, 11, 1150}},
        EntryCase{"less_than_a_month", view::Cen, {0, 0, 40}, false, {0, 0, 40}},
        // 30 years of 1,200 ticks: more ticks than a 16-bit count holds
        EntryCase{"thirty_years", view::Cen, {30, 0, 36000}, true, {30, 0, 36000}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// ---- The dialog as lindaro sets it up.

TEST_F(LindaroPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    OpenDialog(view::Cen, 250);
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx, host->dialog(), ctx.currentFolder());
}

TEST_F(LindaroPrintTest, DialogLoadsWithLindarosCaptionHeaderAndFigureCaption) {
    OpenDialog(view::Cen, 250);
    EXPECT_EQ(host->dialog().windowTitle(), QStringLiteral(" Печать рисунков (lindaro)"));
    EXPECT_EQ(Child<QTextEdit>("Text_Header")->toPlainText(), QStringLiteral("lindaro"));
    EXPECT_EQ(Child<QTextEdit>("Text_Caption")->toPlainText(),
              QStringLiteral("Рис. 1.  Траектория спутника, обращающегося вокруг планеты"));
    EXPECT_TRUE(Check("Check_Write") != nullptr);
    EXPECT_TRUE(Button("Command_End") != nullptr);
}

// A seventh character in a size box is refused; lindaro beeps about it only with sounds on.
TEST_F(LindaroPrintTest, OverlongBoxTextBeepsOnlyWithSoundsOn) {
    OpenDialog(view::Cen, 250);
    host->dialog().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&host->dialog()));
    QLineEdit* width = Child<QLineEdit>("Text_Width");
    for (const bool sounds : {false, true}) {
        SCOPED_TRACE(sounds);
        state().Print.SoundsFlag = sounds;
        width->setText(QStringLiteral("12.0"));
        width->setFocus(Qt::MouseFocusReason);
        width->setCursorPosition(4);
        const int before = ctx.beeps();
        QTest::keyClicks(width, "123");
        EXPECT_EQ(width->text(), "12.012");
        EXPECT_EQ(ctx.beeps() - before, sounds ? 1 : 0);
    }
}

// Each print entry activates the dialog: the idle strip in the button-face colour without its
// label, Start enabled and End disabled, the values box as the host holds it, and Eject enabled
// only while a figure waits to be sent.
TEST_F(LindaroPrintTest, EveryPrintEntryActivatesTheDialog) {
    OpenDialog(view::Cen, 120);
    auto* strip = Child<tessmoor::StatusStrip>("Picture_Go");
    const QColor face = host->dialog().palette().color(QPalette::Button);
    const tessmoor::Color buttonFace = tessmoor::rgb(face.red(), face.green(), face.blue());
    EXPECT_EQ(strip->backColor(), buttonFace);
    EXPECT_FALSE(Child<QLabel>("Label_Ready")->isVisibleTo(strip));
    EXPECT_TRUE(Button("Command_Print")->isEnabled());
    EXPECT_FALSE(Button("Command_End")->isEnabled());

    Check("Check_Values")->click();
    Button("Command_Print")->click();
    ASSERT_EQ(Status(), QStringLiteral("Готово"));
    ASSERT_FALSE(Button("Command_Print")->isEnabled());
    ASSERT_TRUE(Button("Command_Eject")->isEnabled());

    // The next figure: a view selected again and the run repeated.
    state().PeriodCount = state().MarkCount = 0;
    state().TickCount = 0;
    state().Print.PrintWriteValues = false;
    OpenDialog(view::Cen, 120);
    EXPECT_EQ(strip->backColor(), buttonFace);
    EXPECT_FALSE(Child<QLabel>("Label_Ready")->isVisibleTo(strip));
    EXPECT_TRUE(Button("Command_Print")->isEnabled()) << "Start is enabled again for the next figure";
    EXPECT_FALSE(Check("Check_Values")->isChecked());
    EXPECT_TRUE(Button("Command_Eject")->isEnabled()) << "the first figure still waits to be sent";

    Button("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(Button("Command_Eject")->isEnabled()) << "Eject stays enabled after sending";
    state().TickCount = 0;
    OpenDialog(view::Cen, 120);
    EXPECT_FALSE(Button("Command_Eject")->isEnabled()) << "nothing waits to be sent";
}

// While a replay runs, its progress lets events through: a Print item chosen then does nothing,
// and Start, even if enabled, does not begin a second replay inside the running one.
TEST_F(LindaroPrintTest, NoReplayBeginsInsideARunningOne) {
    OpenDialog(view::Cen, 1000);
    int progressSteps = 0;
    ctx.setProcessEventsHook([&] {
        if (++progressSteps != 2) return;
        host->PrintMenuClicked(view::Cen);
        lindaroHost().ActivatePrintDialog();
        Button("Command_Print")->setEnabled(true);
        Button("Command_Print")->click();
    });
    Button("Command_Print")->click();
    EXPECT_EQ(progressSteps, 9) << "one replay of 1,000 ticks moves the bar nine times";
    EXPECT_TRUE(ctx.scripted().calls().empty());
    EXPECT_EQ(Status(), QStringLiteral("Готово"));
    EXPECT_FALSE(state().Print.PrintActive);
}

// ---- The program hands its Print items to lindaro's host.

TEST_F(StartedLindaro, PrintItemOfAViewAsksLindarosQuestionAndOpensLindarosDialog) {
    state().MarkCount = 4;
    state().TickCount = 430;
    views_->clear();
    ctx_.scripted().answerMessage(Dialogs::Answer::Yes);
    const QString pdf = ctx_.programFolder() + QStringLiteral("/sheet.pdf");
    ctx_.scripted().answerPrinter(true, [&](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
    program_->PrintCurrentView(view::Helio);

    ASSERT_GE(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, kMonthsQuestion.arg(4));
    EXPECT_EQ(state().Print.PrintTargetTime, (tessmoor::RunTime{0, 4, 430}));
    const std::vector<RecordingViewsPort::Call> expected{{RecordingViewsPort::Op::PauseRun, view::Helio},
                                                         {RecordingViewsPort::Op::HideMainWindows}};
    EXPECT_EQ(views_->calls(), expected);
    tessmoor::PrintDialog* dialog = tessmoor::programPrintDialog(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Печать рисунков (lindaro)"));
    EXPECT_EQ(dialog->findChild<QTextEdit*>(QStringLiteral("Text_Header"))->toPlainText(), QStringLiteral("lindaro"));
}

}  // namespace
}  // namespace threebody::testing

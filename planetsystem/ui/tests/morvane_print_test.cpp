/*
 * Tests the print host of the Morvane windows. File > Print first asks whether the simulated
 * interval will do. Yes then opens a print dialog whose Start replays the run from time zero and
 * whose Eject sends the sheet, here to a PDF file. The fixture's hooks count panel shows, take
 * each frame's merge rule from the window traits and report whether a printer exists. Runs are
 * advanced tick by tick as the window's timer does, with that same merge rule. Dialog answers are
 * queued before the call that shows them, and the PDF is checked by word positions and a rendered
 * page image.
 */
#include "planetsystem/ui/morvane_print_host.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "common/testing/failed_sheet_write_checks.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "planetsystem/examples/morvane_sets.h"
#include "planetsystem/model/morvane_example.h"
#include "planetsystem/model/substeps.h"
#include "planetsystem/model/tests/window_run.h"
#include "planetsystem/ui/tests/panel_test_support.h"
#include "planetsystem/ui/tests/print_test_support.h"
#include "planetsystem/ui/window_traits.h"

namespace planetsystem {
namespace {

using tessmoor::Dialogs;
using testing::Child;

class MorvanePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Target of the PDF printer that OpenDialog sets up on the dialog's first show.
        pdfPath = host.ctx.programFolder() + QStringLiteral("/figure.pdf");
        MorvanePrintHost::Hooks hooks;
        hooks.showPanel = [this] { ++panelShown; };
        // The same traits lookup RunScreen uses, so the host and the screen run merge by one rule
        // for each frame mode.
        hooks.mergeRule = [](std::int16_t f) { return TraitsOfFrameMode(f)->merge; };
        hooks.printerAvailable = [this] { return printerAvailable; };
        print = std::make_unique<MorvanePrintHost>(host, std::move(hooks));
        host.s.ViewNormScale = {0.2f, 0.5f, 0.52f};
    }
    void TearDown() override { print.reset(); }

    // Example numbers are 1-based and index the second shipped set. An empty result from
    // ApplyExampleRecord means it applied. Colours, reset and year follow in that order, and the
    // view scale is set again afterwards.
    void UseExample(int number) {
        const ShippedExample& e = ShippedSets()[1].examples[static_cast<std::size_t>(number - 1)];
        ASSERT_FALSE(ApplyExampleRecord(host.s, e.record).has_value());
        AssignPlanetColours(host.s);
        ResetSimulation(host.s);
        ComputeYear(host.s);
        host.s.ViewNormScale = {0.2f, 0.5f, 0.52f};
    }

    // The window's run as its timer runs it, merges by the window's rule.
    void RunScreen(std::int64_t ticks, std::int16_t frameMode) {
        testing::RunTicksAsTheWindow(host.s, ticks, TraitsOfFrameMode(frameMode)->merge);
    }

    // File > Print with the interval accepted; the dialog's first show chooses the PDF printer.
    void OpenDialog(std::int16_t frameMode) {
        host.ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        if (!print->dialog()) {
            host.ctx.scripted().answerPrinter(true,
                                              [this](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdfPath); });
        }
        print->PrintMenuClicked(frameMode);
        ASSERT_NE(print->dialog(), nullptr);
        ASSERT_TRUE(print->dialog()->isVisible());
        host.ctx.scripted().clearCalls();
    }

    QPushButton& DialogButton(const char* name) { return Child<QPushButton>(*print->dialog(), name); }

    // Start, then Eject: the sheet goes to the PDF file.
    void PrintAndSend() {
        DialogButton("Command_Print").click();
        DialogButton("Command_Eject").click();
    }

    testing::FakeMorvaneHost host;
    std::unique_ptr<MorvanePrintHost> print;
    QString pdfPath;
    bool printerAvailable = true;
    int panelShown = 0;
};

// Before any run the question reports 0.0 months. Answering No loads no dialog and pauses the run
// exactly once.
TEST_F(MorvanePrintTest, RightAfterTheStartTheQuestionAsksToRunFirst) {
    host.ctx.scripted().answerMessage(Dialogs::Answer::No);
    print->PrintMenuClicked(frame::Helio);
    ASSERT_EQ(host.ctx.scripted().calls().size(), 1u);
    const tessmoor::DialogCall& asked = host.ctx.scripted().calls()[0];
    EXPECT_EQ(asked.title, "Печать траекторий");
    EXPECT_EQ(asked.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(asked.text,
              "Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование для интервала "
              "времени, который Вы собираетесь отобразить на рисунке. Лишь после этого нужно выбрать пункт меню "
              "<Печать>.  Сейчас у Вас выполнено моделирование для 0.0 месяцев.  Устраивает ли Вас такой интервал "
              "времени?");
    EXPECT_EQ(print->dialog(), nullptr) << "No leaves the dialog unloaded";
    EXPECT_EQ(host.pauses, 1);
}

TEST_F(MorvanePrintTest, AfterTwoYearsAndThreeMarksTheQuestionNamesYearsAndMonths) {
    // Fifteen marks in ticks, at six marks a year: two whole years plus 3 marks. At two months a
    // mark, those 3 marks read as 6.0 months.
    RunScreen(2 * 6 * host.s.TicksPerMark + 3 * host.s.TicksPerMark, frame::Helio);
    ASSERT_EQ(host.s.YearCounter, 2);
    host.ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    host.ctx.scripted().answerPrinter(true, [this](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdfPath); });
    print->PrintMenuClicked(frame::Helio);
    EXPECT_EQ(host.ctx.scripted().calls()[0].text,
              "На рисунке будут отображены траектории тел для интервала времени 2 лет 6.0 месяцев (до текущего "
              "момента моделирования).   Устраивает ли Вас такой интервал времени? ");
    // The target holds years, marks and the tick count reached, so the replay can stop at that
    // same tick.
    EXPECT_EQ(print->printState().PrintTargetTime, (tessmoor::RunTime{2, 3, host.s.TickCounter}));
}

// One case gives the counter values to reach, whether half a raised mark is added on top, and a
// fragment the question must contain.
struct MonthsAfterMergesCase {
    const char* name;
    int years, marks;  // the run's own count, reached at a time mark
    bool halfAMarkMore;
    const char* asked;  // a mark is two months at six marks a year
};

class MonthsAfterMerges : public MorvanePrintTest, public ::testing::WithParamInterface<MonthsAfterMergesCase> {};

// The merge a third of a year in raises the window's ticks per mark by half; the question still
// names the time the run counted.
TEST_P(MonthsAfterMerges, TheQuestionNamesTheTimeTheRunCounted) {
    const MonthsAfterMergesCase& c = GetParam();
    UseExample(4);
    ASSERT_EQ(host.s.MarksPerYear, 6);
    const std::int32_t startTicksPerMark = host.s.TicksPerMark;
    for (int t = 0; t < 100000 && !(host.s.YearCounter == c.years && host.s.MarkCounter == c.marks); ++t)
        RunScreen(1, frame::Helio);
    ASSERT_EQ(host.s.YearCounter, c.years);
    ASSERT_EQ(host.s.MarkCounter, c.marks);
    ASSERT_LT(host.s.PlanetCount, host.s.StartPlanetCount);
    ASSERT_GT(host.s.TicksPerMark, startTicksPerMark);
    // Half of the raised mark adds no whole mark. The second case expects 5.5 marks, times two
    // months, to read as 11.0 months, so the question counts part of a mark from ticks at the
    // raised length.
    if (c.halfAMarkMore) RunScreen(host.s.TicksPerMark / 2, frame::Helio);
    host.ctx.scripted().answerMessage(Dialogs::Answer::No);
    print->PrintMenuClicked(frame::Helio);
    ASSERT_EQ(host.ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(host.ctx.scripted().calls()[0].text.contains(QString::fromUtf8(c.asked)))
        << host.ctx.scripted().calls()[0].text.toStdString();
}

// Each case is named after its name field, so a failure names the run it came from.
INSTANTIATE_TEST_SUITE_P(
    Runs, MonthsAfterMerges,
    ::testing::Values(MonthsAfterMergesCase{"TwoYearsThreeMarks", 2, 3, false, "интервала времени 2 лет 6.0 месяцев"},
                      MonthsAfterMergesCase{"FirstYearFiveAndAHalfMarks", 0, 5, true, "моделирование для 11.0 месяцев"}),
    [](const ::testing::TestParamInfo<MonthsAfterMergesCase>& info) { return std::string(info.param.name); });

struct PrintedCaptionCase {
    const char* name;
    std::int16_t before, printed;
    const char* captionWord;  // the word that names the frame printed
    const char* otherWord;    // the word of the frame printed before
};

class CaptionOfTheFramePrinted : public MorvanePrintTest, public ::testing::WithParamInterface<PrintedCaptionCase> {};

// Prints from one window and then from another into the same PDF path. The final file must name
// only the second frame and hold no word of the first.
TEST_P(CaptionOfTheFramePrinted, APageCarriesTheCaptionOfItsWindowAfterAPrintFromAnother) {
    const PrintedCaptionCase& c = GetParam();
    RunScreen(100, c.before);
    OpenDialog(c.before);
    PrintAndSend();
    RunScreen(100, c.printed);
    OpenDialog(c.printed);
    PrintAndSend();
    const auto words = testing::WordsOf(pdfPath);
    EXPECT_TRUE(testing::Find(words, QString::fromUtf8(c.captionWord)).has_value());
    EXPECT_FALSE(testing::Find(words, QString::fromUtf8(c.otherWord)).has_value());
}

constexpr const char* kHelioWord = "гелиоцентрической";
constexpr const char* kCenterWord = "инерциальной";
constexpr const char* kGeoWord = "геоцентрической";

// The six ordered pairs of the heliocentric, centre-of-mass and geocentric frames.
INSTANTIATE_TEST_SUITE_P(
    SixWaysBetweenThreeWindows, CaptionOfTheFramePrinted,
    ::testing::Values(PrintedCaptionCase{"HelioThenCenter", frame::Helio, frame::Center, kCenterWord, kHelioWord},
                      PrintedCaptionCase{"HelioThenGeo", frame::Helio, frame::Geo, kGeoWord, kHelioWord},
                      PrintedCaptionCase{"CenterThenHelio", frame::Center, frame::Helio, kHelioWord, kCenterWord},
                      PrintedCaptionCase{"CenterThenGeo", frame::Center, frame::Geo, kGeoWord, kCenterWord},
                      PrintedCaptionCase{"GeoThenHelio", frame::Geo, frame::Helio, kHelioWord, kGeoWord},
                      PrintedCaptionCase{"GeoThenCenter", frame::Geo, frame::Center, kCenterWord, kGeoWord}),
    [](const ::testing::TestParamInfo<PrintedCaptionCase>& info) { return std::string(info.param.name); });

// A run, Файл > Печать, Начать (the replay) and Послать на принтер, under a limit on file size.
TEST_F(MorvanePrintTest, ASheetThatCannotBeWrittenWholeIsToldAndTheOlderPdfStays) {
    RunScreen(100, frame::Helio);
    OpenDialog(frame::Helio);
    // The shared check receives the Print click as a callback and performs it as a real mouse
    // click.
    tessmoor::expectASheetThatCannotBeWrittenWholeIsToldAndKept(host.ctx, *print->dialog(), [this] {
        QTest::mouseClick(&DialogButton("Command_Print"), Qt::LeftButton);
    });
}

// The caption typed before the first print is still in the dialog when it reopens for the
// geocentric window.
TEST_F(MorvanePrintTest, ACaptionTheUserWroteStaysWhenAnotherWindowPrints) {
    RunScreen(100, frame::Helio);
    OpenDialog(frame::Helio);
    Child<QTextEdit>(*print->dialog(), "Text_Caption").setPlainText(QStringLiteral("Рис. 2.  Резонанс"));
    PrintAndSend();
    RunScreen(100, frame::Geo);
    OpenDialog(frame::Geo);
    EXPECT_EQ(Child<QTextEdit>(*print->dialog(), "Text_Caption").toPlainText(), QStringLiteral("Рис. 2.  Резонанс"));
}

// Six marks with ticks to match, while YearCounter stays 0. The centre-of-mass window still asks
// to run first, but the heliocentric one treats the marks as a year and names the interval. The
// two No answers serve the two calls in order.
TEST_F(MorvanePrintTest, MarksOfAWholeYearCountAsAYearOutsideTheCentreOfMassWindow) {
    host.s.MarkCounter = 6;
    host.s.TickCounter = 6 * host.s.TicksPerMark;
    host.ctx.scripted().answerMessage(Dialogs::Answer::No);
    host.ctx.scripted().answerMessage(Dialogs::Answer::No);
    print->PrintMenuClicked(frame::Center);
    print->PrintMenuClicked(frame::Helio);
    const auto& calls = host.ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].text.startsWith("Чтобы вывести на печать"));
    EXPECT_TRUE(calls[1].text.startsWith("На рисунке будут отображены"));
}

// A negative tick count is treated as a run reversed in time. Each of the two refusals takes one
// queued Ok, and neither opens a dialog.
TEST_F(MorvanePrintTest, ReversedRunsAndTwoFrameWindowsPrintNothing) {
    host.s.TickCounter = -5;
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    print->PrintMenuClicked(frame::Geo);
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    print->PrintMenuClicked(frame::HelCen);
    const auto& calls = host.ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "Программа не выводит на печать траектории обращенного во времени движения.");
    EXPECT_EQ(calls[1].title, "Печать");
    EXPECT_TRUE(calls[1].text.startsWith("Чтобы распечатать траектории, Вам следует выбрать какую-либо одну"));
    // Only the reversed-run refusal pauses.
    EXPECT_EQ(host.pauses, 1) << "the hint does not pause the run";
    EXPECT_EQ(print->dialog(), nullptr);
}

TEST_F(MorvanePrintTest, WithoutAPrinterTheUserIsToldToInstallOne) {
    // The hook returns this flag, so the check runs before any interval question.
    printerAvailable = false;
    host.ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    print->PrintMenuClicked(frame::Helio);
    ASSERT_EQ(host.ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(host.ctx.scripted().calls()[0].text,
              "Перед тем, как производить печать, требуется установить принтер. Для этого используйте команды "
              "'Настройка', 'Принтеры' в меню 'Пуск'. ");
}

// Of the checkboxes looked up, only Check_Frame exists in this dialog. The default captions come
// from the per-frame config.
TEST_F(MorvanePrintTest, TheDialogHasNoLegendValuesOrDataFileAndMorvanesTexts) {
    RunScreen(100, frame::Geo);
    OpenDialog(frame::Geo);
    tessmoor::PrintDialog& dialog = *print->dialog();
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Check_Legend"), nullptr);
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Check_Values"), nullptr);
    EXPECT_EQ(dialog.findChild<QCheckBox*>("Check_Write"), nullptr);
    EXPECT_NE(dialog.findChild<QCheckBox*>("Check_Frame"), nullptr);
    EXPECT_EQ(MorvanePrintDialogConfig(frame::Geo).captionText, "Рис. 1.  Орбиты планет в геоцентрической системе отсчета.");
    EXPECT_EQ(MorvanePrintDialogConfig(frame::Center).captionText,
              "Рис. 1.  Орбиты планет в инерциальной системе отсчета.");
}

TEST_F(MorvanePrintTest, AReplayedFigureIsPrintedToA600DpiPdfWithHeaderCaptionAndFrame) {
    // One year of marks, enough for the interval question to be answered by OpenDialog.
    RunScreen(6 * host.s.TicksPerMark, frame::Helio);
    OpenDialog(frame::Helio);
    // The frame is off by default, as the next test relies on, so one click turns it on.
    Child<QCheckBox>(*print->dialog(), "Check_Frame").click();
    PrintAndSend();
    const QFileInfo pdf(pdfPath);
    ASSERT_TRUE(pdf.exists());
    EXPECT_LT(pdf.size(), 5 * 1024 * 1024);

    const auto words = testing::WordsOf(pdfPath);
    const auto header = testing::Find(words, "многих");
    const auto caption = testing::Find(words, "гелиоцентрической");
    ASSERT_TRUE(header.has_value());
    ASSERT_TRUE(testing::Find(words, "morvane").has_value());
    ASSERT_TRUE(caption.has_value());
    // The figure stands between the header and the caption.
    const tessmoor::PrintHostState& st = print->printState();
    // Converts printer pixels at 600 dpi into PDF points. For example, a figure 3000 pixels high
    // spans 3000 × 72 / 600 = 360 points.
    const double pointsPerPixel = 72.0 / 600;
    // At least 80 percent of the figure's height must lie between the bottom of the header word
    // and the top of the caption word.
    EXPECT_GT(caption->yMin - header->yMax, 0.8 * st.PrintFigHeight * pointsPerPixel);

    // The frame: the figure box's left edge is drawn over its whole height.
    const QImage page = testing::PageImage(pdfPath);
    ASSERT_FALSE(page.isNull());
    const double figureHeight = st.PrintFigHeight * pointsPerPixel;
    // The band checked runs from 20 above the caption's top, upward over the figure's height less
    // 10, so the caption and header text stay outside it.
    const int bottom = static_cast<int>(caption->yMin) - 20;
    const int top = static_cast<int>(bottom - figureHeight) + 10;
    int best = 0;
    // The darkest column in the page's left third must cover more than 90 percent of the band.
    for (int x = 0; x < page.width() / 3; ++x) best = std::max(best, testing::DarkInColumn(page, x, top, bottom));
    EXPECT_GT(best, 0.9 * (bottom - top));
    // Afterwards the run is back at time zero.
    EXPECT_EQ(host.s.TickCounter, 0);
    EXPECT_FALSE(print->printState().PrintActive);
}

TEST_F(MorvanePrintTest, WithoutTheFrameNoLeftEdgeIsDrawn) {
    RunScreen(6 * host.s.TicksPerMark, frame::Helio);
    OpenDialog(frame::Helio);
    PrintAndSend();
    const auto words = testing::WordsOf(pdfPath);
    const auto caption = testing::Find(words, "гелиоцентрической");
    ASSERT_TRUE(caption.has_value());
    const QImage page = testing::PageImage(pdfPath);
    const tessmoor::PrintHostState& st = print->printState();
    const int bottom = static_cast<int>(caption->yMin) - 20;
    const int top = static_cast<int>(bottom - st.PrintFigHeight * 72.0 / 600) + 10;
    int best = 0;
    for (int x = 0; x < page.width() / 3; ++x) best = std::max(best, testing::DarkInColumn(page, x, top, bottom));
    // With the frame left off, no column in the left third may be dark for even half of the band.
    EXPECT_LT(best, 0.5 * (bottom - top));
}

TEST_F(MorvanePrintTest, AfterMergesTheFullSetIsPrintedAndBackAtTheStart) {
    // Snapshot of the starting configuration, taken before the run reaches the merge.
    UseExample(4);  // two planets merge a third of a year in
    const PlanetarySim start = host.s;
    RunScreen(6 * host.s.TicksPerMark, frame::Helio);
    ASSERT_EQ(host.s.PlanetCount, 2);
    OpenDialog(frame::Helio);
    PrintAndSend();
    EXPECT_TRUE(QFileInfo::exists(pdfPath));
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_EQ(host.s.TicksPerMark, start.TicksPerMark);
    // Indices 0 to 3 are compared, so slot 3 must hold the merged-away planet's starting values
    // again.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(host.s.BodyMass[i], start.BodyMass[i]);
        EXPECT_EQ(host.s.BodyState[i], start.BodyState[i]);
    }
}

TEST_F(MorvanePrintTest, ACancelledReplayAfterMergesLeavesTheConfigurationWhole) {
    UseExample(4);
    const PlanetarySim start = host.s;
    RunScreen(3 * 6 * host.s.TicksPerMark, frame::Helio);
    OpenDialog(frame::Helio);
    bool cancelled = false;
    // Called on each event pump during the replay. Once, on the first pump where fewer than three
    // planets are left, it queues Yes and presses Cancel.
    host.ctx.setProcessEventsHook([&] {
        // Past the merge: the replay has only two planets left when Close is pressed.
        if (cancelled || host.s.PlanetCount == 3) return;
        cancelled = true;
        host.ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        DialogButton("Command_Cancel").click();
    });
    DialogButton("Command_Print").click();
    ASSERT_TRUE(cancelled);
    // Cancelling mid-replay asks for confirmation, closes the dialog and restores every body and
    // time zero.
    EXPECT_EQ(host.ctx.scripted().calls().back().text, "Вы действительно хотите прекратить печатать траекторию?");
    EXPECT_FALSE(print->dialog()->isVisible());
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_EQ(host.s.StartPlanetCount, 3);
    EXPECT_EQ(host.s.TickCounter, 0);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(host.s.BodyMass[i], start.BodyMass[i]);
        EXPECT_EQ(host.s.BodyState[i], start.BodyState[i]);
    }
}

// A separate visible button is clicked during the replay's first event pump. It must receive no
// click, while the hook shows that pumping did happen.
TEST_F(MorvanePrintTest, OtherWindowsTakeNoClickDuringTheReplay) {
    QPushButton other(QStringLiteral("Пуск"));
    int clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    other.show();
    RunScreen(3 * 6 * host.s.TicksPerMark, frame::Helio);
    OpenDialog(frame::Helio);
    int pumps = 0;
    host.ctx.setProcessEventsHook([&] {
        if (pumps++ == 0) QTest::mouseClick(&other, Qt::LeftButton);
    });
    DialogButton("Command_Print").click();
    EXPECT_GT(pumps, 0);
    EXPECT_EQ(clicks, 0);
}

// Cancel on an idle dialog calls the showPanel hook once, restores the full set at time zero and
// hides the dialog.
TEST_F(MorvanePrintTest, ClosingTheIdleDialogReturnsToThePanelWithTheFullSet) {
    UseExample(4);
    RunScreen(6 * host.s.TicksPerMark, frame::Helio);
    OpenDialog(frame::Helio);
    DialogButton("Command_Cancel").click();
    EXPECT_EQ(panelShown, 1);
    EXPECT_EQ(host.s.PlanetCount, 3);
    EXPECT_EQ(host.s.TickCounter, 0);
    EXPECT_FALSE(print->dialog()->isVisible());
}

}  // namespace
}  // namespace planetsystem

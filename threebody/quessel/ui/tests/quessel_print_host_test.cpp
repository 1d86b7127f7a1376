// quessel's printing through the real print-layout dialog: the File > Print entry, the figure
// printed to a 600 dpi PDF and read back, the data file written through the dialog with its
// file prompt answered, and End and Close while the replay or the export runs. The entries that
// end in a message box are checked beside lindaro's (ui/tests/print_entry_refusals_test.cpp).

#include "threebody/quessel/ui/quessel_print_host.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/data_file_start_checks.h"
#include "common/testing/file_size_limit.h"
#include "common/testing/pdf_page.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/writer_in_another_process.h"
#include "common/ui/live_data_file.h"
#include "common/ui/print_dialog_sheet.h"
#include "threebody/draw/frame_bodies.h"
#include "threebody/model/view_selection.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_sim.h"
#include "threebody/ui/tests/print_entry_checks.h"
#include "threebody/ui/tests/print_test_support.h"

namespace threebody {
namespace {

using tessmoor::Dialogs;
using testing::Find;
using testing::FileBytes;
using testing::FileLines;
using testing::Word;
using testing::WordsOf;

class QuesselPrintTest : public testing::PrintHostTest {
protected:
    void SetUp() override {
        testing::RunStartUp(sim);
        state().TicksPerMark = 136;
        state().MarksPerPeriod = 12;
        ComputeTimeStep(state());
        ResetSimulationState(state());
        host = std::make_unique<QuesselPrintHost>(ctx, state(), RecordingWindows());
    }

    ThreeBodyState& state() override { return sim.state(); }

    QuesselSim sim;
};

// ---- The print entry.

struct EntryCase {
    const char* name;
    int viewIndex;
    tessmoor::RunTime run;
    bool decimalComma;
    bool revolutionsQuestion;
    const char* number;
    tessmoor::RunTime target;
};

class QuesselPrintEntryTest : public testing::PrintEntryChecks<QuesselPrintTest>, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(QuesselPrintEntryTest, AsksAboutTheIntervalStoresItAndShowsTheDialog) {
    const EntryCase& c = GetParam();
    state().TicksPerMark = 150;
    state().Print.DecimalCommaFlag = c.decimalComma;
    ChoosePrintWithTheRunAt(c.viewIndex, c.run);

    const QString number = QString::fromUtf8(c.number);
    const QString question =
        c.revolutionsQuestion
            ? QStringLiteral("На рисунке будут отображены траектории тел для интервала времени, составляющего ") +
                  number +
                  QStringLiteral(" периодов обращения (до текущего момента моделирования).   Устраивает ли Вас такой "
                                 "интервал времени? ")
            : QStringLiteral("Чтобы вывести на печать траектории, нужно предварительно выполнить моделирование для "
                             "интервала времени, который Вы собираетесь отобразить на рисунке. Лишь после этого нужно "
                             "выбрать пункт меню <Печать>.  Сейчас у Вас выполнено моделирование для ") +
                  number + QStringLiteral(" долей периода обращения.  Устраивает ли Вас такой интервал времени?");
    ExpectAcceptedEntry(c.viewIndex, question, c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, QuesselPrintEntryTest,
    ::testing::Values(
        // 760 / 150 / 12 = 0.42 of a revolution
        EntryCase{"mark_5_asks_the_fraction_in_Form_Cen", view::Cen, {0, 5, 760}, false, false, "0.4", {0, 5, 760}},
        EntryCase{"mark_6_asks_revolutions_in_Form_Planet", view::Planet, {0, 6, 910}, false, true, "0.5", {0, 6, 910}},
        EntryCase{"mark_6_asks_the_fraction_in_Form_Helio", view::Helio, {0, 6, 910}, false, false, "0.5", {0, 6, 910}},
        // 2400 / 150 / 12 = 1.33 revolutions
        EntryCase{"revolutions_in_Form_Helio", view::Helio, {1, 4, 2400}, false, true, "1.3", {1, 4, 2400}},
        EntryCase{"decimal_comma", view::Cen, {1, 4, 2400}, true, true, "1,3", {1, 4, 2400}},
        // 40 revolutions: more ticks than a 16-bit count holds
        EntryCase{"long_run", view::Cen, {40, 0, 72000}, false, true, "40.0", {40, 0, 72000}}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

// ---- The printed sheet.

// ---- The dialog as quessel sets it up.

TEST_F(QuesselPrintTest, DialogLoadsWithQuesselsCaptionHeaderAndFigureCaption) {
    OpenDialog(view::Cen, 250);
    EXPECT_EQ(host->dialog().windowTitle(), QStringLiteral(" Печать рисунков (quessel)"));
    EXPECT_EQ(Child<QTextEdit>("Text_Header")->toPlainText(), QStringLiteral("quessel"));
    EXPECT_EQ(Child<QTextEdit>("Text_Caption")->toPlainText(),
              QStringLiteral("Рис. 1.  Траектория планеты, обращающейся вокруг двойной звезды"));
}

TEST_F(QuesselPrintTest, SheetElementsAndTheTraceLandWhereTheyAreComputedAt600Dpi) {
    OpenDialog(view::Cen, 340);
    Check("Check_Legend")->setChecked(true);
    Check("Check_Values")->click();
    Button("Command_Print")->click();
    ASSERT_EQ(Status(), QStringLiteral("Готово"));
    const tessmoor::PrintFigureBox& box = host->printFigure();
    ASSERT_EQ(box.PrintFigWidth, 2840);   // 12 cm: 12 x 568 / 2.4
    ASSERT_EQ(box.PrintFigHeight, 2367);  // 10 cm
    // The figure as the replay mapped it, before the run went back to time zero.
    const PaneMapping page = host->figure().PageMapping();
    Button("Command_Eject")->click();
    ASSERT_TRUE(QFile::exists(pdfPath));

    // Cursor in twips and its line in printer pixels (2.4 twips each): the header at 2.5 cm less
    // 280 twips = 1140 twips, 475 pixels; the legend 1000 twips lower, 891 pixels; the box 450
    // twips lower, 2590 twips, 1079 pixels; the caption 600 twips below the box, 3696 pixels;
    // the values line 350 twips below the caption, 3841 pixels.
    const std::vector<Word> words = WordsOf(pdfPath);
    struct Expected {
        const char* word;
        double topPixels;
    };
    for (const Expected e : {Expected{"quessel", 475}, Expected{"Легенда:", 891}, Expected{"траектории", 891},
                             Expected{"Рис.", 3696}, Expected{"(отношение", 3841}, Expected{"0.50,", 3841},
                             Expected{"0.24,", 3841}}) {
        SCOPED_TRACE(e.word);
        const std::optional<Word> w = Find(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(w->yMin, PageY(e.topPixels), 1.0);
    }
    const Word header = *Find(words, QStringLiteral("quessel"));
    const double boxCentre = PageX(box.PrintFigLeft + box.PrintFigWidth / 2.0);
    EXPECT_NEAR((header.xMin + header.xMax) / 2, boxCentre, 1.0);

    // The planet's trace passes through its page positions between the time marks.
    const QImage sheet = tessmoor::testing::PdfPageImage(pdfPath, 300);
    ASSERT_FALSE(sheet.isNull());
    const auto dark = [&](double xPoints, double yPoints) {
        const int x = static_cast<int>(xPoints * 300 / 72), y = static_cast<int>(yPoints * 300 / 72);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (qGray(sheet.pixel(x + dx, y + dy)) < 160) return true;
            }
        }
        return false;
    };
    ThreeBodyState model = state();
    ResetSimulationState(model);
    for (std::int64_t tick = 1; tick <= 340; ++tick) {
        AdvanceTick(model, {});
        if (tick != 68 && tick != 204) continue;
        SCOPED_TRACE(tick);
        const PixelPoint at = page.ToPixel(model.TestBodyState.x, model.TestBodyState.y);
        EXPECT_TRUE(dark(PageX(at.X), PageY(at.Y)));
    }
    EXPECT_FALSE(dark(PageX(box.PrintFigLeft - 40), PageY(1079 + 1000)));
}

TEST_F(QuesselPrintTest, EndDuringTheReplayFinishesTheFigureAtTheMomentReached) {
    OpenDialog(view::Cen, 1000);
    int asked = 0;
    ctx.setProcessEventsHook([&] {
        if (asked++ > 0) return;
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        Button("Command_End")->click();
    });
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text,
              "Вы занесли в память траекторию для интервала времени 0 лет 0 месяцев, хотя заданная "
              "продолжительность составляет 0 лет 7 месяцев.  Вы действительно хотите закончить сейчас?");
    EXPECT_EQ(Status(), QStringLiteral("Готово"));
    EXPECT_EQ(state().TickCount, 0);  // the run is back at time zero
    Button("Command_Eject")->click();
    EXPECT_TRUE(QFile::exists(pdfPath));
}

// A run turned back in time is replayed from time zero forwards, as the run that reached the
// same tick going forwards only.
TEST_F(QuesselPrintTest, ReplayOfARunTurnedBackGoesForwardsToTheTickReached) {
    ThreeBodyState forward = state();
    SelectView(view::Cen);
    RunScreen(400);
    ReverseTime(state());
    RunScreen(60);
    ASSERT_EQ(state().TickCount, 340);
    OpenDialog(view::Cen, 0);
    Button("Command_Print")->click();
    ASSERT_EQ(Status(), QStringLiteral("Готово"));

    for (int tick = 0; tick < 340; ++tick) ThreeBodyTick(forward, {});
    const Vec2 planet = BodiesInFrame(forward, PaneFrame::Centre).Planet;
    EXPECT_EQ(host->figure().OnPage().Planet, host->figure().PageMapping().ToPixel(planet.x, planet.y));
}

TEST_F(QuesselPrintTest, CloseDuringTheReplayStopsTheFigureAndBringsTheWindowBack) {
    OpenDialog(view::Helio, 1000);
    bool closed = false;
    ctx.setProcessEventsHook([&] {
        if (std::exchange(closed, true)) return;
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        Button("Command_Cancel")->click();
    });
    Button("Command_Print")->click();
    EXPECT_FALSE(host->dialog().isVisible());
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "show 0"}));
    EXPECT_FALSE(state().Print.PrintActive);
    EXPECT_EQ(state().TickCount, 0);
    EXPECT_TRUE(host->dialog().sheet()->empty());
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    host->PrintMenuClicked(view::Helio);
    Button("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(QuesselPrintTest, CloseWithoutPrintingBringsTheHiddenWindowBack) {
    OpenDialog(view::Planet, 100);
    Button("Command_Cancel")->click();
    EXPECT_EQ(calls, std::vector<std::string>{"show 1"});
    EXPECT_FALSE(host->dialog().isVisible());
}

// Начать, "Готово", Закрыть, the panel's Ok, a new run, Файл > Печать: Начать is grey after the
// finished figure, and a click on the status strip readies the dialog for the next figure.
TEST_F(QuesselPrintTest, ASecondFigureFollowsTheFirstOnTheSameSheet) {
    OpenDialog(view::Cen, 100);
    tessmoor::expectASecondFigureFollowsOnTheSameSheet(
        host->dialog(), pdfPath, [this] { QTest::mouseClick(Button("Command_Print"), Qt::LeftButton); },
        [this] {
            QTest::mouseClick(Button("Command_Cancel"), Qt::LeftButton);
            OpenDialog(view::Cen, 100);
        });
}

TEST_F(QuesselPrintTest, CloseAfterAFinishedFigureLeadsBackToTheParameterPanel) {
    OpenDialog(view::Planet, 100);
    Button("Command_Print")->click();
    calls.clear();
    Button("Command_Cancel")->click();
    EXPECT_EQ(calls, std::vector<std::string>{"panel"});
    EXPECT_TRUE(state().Print.NoViewFlag);
    EXPECT_FALSE(host->dialog().isVisible());
}

// The panel's next accept chooses a view; from then on the dialog's Close brings that view's
// window back, as it did before any figure was printed.
TEST_F(QuesselPrintTest, AViewChosenAfterAFinishedFigureIsTheOneCloseBringsBack) {
    OpenDialog(view::Planet, 100);
    Button("Command_Print")->click();
    Button("Command_Cancel")->click();
    ASSERT_EQ(ApplyFrameChecks(state(), FrameChecks{false, true, false}), FrameChoice::Accepted);
    OpenDialog(view::Planet, 100);
    Button("Command_Cancel")->click();
    EXPECT_EQ(calls, std::vector<std::string>{"show 1"});
    EXPECT_FALSE(state().Print.NoViewFlag);
}

// ---- The data file.

// A run of 300 ticks at 136 a mark reaches mark 2; the file ends with the end of that mark.
TEST_F(QuesselPrintTest, DataFileThroughTheDialogHoldsTheRunToTheEndOfTheTargetMark) {
    OpenDialog(view::Cen, 300);
    Check("Check_Write")->click();
    Check("Check_Values")->click();
    ctx.scripted().answerInput(QStringLiteral("traj.dat"));
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text, "Type a name for the data file:");
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Write Data to ASCII file");
    EXPECT_EQ(ctx.scripted().calls()[0].defaultText, "planet.dat");

    const QStringList lines = FileLines(DataPath("traj.dat"));
    ASSERT_EQ(lines.size(), 2 + 3 * 136 + 1 + 6);
    EXPECT_EQ(lines[0], QString::fromStdString(TrajectoryHeaderLine()));
    EXPECT_EQ(lines[1], "");
    ThreeBodyState model = state();
    ResetSimulationState(model);
    AdvanceTick(model, {});
    EXPECT_EQ(lines[2], QString::fromStdString(TrajectoryRow(model, false)));
    EXPECT_EQ(lines[2 + 3 * 136], " ");
    EXPECT_EQ(lines.back(), "Direction of the initial velocity of the planet  90 degrees from the radius");
    EXPECT_EQ(Status(), "Ready");
    EXPECT_FALSE(Check("Check_Write")->isChecked());
    EXPECT_TRUE(state().Print.ExportFilePath.empty());
    EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("traj.dat")});
    EXPECT_TRUE(host->dialog().sheet()->empty());
}

TEST_F(QuesselPrintTest, CancellingTheFilePromptWritesNothing) {
    OpenDialog(view::Cen, 300);
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        Check("Check_Write")->click();
        ctx.scripted().answerInput(answer);
        Button("Command_Print")->click();
        EXPECT_TRUE(FolderFiles().isEmpty());
        EXPECT_FALSE(state().Print.PrintWriteData);
    }
}

TEST_F(QuesselPrintTest, ExistingFileIsReplacedOnlyOnYes) {
    OpenDialog(view::Cen, 300);
    QFile earlier(DataPath("planet.dat"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::No);
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Cancel);
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 4u);
    EXPECT_EQ(ctx.scripted().calls()[1].text, "File planet.dat already exists. Overwrite?");
    EXPECT_EQ(ctx.scripted().calls()[1].title, "Write Data in ASCII file");
    EXPECT_EQ(ctx.scripted().calls()[1].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(ctx.scripted().calls()[1].buttons, Dialogs::Buttons::YesNoCancel);
    EXPECT_EQ(FileBytes(DataPath("planet.dat")), "earlier");

    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    Button("Command_Print")->click();
    EXPECT_EQ(FileLines(DataPath("planet.dat")).value(0), QString::fromStdString(TrajectoryHeaderLine()));
    EXPECT_EQ(FolderFiles(), QStringList{QStringLiteral("planet.dat")});
}

TEST_F(QuesselPrintTest, FileThatCannotBeWrittenIsReportedAndTheNameAskedAgain) {
    OpenDialog(view::Cen, 300);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("no such folder/traj.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 3u);
    EXPECT_EQ(ctx.scripted().calls()[1].text, "Path not found");
    EXPECT_EQ(ctx.scripted().calls()[1].title, "Print Job");
    EXPECT_EQ(ctx.scripted().calls()[1].icon, Dialogs::Icon::Warning);
    EXPECT_TRUE(FolderFiles().isEmpty());
}

// A disk already full when the export opens its file: told, the name asked again, no file left,
// so the same name asks no overwrite question.
TEST_F(QuesselPrintTest, DiskFullAtTheStartOfTheExportLeavesNoFile) {
    OpenDialog(view::Cen, 300);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    {
        const tessmoor::testing::FileSizeLimit diskFull(TrajectoryHeaderLine().size() + 3);  // no room for the empty line
        Button("Command_Print")->click();
    }
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].text, "Disk full");
    EXPECT_EQ(calls[2].kind, tessmoor::DialogKind::Input) << "no question about a file the export never wrote";
    EXPECT_EQ(calls[3].text, "Disk full");
    EXPECT_TRUE(FolderFiles().isEmpty());
}

// A folder's name is refused as a folder before any question whether to overwrite it.
TEST_F(QuesselPrintTest, AFoldersNameIsRefusedWithNoOverwriteQuestion) {
    OpenDialog(view::Cen, 300);
    ASSERT_TRUE(QDir(ctx.programFolder()).mkdir(QStringLiteral("runs")));
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("runs"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(std::nullopt);
    QTest::mouseClick(Button("Command_Print"), Qt::LeftButton);
    const auto& calls = ctx.scripted().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[1].text.contains(QStringLiteral("Overwrite"))) << calls[1].text.toStdString();
    EXPECT_TRUE(calls[1].text.contains(QStringLiteral("folder"))) << calls[1].text.toStdString();
    EXPECT_EQ(calls[1].title, "Print Job");
    EXPECT_TRUE(QFileInfo(DataPath("runs")).isDir());
}

TEST_F(QuesselPrintTest, DataFileStartLeftWithCancelLeavesTheDialogAsBefore) {
    OpenDialog(view::Cen, 300);
    tessmoor::expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(ctx, host->dialog(), ctx.currentFolder());
}

// Under a login's limit on file size the export fails as on a full disk: told, the file ends at
// its last whole line, and the program goes on; the limit's signal would have ended it at once.
TEST_F(QuesselPrintTest, AFileSizeLimitIsToldAsAFullDiskAndTheProgramGoesOn) {
    OpenDialog(view::Cen, 300);
    constexpr std::size_t kLimit = 1000;
    const tessmoor::testing::ChildEnd end = tessmoor::testing::RunAsAProgramUnderAFileSizeLimit(kLimit, [this] {
        Check("Check_Write")->click();
        ctx.scripted().answerInput(QStringLiteral("planet.dat"));
        ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        ctx.scripted().answerInput(std::nullopt);
        Button("Command_Print")->click();
        const auto& calls = ctx.scripted().calls();
        return calls.size() == 3 && calls[1].text == "Disk full" && Button("Command_Print")->isEnabled();
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.status, 0) << "the full disk was not told";
    const QByteArray kept = FileBytes(DataPath("planet.dat"));
    EXPECT_LE(kept.size(), static_cast<qsizetype>(kLimit));
    EXPECT_TRUE(kept.endsWith("\r\n"));
    const QStringList lines = FileLines(DataPath("planet.dat"));
    ASSERT_GT(lines.size(), 3);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 6) << "line " << i << ": "
                                                                               << lines[i].toStdString();
    }
}

// A Close confirmed during the export stops it and deletes the file it was writing, which had
// replaced the earlier file of that name on the teacher's Yes.
TEST_F(QuesselPrintTest, CloseDuringTheExportDeletesTheFileBeingWritten) {
    OpenDialog(view::Helio, 1500);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    Button("Command_Print")->click();
    ASSERT_FALSE(FileBytes(DataPath("planet.dat")).isEmpty());

    calls.clear();
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    int boundaries = 0;
    ctx.setProcessEventsHook([&] {
        if (++boundaries != 3) return;
        // The rows of the marks run so far are in the file under its name.
        EXPECT_EQ(FileLines(DataPath("planet.dat")).size(), 2 + 3 * 136);
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        Button("Command_Cancel")->click();
    });
    Button("Command_Print")->click();
    EXPECT_EQ(boundaries, 3);
    EXPECT_TRUE(FolderFiles().isEmpty());
    EXPECT_FALSE(state().Print.PrintWriteData);
    EXPECT_TRUE(state().Print.ExportFilePath.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"reset", "show 0"}));
    EXPECT_FALSE(host->dialog().isVisible());
}

// Another program writing planet.dat in the same folder: the export does not empty it under
// that program, says so and asks for another name.
TEST_F(QuesselPrintTest, FileAnotherProgramIsWritingIsRefusedAndAnotherNameAsked) {
    OpenDialog(view::Cen, 300);
    tessmoor::testing::WriterInAnotherProcess other(QFile::encodeName(DataPath("planet.dat")).toStdString());
    ASSERT_TRUE(other.holding());
    const QByteArray theirs = FileBytes(DataPath("planet.dat"));
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    ctx.scripted().answerInput(QStringLiteral("traj.dat"));
    Button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 3u);
    EXPECT_EQ(ctx.scripted().calls()[1].text, tessmoor::DataFileInUseText(QStringLiteral("planet.dat")));
    EXPECT_EQ(ctx.scripted().calls()[1].title, "Print Job");
    EXPECT_EQ(FileBytes(DataPath("planet.dat")), theirs);
    EXPECT_EQ(FileLines(DataPath("traj.dat")).size(), 2 + 3 * 136 + 1);
    EXPECT_TRUE(other.finish());
}

TEST_F(QuesselPrintTest, CloseAnsweredYesWithTheDataBoxTickedKeepsAFinishedFile) {
    OpenDialog(view::Cen, 300);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    Button("Command_Print")->click();
    const QByteArray finished = FileBytes(DataPath("planet.dat"));
    ASSERT_FALSE(finished.isEmpty());
    Check("Check_Write")->click();
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    Button("Command_Cancel")->click();
    EXPECT_EQ(FileBytes(DataPath("planet.dat")), finished);
}

TEST_F(QuesselPrintTest, EndDuringTheExportEndsTheFileAtItsNextStep) {
    OpenDialog(view::Cen, 1500);
    Check("Check_Write")->click();
    ctx.scripted().answerInput(QStringLiteral("planet.dat"));
    int boundaries = 0;
    ctx.setProcessEventsHook([&] {
        if (++boundaries != 2) return;
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        Button("Command_End")->click();
    });
    Button("Command_Print")->click();
    const QStringList lines = FileLines(DataPath("planet.dat"));
    ASSERT_EQ(lines.size(), 2 + 2 * 136 + 1);  // the rows of two marks and the closing blank line
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(Status(), "Ready");
}

}  // namespace
}  // namespace threebody

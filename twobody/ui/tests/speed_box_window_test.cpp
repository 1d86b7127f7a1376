// What the two speed-box programs share, run on each: the run-window checks, the command line
// that picks the kind of motion, and the print dialog over the window, without a printer and at
// the end of a printed run in a maximised window.

#include "twobody/ui/tests/speed_box_programs.h"

#include "twobody/model/speed_box_run.h"

#include "common/testing/bar_return_checks.h"
#include "common/testing/box_passage_checks.h"
#include "common/testing/data_file_end_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/printer_choice_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/text_contrast.h"
#include "common/testing/typed_size_checks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <QWindow>

namespace twobody::testing {
namespace {

template <class Traits>
class SpeedBoxBehaviours : public SpeedBoxTest<Traits>, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    tessmoor::WindowUnderTest underTest() {
        auto& w = this->window();
        return this->underTheChecks(Traits::items(), {&w.orbitPicture(), &Traits::rightPicture(w)},
                                    [&w] { Traits::go(w); }, [&w] { return w.options().TraceWidth; });
    }
};

using HodographBehaviours = SpeedBoxBehaviours<Hodograph>;
using OrbitShapeBehaviours = SpeedBoxBehaviours<OrbitShape>;

TESSMOOR_BEHAVIOUR_CHECKS(Form1, HodographBehaviours, Hodograph::items(), underTest());
TESSMOOR_BEHAVIOUR_CHECKS(Form1, OrbitShapeBehaviours, OrbitShape::items(), underTest());

// The speed box and every command that starts or resets the run: what the box shows is what runs.
template <class Traits>
class SpeedBoxEntryCommands : public SpeedBoxTest<Traits>,
                              public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        auto& w = this->window();
        const auto& ellipse = Traits::ellipse();
        const QString warning = QString::fromUtf8(ellipse.Warning.data(), static_cast<qsizetype>(ellipse.Warning.size()));
        tessmoor::EntryCommandWindow u{.ctx = &this->ctx_, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes.push_back(tessmoor::rangeBox(QStringLiteral("Text_Velocity"), static_cast<double>(ellipse.Lowest),
                                             static_cast<double>(ellipse.Highest), warning,
                                             [&w] { return Traits::runSpeed(w); }, 1.3, 0.9, 1e-6));
        for (const char* name : {"Command_Go", "Command_Restart", "Menu_StartPause", "Menu_Restart", "Mnu_Stars",
                                 "Mnu_Theor", "Mnu_Dark", "Check_Background"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        u.prepare = [&w] {
            if (w.running()) Traits::go(w);
        };
        u.runState = [&w] {
            return QStringLiteral("running %1 speed %2 at %3 %4")
                .arg(w.running())
                .arg(Traits::runSpeed(w))
                .arg(w.run().body.x)
                .arg(w.run().body.y);
        };
        u.bars = {{.name = QStringLiteral("Scroll_Velocity"), .box = QStringLiteral("Text_Velocity"),
                   .model = [&w] { return Traits::runSpeed(w); }, .tolerance = 1e-6}};
        u.runAWhile = [this, &w] {
            if (!w.running()) Traits::go(w);
            this->ticks(30);
        };
        u.commandsElsewhere = {tessmoor::printDialogStart(this->ctx_, w, Traits::printDialogAsksForAPrinter)};
        u.noRefusedTogether = "the speed is the window's only value";
        u.record = [&w] { return Traits::record(w); };
        u.noHidePanel = "the speed box lies in the run window itself, with no panel to hide";
        u.noCancelPanel = "the speed box lies in the run window itself, with no panel to cancel";
        u.noWrittenRefusals = "the program writes the speed box only with the record's speed, the chosen speed of a "
                              "mode it switches to and the bar's speeds, each within the mode's range";
        u.tick = [this, &w] {
            if (!w.running()) Traits::go(w);
            this->ticks(5);
        };
        return u;
    }
};

using HodographEntryCommands = SpeedBoxEntryCommands<Hodograph>;
using OrbitShapeEntryCommands = SpeedBoxEntryCommands<OrbitShape>;
TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, HodographEntryCommands, entryCommandWindow());
TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, OrbitShapeEntryCommands, entryCommandWindow());

// The speed bar moved and moved back keeps the speed the box stood for, every digit.
template <class Traits>
class SpeedBoxBars : public SpeedBoxTest<Traits>, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        auto& w = this->window();
        return {.ctx = &this->ctx_,
                .window = &w,
                .bars = {tessmoor::barOverItsBox("Velocity", "1.23456")},
                .prepare =
                    [&w] {
                        if (w.running()) Traits::go(w);
                    },
                // The box's checked speed: a bar's move starts the run afresh with it, a typed value
                // waits for Go.
                .values = [&w] { return tessmoor::namedValues({{"v", w.checkedSpeed().value_or(-1)}}, 17); },
                // The kind of motion chosen by keys on its box: the ellipse's speeds, then the
                // hyperbola's, both on the bar.
                .switches = {{.name = "the kind of motion: the ellipse, then the hyperbola",
                              .before = [this] { chooseKind(Qt::Key_Home, ConicKind::ellipse); },
                              .make = [this] { chooseKind(Qt::Key_End, ConicKind::hyperbola); }}}};
    }

    void chooseKind(Qt::Key key, ConicKind kind) {
        auto* combo = this->template find<QComboBox>("Combo1");
        combo->setFocus();
        QTest::keyClick(combo, key);
        EXPECT_EQ(combo->currentIndex(), static_cast<int>(kind)) << "the key chose no kind of motion";
    }
};

using HodographBars = SpeedBoxBars<Hodograph>;
using OrbitShapeBars = SpeedBoxBars<OrbitShape>;
TESSMOOR_BAR_RETURN_CHECKS(Form1, HodographBars, bars());
TESSMOOR_BAR_RETURN_CHECKS(Form1, OrbitShapeBars, bars());

// The print dialog's figure starts the run afresh with the speed the box shows: a speed out of
// range, typed and not left, stops the print menu at the box's warning.
template <class Traits>
class SpeedBoxPrintMenu : public SpeedBoxTest<Traits> {
protected:
    void stopsAtTheSpeedBoxsWarning() {
        const auto& warning = Traits::ellipse().Warning;
        tessmoor::expectPrintStopsAtTheBoxsWarning(
            this->ctx_, this->window(), QStringLiteral("Text_Velocity"), QStringLiteral("5"),
            QString::fromUtf8(warning.data(), static_cast<qsizetype>(warning.size())));
    }
};

using HodographPrintMenu = SpeedBoxPrintMenu<Hodograph>;
using OrbitShapePrintMenu = SpeedBoxPrintMenu<OrbitShape>;
TEST_F(HodographPrintMenu, StopsAtTheSpeedBoxsWarning) { stopsAtTheSpeedBoxsWarning(); }
TEST_F(OrbitShapePrintMenu, StopsAtTheSpeedBoxsWarning) { stopsAtTheSpeedBoxsWarning(); }

// With the decimal comma, the speed box's warning names the range as the box takes it typed.
template <class Traits>
class SpeedBoxMessages : public SpeedBoxTest<Traits> {
protected:
    void namesTheRangeWithTheDecimalComma() {
        this->ctx_.setDecimalComma(true);
        this->start();
        tessmoor::expectMessageNamesNumbersWithTheComma(
            this->ctx_, this->box(),
            {"Text_Velocity", "5",
             "Для моделирования эллиптического движения допустимые значения начальной скорости лежат в интервале "
             "от 0,35 до 1,35 единиц круговой скорости."});
    }
};

using HodographMessages = SpeedBoxMessages<Hodograph>;
using OrbitShapeMessages = SpeedBoxMessages<OrbitShape>;
TEST_F(HodographMessages, NameTheRangeWithTheDecimalComma) { namesTheRangeWithTheDecimalComma(); }
TEST_F(OrbitShapeMessages, NameTheRangeWithTheDecimalComma) { namesTheRangeWithTheDecimalComma(); }

struct CommandLineCase {
    const char* name;
    QString argument;
    int index;
};

// The leading number rounded half to even picks the mode when it is 0, 1 or 2; any other
// number or text leaves the window on the ellipse. Either way the run waits for Go.
template <class Traits>
class StartingFromTheCommandLine : public SpeedBoxTest<Traits>, public ::testing::WithParamInterface<CommandLineCase> {
protected:
    void SetUp() override {}
    void picksTheModeOrStaysOnTheEllipse() {
        this->start({this->GetParam().argument});
        EXPECT_EQ(this->combo().currentIndex(), this->GetParam().index);
        EXPECT_EQ(static_cast<int>(this->window().run().Mode), this->GetParam().index);
        EXPECT_FALSE(this->window().running());
    }
};

using HodographCommandLine = StartingFromTheCommandLine<Hodograph>;
using OrbitShapeCommandLine = StartingFromTheCommandLine<OrbitShape>;

TEST_P(HodographCommandLine, PicksTheModeOrStaysOnTheEllipse) { picksTheModeOrStaysOnTheEllipse(); }
TEST_P(OrbitShapeCommandLine, PicksTheShapeOrStaysOnTheEllipse) { picksTheModeOrStaysOnTheEllipse(); }

const auto kCommandLines = ::testing::Values(
    CommandLineCase{"Ellipse", "0", 0}, CommandLineCase{"Parabola", "1", 1}, CommandLineCase{"Hyperbola", "2", 2},
    CommandLineCase{"Seven", "7", 0}, CommandLineCase{"MinusTwo", "-2", 0}, CommandLineCase{"MinusOne", "-1", 0},
    CommandLineCase{"TwoPointSix", "2.6", 0}, CommandLineCase{"Text", "abc", 0});
std::string commandLineName(const ::testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Arguments, HodographCommandLine, kCommandLines, commandLineName);
INSTANTIATE_TEST_SUITE_P(Arguments, OrbitShapeCommandLine, kCommandLines, commandLineName);

template <class Traits>
using SpeedBoxOptions = SpeedBoxTest<Traits>;
using Programs = ::testing::Types<Hodograph, OrbitShape>;
TYPED_TEST_SUITE(SpeedBoxOptions, Programs, ProgramName);

// The theoretical curve's option reaches the figure and starts the run afresh, both ways.
TYPED_TEST(SpeedBoxOptions, TheTheoryOptionSwitchesTheCurveAndResets) {
    auto& w = this->window();
    auto* theory = this->template find<QAction>("Mnu_Theor");
    for (const bool shown : {false, true}) {
        const int resets = w.resetCount();
        theory->trigger();
        EXPECT_EQ(theory->isChecked(), shown);
        EXPECT_EQ(TypeParam::theoryShown(w), shown);
        EXPECT_GT(w.resetCount(), resets);
    }
}

template <class Traits>
using SpeedBoxModeList = SpeedBoxTest<Traits>;
TYPED_TEST_SUITE(SpeedBoxModeList, Programs, ProgramName);

// Opened by a click, the kind-of-motion box's list shows each item readable on the box's light
// yellow, the current one under the highlight; Escape closes it on the same kind.
TYPED_TEST(SpeedBoxModeList, TheOpenListShowsEveryItemReadableTheCurrentOneHighlighted) {
    auto* combo = this->template find<QComboBox>("Combo1");
    ASSERT_TRUE(combo->isVisible());
    tessmoor::clickMouse(*combo, Qt::LeftButton);
    QAbstractItemView& list = *combo->view();
    ASSERT_TRUE(list.isVisible()) << "a click opens the list";
    const QImage shown = list.viewport()->grab().toImage();
    const QColor lightYellow(255, 255, 224);
    for (int row = 0; row < combo->count(); ++row) {
        SCOPED_TRACE(combo->itemText(row).toStdString());
        const QRect item = list.visualRect(list.model()->index(row, 0));
        EXPECT_GE(tessmoor::shownContrast(shown, item), tessmoor::kReadableContrast);
        const QColor ground = shown.pixelColor(item.left() + 2, item.center().y());
        if (row == combo->currentIndex()) {
            EXPECT_GE(tessmoor::contrastRatio(ground, lightYellow), tessmoor::kReadableContrast)
                << "the current item stands out of the list's ground";
        } else {
            EXPECT_EQ(ground, lightYellow) << "the list wears the box's ground";
        }
    }
    QTest::keyClick(&list, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(combo->currentIndex(), 0);
}

// A speed typed and not yet checked (the box not left) is the box's own: a running run's ticks,
// a repaint and a resize, which starts the run afresh, leave every field of the run's record as
// it was, with no message, and the box keeps the typed text for the command that checks it.
template <class Traits>
using SpeedBoxTypedDraft = SpeedBoxTest<Traits>;
TYPED_TEST_SUITE(SpeedBoxTypedDraft, Programs, ProgramName);

TYPED_TEST(SpeedBoxTypedDraft, TicksARepaintAndAResizeLeaveTheRecordAsItWas) {
    auto& w = this->window();
    // Above and below the ellipse's range, and a speed in range.
    for (const char* typed : {"1.5", "0.1", "9999", "1.3"}) {
        SCOPED_TRACE(std::string(typed) + " typed");
        if (!w.running()) TypeParam::go(w);
        this->ticks(5);
        const QString record = TypeParam::record(w);
        tessmoor::typeAsTeacher(this->box(), QString::fromLatin1(typed));
        this->ticks(5);
        w.repaint();
        w.resize(w.width() + 40, w.height() + 30);
        QApplication::processEvents();
        this->ticks(5);
        EXPECT_EQ(TypeParam::record(w).toStdString(), record.toStdString());
        EXPECT_EQ(this->box().text().toStdString(), typed);
        EXPECT_TRUE(this->ctx_.scripted().calls().empty()) << "a message with nothing committed";
        // The box back at the speed the run took, for the next case.
        w.speedEntry().setText(QStringLiteral("1.20"));
    }
}

// A value that ends where it began changes nothing: a paused run's speed box clicked through, or a
// key typed in it and erased, and Go goes on from where the run stood.
template <class Traits>
using SpeedBoxPassage = SpeedBoxTest<Traits>;
TYPED_TEST_SUITE(SpeedBoxPassage, Programs, ProgramName);

TYPED_TEST(SpeedBoxPassage, AClickThroughTheBoxOrAKeyTypedAndErasedLetGoRunOn) {
    auto& w = this->window();
    tessmoor::expectPassingTheBoxLetsGoRunOn(
        this->ctx_, {.box = &this->box(),
                     .go = &tessmoor::testing::requireChild<QAbstractButton>(w, "Command_Go"),
                     .running = [&w] { return w.running(); },
                     .runAWhile = [this] { this->ticks(40); },
                     .runState = [&w] {
                         return tessmoor::namedValues({{"resets", static_cast<double>(w.resetCount())},
                                                       {"x", w.run().body.x},
                                                       {"y", w.run().body.y}}) +
                                QLatin1Char(' ') + TypeParam::record(w);
                     }});
}

template <class Traits>
using SpeedBoxPrintItem = SpeedBoxTest<Traits>;
TYPED_TEST_SUITE(SpeedBoxPrintItem, Programs, ProgramName);

// With no printer installed, the figure is drawn only for the printer the teacher chose.
TYPED_TEST(SpeedBoxPrintItem, WithoutAPrinterInstalledThePrinterIsChosenBeforeAnyFigure) {
    tessmoor::expectAPrinterIsChosenBeforeAnyFigure(this->ctx_, this->window(),
                                                    this->ctx_.programFolder() + TypeParam::pdfName);
}

template <class Traits>
using SpeedBoxPrinting = SpeedBoxPrintingTest<Traits>;
TYPED_TEST_SUITE(SpeedBoxPrinting, Programs, ProgramName);

// The run's end finishes the figure through the Print menu's work, which leaves a maximised window
// as it is: the finished figure stays on the screen.
TYPED_TEST(SpeedBoxPrinting, APrintedRunEndingInAMaximisedWindowKeepsTheScreenFigure) {
    auto& start = tessmoor::testing::requireChild<QPushButton>(*this->dialog, "Command_Print");
    EXPECT_EQ(this->resetsAsAPrintedRunEndsMaximised(start), 0);
    EXPECT_FALSE(this->window().printing().printState().PrintActive) << "the figure is finished";
    TypeParam::expectRunEnded(this->window());
}

// The dialog stands over the program's window, so Закончить stays in reach when Пуск is pressed.
TYPED_TEST(SpeedBoxPrinting, TheDialogStaysOverTheWindow) {
    // A dialog, which the window manager keeps above the window it is transient for.
    EXPECT_EQ(this->dialog->windowType(), Qt::Dialog);
    ASSERT_NE(this->dialog->windowHandle(), nullptr);
    EXPECT_EQ(this->dialog->windowHandle()->transientParent(), this->window().windowHandle());
}

TYPED_TEST(SpeedBoxPrinting, ADataFileEndsWithItsFigureWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithItsFigure(this->ctx_, *this->dialog, this->ctx_.programFolder(),
                                               [this] { this->runAWhile(); });
}

TYPED_TEST(SpeedBoxPrinting, ADataFileEndsWithTheDialogsCloseWhateverItsBoxShows) {
    tessmoor::expectADataFileEndsWithTheDialogsClose(this->ctx_, *this->dialog, this->ctx_.programFolder(),
                                                     [this] { this->runAWhile(); });
}

TYPED_TEST(SpeedBoxPrinting, ADataFileEndsWithTheDialogsMinimiseWhateverTheMainWindowDoes) {
    tessmoor::expectADataFileEndsWithTheDialogsMinimise(this->ctx_, *this->dialog, this->window(),
                                                        this->ctx_.programFolder(), [this] { this->runAWhile(); });
}

TYPED_TEST(SpeedBoxPrinting, ADataFileEndedByAFullDiskFreesTheButtons) {
    tessmoor::expectADataFileEndedByAFullDiskFreesTheButtons(this->ctx_, *this->dialog, this->ctx_.programFolder(),
                                                             [this] { this->runAWhile(); });
}

TYPED_TEST(SpeedBoxPrinting, ASizeTypedWhileAFigureIsDrawnLaysOutTheNextFigure) {
    tessmoor::expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(*this->dialog, this->pdfPath,
                                                                   [this] { this->runAWhile(); });
}

TYPED_TEST(SpeedBoxPrinting, AFigureWithNoRoomLeftBeginsTheNextPage) {
    tessmoor::expectAFigureWithNoRoomLeftBeginsTheNextPage(
        *this->dialog, this->ctx_.scripted(), this->pdfPath, [this] { this->printAFigure(); },
        [this] { this->window().printing().ShowPrintDialog(); });
}

TYPED_TEST(SpeedBoxPrinting, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    tessmoor::expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        *this->dialog, this->ctx_.scripted(), this->pdfPath, [this] { this->printAFigure(); },
        [this] { this->window().printing().ShowPrintDialog(); });
}

TYPED_TEST(SpeedBoxPrinting, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    tessmoor::expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(*this->dialog, this->ctx_.scripted(), this->pdfPath,
                                                               [this] { this->printAFigure(); });
}

TYPED_TEST(SpeedBoxPrinting, NoKeyAfterStartActsUnasked) {
    tessmoor::expectNoKeyAfterStartActsUnasked(*this->dialog, this->pdfPath, [this] {
        this->runAWhile();
        QTest::mouseClick(&tessmoor::testing::requireChild<QPushButton>(*this->dialog, "Command_End"), Qt::LeftButton);
    });
}

TYPED_TEST(SpeedBoxPrinting, TabWalksThePrintDialogAndLeavesItsTextBoxes) {
    tessmoor::expectTabWalksThePrintDialog(
        *this->dialog, this->pdfPath, [this] { this->printAFigure(); },
        [this] { this->window().printing().ShowPrintDialog(); });
}

// The locale writes a decimal comma from the program's start.
template <class Traits>
class SpeedBoxPrintingWithComma : public SpeedBoxPrintingTest<Traits> {
protected:
    void SetUp() override {
        this->ctx_.setDecimalComma(true);
        SpeedBoxPrintingTest<Traits>::SetUp();
    }
};
TYPED_TEST_SUITE(SpeedBoxPrintingWithComma, Programs, ProgramName);

TYPED_TEST(SpeedBoxPrintingWithComma, ThePrintDialogWritesAndReadsTheDecimalComma) {
    tessmoor::expectThePrintDialogWritesTheDecimalComma(this->ctx_, *this->dialog);
}

TYPED_TEST(SpeedBoxPrinting, EndingTheProgramWhileWritingKeepsTheRowsInAWholeFile) {
    this->startWriting("quit.dat");
    TypeParam::go(this->window());
    this->ticks(2);
    this->window().kit().quitProgram();
    EXPECT_TRUE(this->ctx_.quitRequested());
    this->program_.reset();
    EXPECT_EQ(this->contents(this->dataPath("quit.dat")).count("\r\n"), 1 + 20);
}

TYPED_TEST(SpeedBoxPrinting, WithoutAPrinterThePrintMenuSaysHowToInstallOne) {
    this->window().printing().setPrinterProbe([] { return false; });
    this->ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    this->window().printing().ShowPrintDialog();
    ASSERT_EQ(this->ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(this->ctx_.scripted().calls()[0].title, QStringLiteral("Печать траекторий"));
}

}  // namespace
}  // namespace twobody::testing

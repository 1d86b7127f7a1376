/*
 * Tests PrintDialog in its replay flow, where the dialog runs a FakeReplayHost through a figure,
 * and in its live flow, where a FakeLiveHost draws between Start and finish. Every message box
 * goes through TestAppContext's scripted dialogs, which log each call and take answers queued
 * before the action that asks. Clicks made in the middle of a run are injected through the
 * process-events hook, which the replay loop reaches once per progress step. The printer is always
 * answered with a PDF file, so an Eject is checked by whether that file appears on disk and how
 * many pages it has. A host of the wrong kind for the flow is refused when the dialog is
 * constructed.
 */
#include "common/ui/print_dialog.h"

#include "common/testing/frame_buttons.h"
#include "common/testing/help_key_checks.h"
#include "common/testing/least_size_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/print_dialog_comma_checks.h"
#include "common/testing/print_dialog_tab_checks.h"
#include "common/testing/second_figure_checks.h"
#include "common/testing/typed_size_checks.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/test_app_context.h"
#include "common/testing/tool_output.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/print_dialog_sheet.h"
#include "common/ui/print_dialog_widgets.h"
#include "common/ui/window_kit.h"
#include "common/ui/tests/print_dialog_fakes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessmoor {
namespace {

using testing::FakeLiveHost;
using testing::FakeReplayHost;

// Title expected on the end, close and help messages of the replay flow.
const QString kPrintTitle = QStringLiteral("Печать траекторий");

// Fixture for the replay flow; load() must run before any lookup helper, because they all search
// the dialog it creates.
class PrintDialogTest : public ::testing::Test {
protected:
    // Queues a printer answer that aims output at sheet.pdf in the program folder, builds the
    // dialog over the fixture's host and shows it. The printer answer has to be queued before
    // showDialog, which asks for it.
    void load(PrintDialogConfig config = testing::configWithTexts()) {
        pdfPath = ctx.programFolder() + QStringLiteral("/sheet.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
        dialog = std::make_unique<PrintDialog>(ctx, host, config);
        ASSERT_TRUE(dialog->showDialog());
        // Empties the scripted log, so that each test's call counts cover only what happens after
        // loading.
        ctx.scripted().clearCalls();
    }

    template <class T>
    T* child(const char* name) const {
        // Returns the child that requireChild finds by object name. The live fixture's own child()
        // uses findChild instead and so can return null, which the recorded-stretch test relies
        // on.
        return &testing::requireChild<T>(*dialog, name);
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QCheckBox* check(const char* name) const { return child<QCheckBox>(name); }
    QLineEdit* box(const char* name) const { return child<QLineEdit>(name); }
    StatusStrip* strip() const { return child<StatusStrip>("Picture_Go"); }
    QLabel* ready() const { return child<QLabel>("Label_Ready"); }

    // Sets how long the replay should run and presses Start. The third field of RunTime is the
    // tick count the loop runs to: with 100, progress is reported at ticks 10 to 90.
    void startReplay(std::int64_t targetTicks) {
        host.state.PrintTargetTime = RunTime{0, 3, targetTicks};
        button("Command_Print")->click();
    }

    // Types `text` into a box and leaves it for the next box, as a user does.
    void typeAndLeave(const char* name, const QString& text, const char* next) {
        // The window must be active first, or the focus moves below would not raise the focus-out
        // that makes a box check its text.
        activate();
        QLineEdit* b = box(name);
        b->setFocus(Qt::MouseFocusReason);
        // Selecting all and deleting makes the typed text replace the old value rather than extend
        // it.
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        // Leaving by Tab is what runs the box's check, so every refusal or question asserted after
        // this helper comes from this line.
        box(next)->setFocus(Qt::TabFocusReason);
    }

    void activate() {
        dialog->activateWindow();
        // Fails the calling test if the window never becomes active within the wait.
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(dialog.get()));
    }

    // The dialog loaded and active, a bottom margin of 24 cm (beyond the 22.5 cm of room) typed and
    // not left.
    QLineEdit* loadWithAMarginBeyondTheRoomTyped() {
        // Only selects and types; the box is not left, so no check has run yet and each caller
        // chooses what leaves it (another window's command, a click on Start, or Close).
        load();
        activate();
        QLineEdit* margin = box("Text_MarginB");
        margin->setFocus(Qt::MouseFocusReason);
        margin->selectAll();
        // "24" replaces the selected "2.5" because the whole text is selected; no Delete key is
        // needed here.
        QTest::keyClicks(margin, QStringLiteral("24"));
        return margin;
    }

    // Owns the scripted dialogs, the program folder and the counters for beeps and process-events
    // calls that the tests read.
    TestAppContext ctx;
    FakeReplayHost host;
    // Replaced in the tests that construct the dialog themselves, for example with a printer
    // answer of Cancel.
    std::unique_ptr<PrintDialog> dialog;
    QString pdfPath;
};

// The idle state after load: Start enabled, End disabled, the ready label hidden and the status
// strip in its idle colour, which ringReset restores later.
TEST_F(PrintDialogTest, LoadShowsTheStatedTextsTheDefaultsIdleAndTheFirstLayout) {
    load();
    EXPECT_EQ(dialog->objectName(), "PrintSet");
    EXPECT_EQ(dialog->windowTitle(), " Печать рисунков (program)");
    EXPECT_EQ(testing::frameButtons(*dialog), (QStringList{"minimise", "close"}));
    // Sizes are shown in centimetres with one decimal, since Option_cm is the unit at load.
    EXPECT_EQ(box("Text_Width")->text(), "12.0");
    EXPECT_EQ(box("Text_Height")->text(), "10.0");
    EXPECT_EQ(box("Text_Margin")->text(), "2.5");
    EXPECT_EQ(box("Text_MarginB")->text(), "2.5");
    EXPECT_EQ(child<QLabel>("Label_Thickness")->text(), "2");
    EXPECT_EQ(child<QTextEdit>("Text_Header")->toPlainText(), "program");
    EXPECT_EQ(child<QTextEdit>("Text_Caption")->toPlainText(),
              "Рис. 1.  Траектория планеты, обращающейся вокруг двойной звезды");
    EXPECT_TRUE(check("Check_Header")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option_cm")->isChecked());
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    EXPECT_FALSE(button("Command_End")->isEnabled());
    EXPECT_TRUE(ready()->isHidden());
    // The same idle colour is expected again after ringReset, and it differs from the colour of a
    // finished figure.
    EXPECT_EQ(strip()->backColor(), fromBgr(0xC0C0C0));
    // 12 cm at 600 dpi: 2840 printer pixels, and 2.5 cm less 280 twips from the top.
    EXPECT_EQ(host.state.PrintFigWidth, 2840);
    EXPECT_EQ(host.state.PrintFigTop, 475);
}

// A program that forgets to state its texts shows empty ones, never another program's.
// The help item shows the dialog's own instructions; F1, on the dialog or any control in it,
// opens the help file as every other window of the package does.
TEST_F(PrintDialogTest, F1OpensTheHelpFileWhereverTheFocusIs) {
    // Needs the dialog loaded because the help check presses F1 inside it.
    load();
    expectF1OpensTheHelpFile(ctx, *dialog);
}

TEST_F(PrintDialogTest, TextsNoProgramStatedAreEmpty) {
    // A default-constructed config states no texts, so the title, header and caption all come out
    // empty.
    load(PrintDialogConfig{});
    EXPECT_EQ(dialog->windowTitle(), "");
    EXPECT_EQ(child<QTextEdit>("Text_Header")->toPlainText(), "");
    EXPECT_EQ(child<QTextEdit>("Text_Caption")->toPlainText(), "");
}

// One mismatched pairing of flow and host kind, together with the phrase that the constructor's
// logic_error has to contain.
struct WrongHostCase {
    const char* name;
    PrintFlow flow;
    bool replayHost;  // the dialog is given a replay host, else a live one
    const char* named;  // the message names the flow
};

// Runs once for each WrongHostCase in the instantiation below.
class PrintDialogWrongHostTest : public ::testing::TestWithParam<WrongHostCase> {};

// The dialog would otherwise ignore Start, End or Close silently for the whole run.
TEST_P(PrintDialogWrongHostTest, IsRefusedWhenTheDialogIsMade) {
    const WrongHostCase& c = GetParam();
    TestAppContext ctx;
    FakeReplayHost replay;
    FakeLiveHost live;
    // The cast gives both branches of the conditional the common type PrintHost&, so either fake
    // can be passed.
    PrintHost& host = c.replayHost ? static_cast<PrintHost&>(replay) : live;
    try {
        // The constructor alone has to throw; showDialog is never reached.
        PrintDialog dialog(ctx, host, testing::configWithTexts(c.flow));
        FAIL() << "no error for a host of the wrong kind";
    } catch (const std::logic_error& e) {
        // The message must name both the flow and the concrete fake type, so a refusal tells which
        // pairing was wrong.
        EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.replayHost ? "FakeReplayHost" : "FakeLiveHost"), std::string::npos)
            << e.what();
    }
    // No message box or printer choice may come before the refusal.
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

// The parameter's name field becomes the test name, so each pairing reports separately.
INSTANTIATE_TEST_SUITE_P(
    Flows, PrintDialogWrongHostTest,
    ::testing::Values(WrongHostCase{"ReplayFlowGivenALiveHost", PrintFlow::Replay, false, "replay print flow"},
                      WrongHostCase{"LiveFlowGivenAReplayHost", PrintFlow::Live, true, "live print flow"},
                      WrongHostCase{"RecordedStretchGivenAReplayHost", PrintFlow::RecordedStretch, true,
                                    "recorded-stretch print flow"}),
    [](const ::testing::TestParamInfo<WrongHostCase>& info) { return std::string(info.param.name); });

TEST_F(PrintDialogTest, OpensAtItsPlaceRightOfTheViewsMenuBar) {
    load();
    // The expected place is given in twips and converted with the screen's own scale, so the check
    // does not depend on the screen's resolution.
    const QPoint place = TwipsScale::ofScreen().toPixels(6360, 1848, 0, 0).topLeft();
    EXPECT_EQ(dialog->pos(), place);
    // The whole frame, title bar included, has to lie inside the screen's available area.
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
}

TEST_F(PrintDialogTest, ClosedAndOpenedAgainItComesBackWhereItStood) {
    load();
    // Hides through the Close menu item and shows again through showDialog; the check compares the
    // positions before and after.
    expectWindowShownAgainWhereItWasHidden(
        *dialog, [this] { child<QAction>("Mnu_Close")->trigger(); },
        [this] { ASSERT_TRUE(dialog->showDialog()); });
}

TEST_F(PrintDialogTest, CancellingThePrinterChoiceAtLoadShowsNothing) {
    // The printer choice answered with Cancel: showDialog returns false and the dialog is never
    // loaded.
    ctx.scripted().answerPrinter(false);
    dialog = std::make_unique<PrintDialog>(ctx, host, PrintDialogConfig{});
    EXPECT_FALSE(dialog->showDialog());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->isLoaded());
    // Even a cancelled load hands the host back exactly as Close does, with flagNoView then
    // hostWindow.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flagNoView", "hostWindow"}));
}

// The dialog opens on Начать; Tab goes Начать, Закрыть, the header's tick and box, the caption's
// tick and box, and out of each box without typing into it.
TEST_F(PrintDialogTest, TabWalksTheDialogFromStartAndLeavesItsTextBoxes) {
    load();
    expectTabWalksThePrintDialog(
        *dialog, pdfPath, [this] { startReplay(30); }, [this] { ASSERT_TRUE(dialog->showDialog()); });
}

// Начать replays the figure to its end; the keyboard then rests on no control.
TEST_F(PrintDialogTest, NoKeyAfterStartActsUnasked) {
    load();
    // Target of 30 ticks, kept short so the whole figure runs inside the check.
    host.state.PrintTargetTime = RunTime{0, 3, 30};
    expectNoKeyAfterStartActsUnasked(*dialog, pdfPath, [] {});
}

TEST_F(PrintDialogTest, UnitsCarryTheFigureThroughPrinterPixels) {
    load();
    // 2840 printer pixels over 600 dpi is 4.733 inches, shown as "4.73" with two decimals in
    // inches.
    child<QRadioButton>("Option_inch")->click();
    EXPECT_EQ(box("Text_Width")->text(), "4.73");
    EXPECT_EQ(box("Text_Margin")->text(), "0.99");
    child<QRadioButton>("Option_pixel")->click();
    // In pixels the width is the integer printer-pixel count kept in the host state.
    EXPECT_EQ(box("Text_Width")->text(), "2840");
    // The maximum label in pixels is an integer with no decimal part.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^max \\d+$")).match(child<QLabel>("Label_maxX")->text()).hasMatch());
    // Returning to cm gives back exactly "12.0" and "2.5", so the round trip through other units
    // loses nothing at these sizes.
    child<QRadioButton>("Option_cm")->click();
    EXPECT_EQ(box("Text_Width")->text(), "12.0");
    EXPECT_EQ(box("Text_Margin")->text(), "2.5");
}

TEST_F(PrintDialogTest, ZeroOrUnreadableSizeGivesItsMessageAndKeepsTheLastText) {
    load();
    struct Case {
        const char* typed;
        const char* message;
    };
    // "0" parses but is refused as zero, while "." does not parse at all; each case has its own
    // message.
    for (const Case c : {Case{"0", "You should input some nonzero value in the box!"},
                         Case{".", "You should input some value in the box!"}}) {
        SCOPED_TRACE(c.typed);
        ctx.scripted().clearCalls();
        // One Ok is queued for the single message each case expects.
        ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        typeAndLeave("Text_Width", QString::fromLatin1(c.typed), "Text_Height");
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, c.message);
        EXPECT_EQ(ctx.scripted().calls()[0].title, "Print Setup");
        // The refused text is put back to the last accepted "12.0", and the host's width stays at
        // 2840 pixels.
        EXPECT_EQ(box("Text_Width")->text(), "12.0");
        EXPECT_EQ(host.state.PrintFigWidth, 2840);
    }
}

// Margins, unlike sizes, accept zero: no message, and the box keeps "0" as typed.
TEST_F(PrintDialogTest, AMarginOfZeroIsKeptWithoutAMessage) {
    load();
    typeAndLeave("Text_MarginB", "0", "Text_Width");
    EXPECT_TRUE(ctx.scripted().calls().empty());
    EXPECT_EQ(box("Text_MarginB")->text(), "0");
}

// A width or height no page holds whole, with the header, caption and values line the figure
// brings, is refused at its box, in words that name the largest size that fits; the box gets its
// size back and the keyboard. The largest named is then taken without a word.
TEST_F(PrintDialogTest, ASizeNoPageHoldsIsRefusedAndTheLargestItNamesIsTaken) {
    load();
    // Ticking the values line adds it to the figure, which lowers the largest size that fits.
    check("Check_Values")->click();
    for (const char* name : {"Text_Width", "Text_Height"}) {
        SCOPED_TRACE(name);
        // Focus moves to the other size box so that leaving can be observed.
        const char* other = std::string_view(name) == "Text_Width" ? "Text_Height" : "Text_Width";
        const QString before = box(name)->text();
        // Snapshot taken so the test can show that the refusal left the figure's pixel sizes as
        // they were.
        const PrintHostState figure = host.state;
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        // 99 cm is larger than any page, so the refusal must come in both boxes.
        typeAndLeave(name, "99", other);
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        const DialogCall refusal = ctx.scripted().calls()[0];
        const QString lead = QStringLiteral("The figure does not fit on a paper sheet!  The largest value possible is ");
        ASSERT_TRUE(refusal.text.startsWith(lead)) << refusal.text.toStdString();
        EXPECT_EQ(refusal.title, "Print Setup");
        EXPECT_EQ(refusal.icon, Dialogs::Icon::Critical);
        EXPECT_EQ(refusal.buttons, Dialogs::Buttons::Ok);
        EXPECT_EQ(box(name)->text(), before);
        // After the refusal the keyboard is back in the refused box, ready for a new value.
        EXPECT_EQ(dialog->focusWidget(), box(name));
        EXPECT_EQ(host.state.PrintFigWidth, figure.PrintFigWidth);
        EXPECT_EQ(host.state.PrintFigHeight, figure.PrintFigHeight);

        // Cuts off the lead and the single character that ends the message, leaving just the
        // number the refusal named.
        const QString largest = refusal.text.mid(lead.size()).chopped(1);
        ctx.scripted().clearCalls();
        typeAndLeave(name, largest, other);
        // The named largest size has to pass the same check without any message.
        EXPECT_TRUE(ctx.scripted().calls().empty()) << "the largest size named was questioned";
        EXPECT_EQ(box(name)->text(), largest);
        // And the next number past it is refused, typed with real keys and the box left.
        tessmoor::expectNamedBoundHolds(ctx, *box(name), {name, "99", tessmoor::NamedEnd::upper},
                                        [&] { box(other)->setFocus(Qt::TabFocusReason); });
    }
}

// A bottom margin beyond the room left asks, and only Yes lays the figure out with it.
TEST_F(PrintDialogTest, AMarginBeyondTheRoomLeftAsksAndOnlyYesTakesIt) {
    // Each case types 24 cm and answers the question in its own way; Cancel puts back 2.5 on its
    // own, while No leaves 24 in the box without taking it.
    load();
    struct Case {
        Dialogs::Answer answer;
        const char* shown;
    };
    // Yes comes last, so the earlier cases start from the accepted 2.5 margin.
    for (const Case c : {Case{Dialogs::Answer::No, "24"}, Case{Dialogs::Answer::Cancel, "2.5"},
                         Case{Dialogs::Answer::Yes, "24"}}) {
        SCOPED_TRACE(c.shown);
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(c.answer);
        typeAndLeave("Text_MarginB", "24", "Text_Width");
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, "Not sufficient space on the paper sheet. Proceed anyhow?");
        EXPECT_EQ(ctx.scripted().calls()[0].buttons, Dialogs::Buttons::YesNoCancel);
        EXPECT_EQ(box("Text_MarginB")->text(), c.shown);
        // With its caption no figure fits 1 cm of room; 19.6 cm is the tallest that fits 22.5.
        EXPECT_EQ(child<QLabel>("Label_maxY")->text(), c.answer == Dialogs::Answer::Yes ? "max 0.0" : "max 19.6");
        // After No the box still shows "24" while the layout kept 2.5, so the text is set back to
        // make the next typed 24 a change again.
        if (c.answer == Dialogs::Answer::No) box("Text_MarginB")->setText("2.5");
    }
}

// A figure no page holds once its sizes were taken (a bottom margin let stand over the room) is
// refused by Начать at the box to change, and nothing starts.
TEST_F(PrintDialogTest, StartRefusesAFigureNoPageHoldsAtItsBox) {
    // The margin is accepted with Yes first, so the sizes already taken no longer fit the page.
    load();
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    typeAndLeave("Text_MarginB", "24", "Text_Width");
    // Snapshot of the host's calls, so the test can prove that Start added none.
    const std::vector<std::string> calls = host.calls;
    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    // A real mouse click, so focus and press go the same way a user's would.
    QTest::mouseClick(button("Command_Print"), Qt::LeftButton);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith("The figure does not fit on a paper sheet!"))
        << ctx.scripted().calls()[0].text.toStdString();
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Print Setup");
    EXPECT_EQ(host.calls, calls) << "Start ran a figure no page holds";
    EXPECT_FALSE(host.state.PrintActive);
    // The refusal puts the keyboard in the height box, not the margin box where the value was
    // typed.
    EXPECT_EQ(dialog->focusWidget(), box("Text_Height"));
    // No figure was started, so nothing was drawn on the sheet.
    EXPECT_TRUE(dialog->sheet()->empty());
}

// A bottom margin beyond the room left typed and not left, and a command of another window (a
// view's Restart): the dialog's question is the box's refusal, which the command waits on. No and
// Cancel stop the command and bring the dialog to the front; Yes lets it go on with the margin.
TEST_F(PrintDialogTest, ItsBoxesQuestionStopsACommandOfAnotherWindowUnlessAnsweredYes) {
    load();
    QWidget view;
    view.setObjectName(QStringLiteral("Form_View"));
    auto* restart = new QPushButton(QStringLiteral("Рестарт"), &view);
    restart->setObjectName(QStringLiteral("Command_Restart"));
    view.resize(200, 100);
    view.show();
    struct Case {
        Dialogs::Answer answer;
        bool goesOn;
        const char* shown;
    };
    // No and Cancel stop the command; only Yes lets it go on.
    for (const Case c : {Case{Dialogs::Answer::No, false, "24"}, Case{Dialogs::Answer::Cancel, false, "2.5"},
                         Case{Dialogs::Answer::Yes, true, "24"}}) {
        SCOPED_TRACE(c.shown);
        activate();
        QLineEdit* margin = box("Text_MarginB");
        margin->setFocus(Qt::MouseFocusReason);
        margin->selectAll();
        QTest::keyClicks(margin, QStringLiteral("24"));
        // Confirms the typed text is there before the dialog loses activation.
        ASSERT_EQ(margin->text(), "24");
        // Activating the other window does not itself check the box; the check waits for a command
        // of that window.
        view.activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));
        ctx.scripted().clearCalls();
        ctx.scripted().answerMessage(c.answer);
        // commitEditedEntries checks the dialog's edited box on behalf of the restart button and
        // returns whether its command may proceed.
        EXPECT_EQ(commitEditedEntries(*restart), c.goesOn);
        ASSERT_EQ(ctx.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx.scripted().calls()[0].text, "Not sufficient space on the paper sheet. Proceed anyhow?");
        EXPECT_EQ(margin->text(), c.shown);
        if (!c.goesOn) {
            // A stopped command brings the dialog back to the front, with focus on the margin box
            // so the value can be changed.
            EXPECT_TRUE(tessmoor::testing::waitPatientlyForActive(dialog.get())) << "the dialog stays behind the view";
            EXPECT_EQ(dialog->focusWidget(), margin);
        }
        // What stays typed goes back to the accepted margin for the next case.
        if (c.answer == Dialogs::Answer::No) margin->setText(QStringLiteral("2.5"));
    }
}

// The teacher's click on Начать with a bottom margin beyond the room typed: the press moves the
// focus out of the box, whose question comes; No spends the press, and nothing starts.
TEST_F(PrintDialogTest, ItsBoxesQuestionAnsweredNoStopsTheClickOnStart) {
    QLineEdit* margin = loadWithAMarginBeyondTheRoomTyped();
    // Snapshot of the host's calls, used to show that Start did nothing after No.
    const std::vector<std::string> calls = host.calls;
    ctx.scripted().answerMessage(Dialogs::Answer::No);
    QPushButton* start = button("Command_Print");
    // The press moves focus out of the margin box first, which raises the question before the
    // click would complete.
    clickAsTeacher(ctx.scripted(), *start);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text, "Not sufficient space on the paper sheet. Proceed anyhow?");
    EXPECT_EQ(host.calls, calls) << "Start ran after No";
    // After No the button is not left down, so no later release can complete the click.
    EXPECT_FALSE(start->isDown());
    EXPECT_EQ(margin->text(), "24");
    EXPECT_TRUE(margin->hasFocus());
}

// Закрыть drops what was typed: the teacher's click leaves the focus in the box, which asks
// nothing, and the dialog closes at the first click.
TEST_F(PrintDialogTest, CloseWithAMarginBeyondTheRoomTypedClosesAtTheFirstClick) {
    // The typed 24 is not left here, and it is dropped by Close.
    loadWithAMarginBeyondTheRoomTyped();
    clickAsTeacher(ctx.scripted(), *button("Command_Cancel"));
    EXPECT_TRUE(ctx.scripted().calls().empty()) << "a question about a margin the close drops";
    EXPECT_FALSE(dialog->isVisible());
    // Shown again, the dialog holds the margin the layout accepted, and Start asks nothing of it.
    ASSERT_TRUE(dialog->showDialog());
    EXPECT_EQ(box("Text_MarginB")->text(), "2.5");
    ctx.scripted().clearCalls();
    // Start's check of edited boxes passes with no question, because the box holds the accepted
    // margin.
    EXPECT_TRUE(commitEditedEntries(*button("Command_Print")));
    EXPECT_TRUE(ctx.scripted().calls().empty());
}

// A width typed and not left, taken by a command of another window (a view's Restart); then
// Закрыть: shown again, the dialog holds the width the command took, not an older one.
TEST_F(PrintDialogTest, CloseAfterACommandOfAnotherWindowKeepsTheWidthItTook) {
    load();
    QWidget view;
    auto* restart = new QPushButton(QStringLiteral("Рестарт"), &view);
    view.show();
    activate();
    QLineEdit* width = box("Text_Width");
    width->setFocus(Qt::MouseFocusReason);
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("15"));
    view.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));
    // The other window's command takes the typed 15 into the layout before Close is clicked.
    ASSERT_TRUE(commitEditedEntries(*restart));
    clickAsTeacher(ctx.scripted(), *button("Command_Cancel"));
    EXPECT_TRUE(ctx.scripted().calls().empty());
    ASSERT_TRUE(dialog->showDialog());
    // The taken width is shown reformatted with one decimal, "15.0", after the dialog is shown
    // again.
    EXPECT_EQ(box("Text_Width")->text(), "15.0");
    // The layout's last accepted width matches what the box shows.
    EXPECT_EQ(textOf(dialog->layout()->lastAccepted(), SizeBox::Width), "15.0");
}

TEST_F(PrintDialogTest, BoxesTakeOneSeparatorOfTheLocaleAndAtMostSixCharacters) {
    // Both the program's locale and the host state say decimal comma, so sizes are written with a
    // comma.
    ctx.setDecimalComma(true);
    host.state.DecimalCommaFlag = true;
    load();
    EXPECT_EQ(box("Text_Width")->text(), "12,0");
    activate();
    QLineEdit* width = box("Text_Width");
    width->setFocus(Qt::MouseFocusReason);
    // Cursor after "12,0", the end of the text.
    width->setCursorPosition(4);
    // A dot is not the locale's separator and is dropped without any message.
    QTest::keyClick(width, '.');
    EXPECT_TRUE(ctx.scripted().calls().empty());
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    // A second comma is refused with a warning; the first comma stays the only separator.
    QTest::keyClick(width, ',');
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text, "The decimal delimiter already present!");
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Warning!");
    // Typing "559" after "12,0" would make seven characters; the six-character limit keeps
    // "12,055", and the last 9 is dropped.
    QTest::keyClicks(width, "559");
    EXPECT_EQ(width->text(), "12,055");
    // The default config does not beep on the dropped character; compare the next test.
    EXPECT_EQ(ctx.beeps(), 0);
}

// The separator comes from the program's locale, whatever the host's print state held before.
TEST_F(PrintDialogTest, WritesAndReadsTheDecimalCommaOfTheLocale) {
    ctx.setDecimalComma(true);
    load();
    expectThePrintDialogWritesTheDecimalComma(ctx, *dialog);
}

TEST_F(PrintDialogTest, HostsThatBeepDoSoOnASeventhCharacter) {
    PrintDialogConfig config = testing::configWithTexts();
    // Always makes the dropped character beep.
    config.overlongBeep = OverlongBeep::Always;
    load(config);
    activate();
    QLineEdit* width = box("Text_Width");
    width->setFocus(Qt::MouseFocusReason);
    width->setCursorPosition(4);
    // "12.0" plus "123" would be seven characters; "12.012" keeps six, and the final 3 costs the
    // one beep.
    QTest::keyClicks(width, "123");
    EXPECT_EQ(width->text(), "12.012");
    EXPECT_EQ(ctx.beeps(), 1);
}

TEST_F(PrintDialogTest, LineWidthSpinStopsAtOneAndAtTheHostsLimit) {
    load();
    QToolButton* up = child<SpinButton>("Spin_Thickness")->upButton();
    QToolButton* down = child<SpinButton>("Spin_Thickness")->downButton();
    // Starting from 2, five presses stop at 4, the limit this config gives.
    for (int i = 0; i < 5; ++i) up->click();
    EXPECT_EQ(host.state.PrintLineWidth, 4);
    EXPECT_EQ(child<QLabel>("Label_Thickness")->text(), "4");
    // Five presses down stop at 1, the floor.
    for (int i = 0; i < 5; ++i) down->click();
    EXPECT_EQ(host.state.PrintLineWidth, 1);
    // This config keeps the legend box enabled at width 1, unlike LegendBoxFollowsTheLineWidth,
    // where legendNeedsWideLines disables it.
    EXPECT_TRUE(check("Check_Legend")->isEnabled());
}

TEST_F(PrintDialogTest, ReplayRunsTheHostInOrderAndFinishesTheFigure) {
    load();
    check("Check_Frame")->click();
    // With a target of 100 ticks the replay runs to the end, since no hook interrupts it.
    startReplay(100);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"fit", "resetBodies", "initialScene", "clearCounters", "map",
                                                    "finalScene", "clearViews", "resetSimulation"}));
    // Progress is reported at each tenth of the target before the last, nine steps in all,
    // matching the nine process-events calls below.
    EXPECT_EQ(host.progressTicks, (std::vector<std::int64_t>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(strip()->progressText(), "");
    EXPECT_EQ(strip()->backColor(), fromBgr(0xFF0000));
    EXPECT_FALSE(ready()->isHidden());
    EXPECT_EQ(ready()->text(), "Готово");
    EXPECT_FALSE(button("Command_Print")->isEnabled());
    EXPECT_FALSE(button("Command_End")->isEnabled());
    EXPECT_TRUE(button("Command_Eject")->isEnabled());
    // After the figure the header is unticked and its controls are disabled, as are the margins.
    EXPECT_FALSE(check("Check_Header")->isChecked());
    EXPECT_FALSE(child<QTextEdit>("Text_Header")->isEnabled());
    EXPECT_FALSE(box("Text_Margin")->isEnabled());
    // The finished figure leaves the host flagged as having no view, with the page dirty and
    // printing inactive.
    EXPECT_TRUE(host.state.NoViewFlag);
    EXPECT_TRUE(host.state.PrintPageDirty);
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_EQ(ctx.processEventsCalls(), 9);
    EXPECT_FALSE(dialog->sheet()->empty());
}

TEST_F(PrintDialogTest, ProgressTextTurnsWhiteFromSixtyPercent) {
    load();
    std::vector<std::pair<QString, Color>> seen;
    // Records the progress text and its colour at each of the nine process-events calls.
    ctx.setProcessEventsHook([&] { seen.emplace_back(strip()->progressText(), strip()->progressTextColor()); });
    startReplay(100);
    ASSERT_EQ(seen.size(), 9u);
    // At 50% the text is still blue; from 60% it is white.
    EXPECT_EQ(seen[4], std::make_pair(QStringLiteral(" 50%"), colors::blue));
    EXPECT_EQ(seen[5], std::make_pair(QStringLiteral(" 60%"), colors::white));
    EXPECT_EQ(seen[8].first, " 90%");
}

TEST_F(PrintDialogTest, VeryShortReplayShowsNoProgressAndStillFinishes) {
    load();
    // Targets too short for any tenth-step report; each round still has to reach Готово.
    for (std::int64_t target : {1, 5}) {
        SCOPED_TRACE(target);
        host.calls.clear();
        host.progressTicks.clear();
        // A view is selected again before each Start, which is refused without one (see
        // StartWithoutASelectedViewIsRefusedWithTheHint).
        host.viewSelected = true;
        // Ejecting sends the previous round's figure, so the next Start begins on a fresh sheet.
        button("Command_Eject")->click();
        startReplay(target);
        EXPECT_TRUE(host.progressTicks.empty());
        EXPECT_EQ(ready()->text(), "Готово");
    }
}

TEST_F(PrintDialogTest, EndAskedDuringTheReplayFinishesAtTheMomentReachedOnYes) {
    load();
    // The duration reached that the end question quotes; here 2 and 3 appear in the message as
    // years and months.
    host.reached = RunTime{2, 3, 0};
    int asked = 0;
    // The hook runs at each progress step, and only the step at tick 30 acts.
    ctx.setProcessEventsHook([&] {
        if (host.tick != 30) return;
        ++asked;
        // The first End is answered No, and a second End inside the same step is answered Yes.
        ctx.scripted().answerMessage(asked == 1 ? Dialogs::Answer::No : Dialogs::Answer::Yes);
        button("Command_End")->click();
        if (asked == 1) {
            // After No the run is still active.
            EXPECT_TRUE(host.state.PrintActive);
            ctx.scripted().answerMessage(Dialogs::Answer::Yes);
            button("Command_End")->click();
        }
    });
    // A target of 5 years and 0 months; its first two fields appear in the question next to the
    // reached 2 and 3.
    host.state.PrintTargetTime = RunTime{5, 0, 100};
    button("Command_Print")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 2u);
    EXPECT_EQ(ctx.scripted().calls()[0].text,
              "Вы занесли в память траекторию для интервала времени 2 лет 3 месяцев, хотя заданная "
              "продолжительность составляет 5 лет 0 месяцев.  Вы действительно хотите закончить сейчас?");
    EXPECT_EQ(ctx.scripted().calls()[0].title, kPrintTitle);
    EXPECT_EQ(ctx.scripted().calls()[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(host.tick, 30);  // the loop stops after the step in progress
    EXPECT_EQ(ready()->text(), "Готово");
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "finalScene"), host.calls.end());
}

// Close answered Yes at tick 40 takes the unfinished figure off the sheet and gives back the first
// layout's top of 475.
TEST_F(PrintDialogTest, CloseConfirmedDuringTheReplayTakesTheFigureOffTheSheet) {
    load();
    ctx.setProcessEventsHook([&] {
        if (host.tick != 40) return;
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        button("Command_Cancel")->click();
    });
    startReplay(100);
    // The replay's Close asks for confirmation with this text.
    EXPECT_EQ(ctx.scripted().calls()[0].text, "Вы действительно хотите прекратить печать рисунка");
    EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "finalScene"), host.calls.end());
    // The host's window is handed back last.
    EXPECT_EQ(host.calls.back(), "hostWindow");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->sheet()->empty());
    EXPECT_FALSE(host.state.PrintPageDirty);
    // The layout counts the sheet as fresh again, so Eject has nothing to send and writes no file.
    EXPECT_TRUE(dialog->layout()->sheetFresh());
    EXPECT_EQ(host.state.PrintFigTop, 475);
    EXPECT_TRUE(check("Check_Header")->isChecked());
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    button("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

TEST_F(PrintDialogTest, StoppedSecondFigureLeavesTheFirstOnTheSheet) {
    load();
    startReplay(20);
    // Call count and cursor after the first figure, used to prove the stopped second figure left
    // no trace.
    const std::size_t firstFigure = dialog->sheet()->callCount();
    const std::int32_t cursorAfterFirst = host.state.PrintFigTop;
    host.viewSelected = true;
    // A finished replay leaves Start disabled; ringReset makes the dialog idle so a second figure
    // can begin.
    dialog->ringReset();
    // The hook confirms Close at the first progress step of the second figure.
    ctx.setProcessEventsHook([&] {
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        button("Command_Cancel")->click();
    });
    startReplay(20);
    EXPECT_EQ(dialog->sheet()->callCount(), firstFigure);
    EXPECT_EQ(host.state.PrintFigTop, cursorAfterFirst);
    // The first figure keeps the page dirty, so Eject still writes the PDF.
    EXPECT_TRUE(host.state.PrintPageDirty);
    ctx.setProcessEventsHook({});
    button("Command_Eject")->click();
    EXPECT_TRUE(QFile::exists(pdfPath));
}

// A figure begun on a new page and stopped with Close takes its page off with it: the sheet
// sent holds the two figures of its first page and no blank second one.
TEST_F(PrintDialogTest, AFigureStoppedOnANewPageLeavesNoPageBehind) {
    load();
    // An 8 cm height makes two figures fill the first page.
    typeASize(*dialog, "Text_Height", "8");
    startReplay(20);
    // This Ok is meant for the layout's message that the sheet is full, expected during the second
    // figure.
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    host.viewSelected = true;
    dialog->ringReset();
    startReplay(20);
    // An answer left queued would mean the full-sheet message never came.
    ASSERT_EQ(ctx.scripted().pendingAnswers(), 0u) << "no word of the full sheet";
    const std::int32_t cursorOnTheFullSheet = host.state.PrintFigTop;
    host.viewSelected = true;
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    // Ok queued for the full-sheet message the layout repeats when the third figure starts.
    dialog->ringReset();
    // Stopped, the figure leaves the sheet as full as it was, and the layout says so once more.
    bool closed = false;
    ctx.setProcessEventsHook([&] {
        // exchange lets the hook act only on its first run.
        if (std::exchange(closed, true)) return;
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        // Yes confirms Close, and Ok answers the full-sheet message the layout gives again once
        // the figure is taken off.
        ctx.scripted().answerMessage(Dialogs::Answer::Ok);
        button("Command_Cancel")->click();
    });
    startReplay(20);
    ctx.setProcessEventsHook({});
    EXPECT_EQ(ctx.scripted().pendingAnswers(), 0u);
    // The page that the stopped third figure began is gone along with it.
    EXPECT_EQ(dialog->sheet()->pageCount(), 1u);
    EXPECT_EQ(host.state.PrintFigTop, cursorOnTheFullSheet);
    // The two figures of the first page still wait to be sent.
    EXPECT_FALSE(dialog->layout()->sheetFresh());
    dialog->showDialog();
    button("Command_Eject")->click();
    // Uses the external pdfinfo tool to read the page count of the written file.
    const auto pages = testing::ToolOutput(QStringLiteral("pdfinfo"), {pdfPath});
    ASSERT_TRUE(pages.has_value());
    EXPECT_TRUE(QString::fromUtf8(*pages).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
}

TEST_F(PrintDialogTest, CloseDeclinedKeepsTheReplayGoing) {
    load();
    ctx.setProcessEventsHook([&] {
        if (host.tick != 50) return;
        ctx.scripted().answerMessage(Dialogs::Answer::No);
        button("Command_Cancel")->click();
    });
    startReplay(100);
    // Close answered No at tick 50: the replay carries on to its target of 100.
    EXPECT_EQ(host.tick, 100);
    EXPECT_EQ(ready()->text(), "Готово");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDialogTest, OnlyEndAndCloseTakeInputDuringTheReplay) {
    load();
    QWidget other;
    auto* otherButton = new QPushButton(QStringLiteral("other"), &other);
    other.show();
    int otherClicks = 0;
    QObject::connect(otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
    bool clicked = false;
    // Acts at the first progress step only.
    ctx.setProcessEventsHook([&] {
        if (clicked) return;
        clicked = true;
        QTest::mouseClick(otherButton, Qt::LeftButton);
        // Clicks on another window and on the frame box should both be swallowed during the run.
        QTest::mouseClick(child<QCheckBox>("Check_Frame"), Qt::LeftButton);
        // End's question answered No, so the replay runs on to its target.
        ctx.scripted().answerMessage(Dialogs::Answer::No);
        QTest::mouseClick(button("Command_End"), Qt::LeftButton);
    });
    startReplay(100);
    // The other window's button never saw the click, and the frame box stays unticked.
    EXPECT_EQ(otherClicks, 0);
    EXPECT_FALSE(check("Check_Frame")->isChecked());
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);  // End asked its question
    // Once the run is over the other window takes clicks again.
    QTest::mouseClick(otherButton, Qt::LeftButton);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(PrintDialogTest, StartWithoutASelectedViewIsRefusedWithTheHint) {
    load();
    host.viewSelected = false;
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    startReplay(100);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    // The refusal text comes from the config's noViewText.
    EXPECT_EQ(ctx.scripted().calls()[0].text, testing::configWithTexts().noViewText);
    // The host is not touched at all.
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(dialog->sheet()->empty());
}

TEST_F(PrintDialogTest, DataFileStartExportsAndPrintsNothing) {
    load();
    // Ticking the data box sets the host's write flag at once.
    check("Check_Write")->click();
    EXPECT_TRUE(host.state.PrintWriteData);
    startReplay(100);
    // With the data box ticked, Start only exports; the figure's calls, from fit onward, do not
    // run.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"export"}));
    EXPECT_FALSE(host.state.PrintWriteData);
    EXPECT_FALSE(check("Check_Write")->isChecked());
    // The export ends with the English status "Ready" and leaves Start enabled, with nothing on
    // the sheet.
    EXPECT_EQ(ready()->text(), "Ready");
    EXPECT_EQ(strip()->backColor(), fromBgr(0xFF0000));
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    EXPECT_TRUE(dialog->sheet()->empty());
    EXPECT_TRUE(dialog->layout()->sheetFresh());
    host.calls.clear();
    // The data box was unticked by the export, so this Start prints a figure again.
    startReplay(10);
    EXPECT_EQ(host.calls.front(), "fit");
}

TEST_F(PrintDialogTest, CloseConfirmedDuringTheExportAbandonsItsFile) {
    load();
    check("Check_Write")->click();
    // Runs while the host is exporting: Close is confirmed, and the write flag must already be
    // cleared.
    host.duringExport = [&] {
        ctx.scripted().answerMessage(Dialogs::Answer::Yes);
        button("Command_Cancel")->click();
        EXPECT_FALSE(host.state.PrintWriteData);
    };
    startReplay(100);
    // A Close during export abandons the file, resets the simulation and hands back the host's
    // window.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"export", "abandonExport", "resetSimulation", "hostWindow"}));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(ready()->isHidden());
}

TEST_F(PrintDialogTest, CloseWithTheDataBoxTickedLeavesAFinishedFileAlone) {
    load();
    const QString finished = ctx.programFolder() + QStringLiteral("/planet.dat");
    QFile file(finished);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A finished data file written before Close, so the test can check that it survives.
    file.write("X_sat\r\n");
    file.close();
    // The host points at that file as its export path.
    host.state.ExportFilePath = finished.toStdString();
    check("Check_Write")->click();
    ctx.scripted().answerMessage(Dialogs::Answer::Yes);
    // The data box is ticked but no export is running, so Close must not abandon the file.
    button("Command_Cancel")->click();
    EXPECT_EQ(ctx.scripted().calls()[0].text, "Вы действительно хотите прекратить печать рисунка");
    EXPECT_TRUE(QFile::exists(finished));
    // abandonExport never ran, and the file still exists.
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "abandonExport"), 0);
    EXPECT_FALSE(host.state.PrintWriteData);
}

TEST_F(PrintDialogTest, CloseWhenIdleGoesBackToThePanelAfterAFinishedFigure) {
    load();
    // A finished figure, so the idle Close goes back to the panel instead of the host window.
    startReplay(10);
    host.calls.clear();
    button("Command_Cancel")->click();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flagNoView", "panel"}));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(dialog->showDialog());
    // Start stays disabled after showing again, as it was when the dialog was hidden.
    EXPECT_FALSE(button("Command_Print")->isEnabled());  // as it was hidden
}

TEST_F(PrintDialogTest, CloseWhenIdleWithAViewSelectedShowsTheHostWindowAgain) {
    load();
    // With no figure finished, Close returns to the host window.
    child<QAction>("Mnu_Close")->trigger();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flagNoView", "hostWindow"}));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PrintDialogTest, CloseBoxUnloadsWhenIdleAndNeverWhileBusy) {
    load();
    // At tick 20 the close box is answered No; the dialog must stay loaded and visible.
    ctx.setProcessEventsHook([&] {
        if (host.tick != 20) return;
        ctx.scripted().answerMessage(Dialogs::Answer::No);
        dialog->close();
        EXPECT_TRUE(dialog->isLoaded());
        EXPECT_TRUE(dialog->isVisible());
    });
    startReplay(100);
    EXPECT_EQ(ready()->text(), "Готово");
    // Idle, close() unloads the dialog.
    dialog->close();
    EXPECT_FALSE(dialog->isLoaded());
    // Loading again asks for the printer anew, so a fresh answer is queued.
    ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
    ASSERT_TRUE(dialog->showDialog());
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    EXPECT_FALSE(dialog->layout()->sheetFresh());  // the finished figure still waits to be sent
}

// Two exports run in a row, since Start stays enabled after each export; the box is then ticked
// again and ringReset is rung.
TEST_F(PrintDialogTest, ResetDoorbellMakesTheDialogIdleForTheNextFigure) {
    load();
    check("Check_Write")->click();
    startReplay(10);
    startReplay(10);
    check("Check_Write")->click();
    dialog->ringReset();
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    EXPECT_FALSE(button("Command_End")->isEnabled());
    EXPECT_TRUE(ready()->isHidden());
    EXPECT_EQ(strip()->backColor(), fromBgr(0xC0C0C0));
    // After ringReset the margin box stays disabled, the data box is unticked and the write flag
    // is cleared.
    EXPECT_FALSE(box("Text_Margin")->isEnabled());
    EXPECT_FALSE(check("Check_Write")->isChecked());
    EXPECT_FALSE(host.state.PrintWriteData);
}

TEST_F(PrintDialogTest, FinishDoorbellAsksTheEndQuestionEvenWhenIdle) {
    load();
    ctx.scripted().answerMessage(Dialogs::Answer::No);
    // ringFinish asks the end question even with no replay under way; No is answered.
    dialog->ringFinish();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.startsWith("Вы занесли в память"));
}

TEST_F(PrintDialogTest, EjectSendsOnlyASheetThatHoldsAFigure) {
    load();
    // An empty sheet sends nothing, so no file is written.
    button("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
    startReplay(10);
    std::vector<QString> statusWhileSending;
    // Records the ready label while sending, once for each process-events call.
    ctx.setProcessEventsHook([&] { statusWhileSending.push_back(ready()->text()); });
    button("Command_Eject")->click();
    // Exactly one wait status was shown while sending.
    EXPECT_EQ(statusWhileSending, (std::vector<QString>{QStringLiteral("Подождите ...")}));
    EXPECT_TRUE(QFile::exists(pdfPath));
    // After sending, the sheet is fresh, the page is clean and the controls are enabled again.
    EXPECT_TRUE(dialog->layout()->sheetFresh());
    EXPECT_FALSE(host.state.PrintPageDirty);
    EXPECT_TRUE(button("Command_Print")->isEnabled());
    EXPECT_TRUE(button("Command_Eject")->isEnabled());
    EXPECT_TRUE(box("Text_Margin")->isEnabled());
    EXPECT_TRUE(ready()->isHidden());
    // With the sheet now empty, the next Eject must write nothing.
    QFile::remove(pdfPath);
    button("Command_Eject")->click();
    EXPECT_FALSE(QFile::exists(pdfPath));
}

// A sheet that could not be sent is told and kept as it was, with its status: the next Eject, to
// another file chosen meanwhile, sends it whole.
TEST_F(PrintDialogTest, SendingFailureIsReportedAndTheSheetWaitsForTheNextSend) {
    load();
    // A path inside folders that do not exist, so the send fails.
    dialog->printer().setOutputFileName(ctx.programFolder() + QStringLiteral("/missing/folder/sheet.pdf"));
    startReplay(10);
    const QString statusBefore = ready()->text();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    button("Command_Eject")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Print Job");
    EXPECT_EQ(ctx.scripted().calls()[0].icon, Dialogs::Icon::Warning);
    // The path in the message uses native separators, and the generic line comes first in this
    // flow.
    EXPECT_EQ(ctx.scripted().calls()[0].text,
              "There was a problem printing to your system printer!\nCannot write " +
                  QDir::toNativeSeparators(ctx.programFolder() + QStringLiteral("/missing/folder/sheet.pdf")) +
                  ": Path not found");
    // The failed sheet keeps its figure, stays dirty and can be ejected again.
    EXPECT_FALSE(dialog->sheet()->empty());
    EXPECT_FALSE(dialog->layout()->sheetFresh());
    EXPECT_TRUE(host.state.PrintPageDirty);
    EXPECT_TRUE(button("Command_Eject")->isEnabled());
    EXPECT_EQ(ready()->text(), statusBefore);

    // Pointing the printer at a writable path lets the next Eject succeed.
    dialog->printer().setOutputFileName(pdfPath);
    button("Command_Eject")->click();
    // No second message was shown, because this send succeeded.
    EXPECT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(QFile::exists(pdfPath));
    EXPECT_TRUE(dialog->sheet()->empty());
    EXPECT_TRUE(dialog->layout()->sheetFresh());
    EXPECT_TRUE(button("Command_Print")->isEnabled());
}

TEST_F(PrintDialogTest, HelpShowsTheGenericText) {
    load();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    // The help item shows the generic text in a message box, not the help file.
    child<QAction>("Mnu_Help")->trigger();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].title, kPrintTitle);
    EXPECT_TRUE(ctx.scripted().calls()[0].text.contains("\n\nВы можете поместить несколько рисунков на один лист. "));
    EXPECT_TRUE(ctx.scripted().calls()[0].text.endsWith("нажав кнопку 'Печать'. "));
}

TEST_F(PrintDialogTest, CaptionFarWiderThanThePageWarns) {
    load();
    activate();
    auto* caption = child<QTextEdit>("Text_Caption");
    caption->setFocus(Qt::MouseFocusReason);
    // Four hundred wide characters, far wider than the page.
    caption->setPlainText(QString(400, QLatin1Char('W')));
    // Cancel answers the caption warning.
    ctx.scripted().answerMessage(Dialogs::Answer::Cancel);
    // Leaving the caption for the width box runs the caption's check.
    box("Text_Width")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx.scripted().calls()[0].text, "Caption too long!");
    EXPECT_EQ(ctx.scripted().calls()[0].title, "Caption");
}

TEST_F(PrintDialogTest, MinimisingRunsClose) {
    load();
    // Minimising goes the same way as Close, with the same host calls.
    dialog->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"flagNoView", "hostWindow"}));
    EXPECT_FALSE(dialog->isVisible());
}

// ---- The live flow.

class LivePrintDialogTest : public ::testing::Test {
protected:
    // Forces the live flow whatever config is passed; unlike the replay fixture, the scripted log
    // is not cleared.
    void load(PrintDialogConfig config) {
        config.flow = PrintFlow::Live;
        pdfPath = ctx.programFolder() + QStringLiteral("/live.pdf");
        ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
        dialog = std::make_unique<PrintDialog>(ctx, host, config);
        ASSERT_TRUE(dialog->showDialog());
    }
    template <class T>
    T* child(const char* name) const {
        // findChild returns null when there is no child of that name, which lets tests assert that
        // a control is absent.
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    // Начать, the host's drawing (the box's diagonal) and Закончить.
    void printADiagonal() {
        // After Start, the host's figure rectangle is known from the state.
        QTest::mouseClick(child<QPushButton>("Command_Print"), Qt::LeftButton);
        const PrintHostState& s = host.state;
        // Draws the rectangle's diagonal on the active page, from top-left to bottom-right.
        dialog->activePage()->line(s.PrintFigLeft, s.PrintFigTop, s.PrintFigLeft + s.PrintFigWidth,
                                   s.PrintFigTop + s.PrintFigHeight);
        // Закончить ends the figure.
        QTest::mouseClick(child<QPushButton>("Command_End"), Qt::LeftButton);
    }

    TestAppContext ctx;
    FakeLiveHost host;
    std::unique_ptr<PrintDialog> dialog;
    QString pdfPath;
};

TEST_F(LivePrintDialogTest, StartArmsPrintingAndRingsTheHostEndFinishesTheFigure) {
    PrintDialogConfig config = testing::configWithTexts();
    // Legend needs wide lines, and the Eject button is disabled after a send.
    config.legendNeedsWideLines = true;
    config.ejectAfterSend = EjectAfterSend::Disabled;
    load(config);
    // Ticked directly, since line width 2 allows the legend here.
    child<QCheckBox>("Check_Legend")->setChecked(true);
    child<QPushButton>("Command_Print")->click();
    // Start in the live flow only arms printing and rings the host.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ringStart"}));
    EXPECT_TRUE(host.state.PrintActive);
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), "Продолжайте...");
    // While armed, the dialog has a page for the host to draw on.
    ASSERT_NE(dialog->page(), nullptr);
    dialog->page()->line(host.state.PrintFigLeft, host.state.PrintFigTop, host.state.PrintFigLeft + 100,
                         host.state.PrintFigTop + 100);
    // ringFinish stands in for the host ending the figure.
    dialog->ringFinish();
    EXPECT_FALSE(host.state.PrintActive);
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), "Готово");
    EXPECT_TRUE(child<QPushButton>("Command_Print")->isEnabled());
    child<QPushButton>("Command_Eject")->click();
    EXPECT_TRUE(QFile::exists(pdfPath));
    // EjectAfterSend::Disabled leaves Eject disabled once the sheet is sent.
    EXPECT_FALSE(child<QPushButton>("Command_Eject")->isEnabled());
}

// A live dialog's round goes through Закончить too, once a figure is under way.
TEST_F(LivePrintDialogTest, TabWalksTheDialogFromStartAndLeavesItsTextBoxes) {
    load(testing::configWithTexts());
    expectTabWalksThePrintDialog(
        *dialog, pdfPath,
        [this] {
            // The live round: Start, then the finish rung by the host.
            child<QPushButton>("Command_Print")->click();
            dialog->ringFinish();
        },
        [this] { ASSERT_TRUE(dialog->showDialog()); });
}

// A host without a start control: the keyboard rests on no control of the dialog.
TEST_F(LivePrintDialogTest, NoKeyAfterStartActsUnasked) {
    load(testing::configWithTexts());
    expectNoKeyAfterStartActsUnasked(*dialog, pdfPath, [this] {
        // The live flow's End click after Start closes the figure.
        QTest::mouseClick(child<QPushButton>("Command_End"), Qt::LeftButton);
    });
}

// A live figure started after the no-room message begins the next page, whole.
TEST_F(LivePrintDialogTest, AFigureWithNoRoomLeftBeginsTheNextPage) {
    load(testing::configWithTexts());
    expectAFigureWithNoRoomLeftBeginsTheNextPage(
        *dialog, ctx.scripted(), pdfPath,
        [this] { printADiagonal(); }, [] {});
}

TEST_F(LivePrintDialogTest, AFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage) {
    load(testing::configWithTexts());
    expectAFigureWhoseCaptionWouldPassTheFootBeginsTheNextPage(
        *dialog, ctx.scripted(), pdfPath,
        [this] { printADiagonal(); }, [] {});
}

TEST_F(LivePrintDialogTest, EachMaxLabelNamesTheLargestSizeItsBoxTakes) {
    load(testing::configWithTexts());
    // Each figure drawn is a diagonal across the box.
    expectEachMaxLabelNamesTheLargestSizeItsBoxTakes(*dialog, ctx.scripted(), pdfPath, [this] { printADiagonal(); });
}

TEST_F(LivePrintDialogTest, LegendBoxFollowsTheLineWidth) {
    PrintDialogConfig config = testing::configWithTexts();
    config.legendNeedsWideLines = true;
    // A line-width limit of 6 for this config.
    config.maxLineWidth = 6;
    load(config);
    auto* spin = child<SpinButton>("Spin_Thickness");
    // At width 1 the legend box is disabled under legendNeedsWideLines.
    spin->downButton()->click();
    EXPECT_FALSE(child<QCheckBox>("Check_Legend")->isEnabled());
    spin->upButton()->click();
    EXPECT_TRUE(child<QCheckBox>("Check_Legend")->isEnabled());
    // Six presses from 2 stop at the limit of 6.
    for (int i = 0; i < 6; ++i) spin->upButton()->click();
    EXPECT_EQ(host.state.PrintLineWidth, 6);
}

TEST_F(LivePrintDialogTest, DataFileStartOpensTheFileAndEndClosesIt) {
    load(testing::configWithTexts());
    child<QCheckBox>("Check_Write")->click();
    child<QPushButton>("Command_Print")->click();
    // A live data-file Start only opens the file.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"openDataFile"}));
    // Writing data does not arm printing.
    EXPECT_FALSE(host.state.PrintActive);
    // ringFinish closes the file and clears the write flag.
    dialog->ringFinish();
    EXPECT_EQ(host.calls.back(), "closeDataFile");
    EXPECT_FALSE(host.state.PrintWriteData);
}

TEST_F(LivePrintDialogTest, CloseAbandonsTheUnsentSheetWhereTheHostSaysSo) {
    PrintDialogConfig config = testing::configWithTexts();
    // With closeAbandonsSheet set, Close also empties the unsent sheet.
    config.closeAbandonsSheet = true;
    load(config);
    child<QPushButton>("Command_Print")->click();
    dialog->ringFinish();
    EXPECT_FALSE(dialog->sheet()->empty());
    // Close abandons the sheet that holds the finished figure.
    child<QPushButton>("Command_Cancel")->click();
    EXPECT_TRUE(dialog->sheet()->empty());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(LivePrintDialogTest, RecordedStretchStoresThePictureBoxesAndFinishesWithItsCaption) {
    PrintDialogConfig config = testing::configWithTexts();
    config.flow = PrintFlow::RecordedStretch;
    // A recorded-stretch config without End, data or values boxes, with picture boxes and a limit
    // of 10 for line width.
    config.hasEndButton = false;
    config.hasWriteBox = false;
    config.hasValuesBox = false;
    config.hasPictureBoxes = true;
    config.maxLineWidth = 10;
    // DescriptionFirst puts the error's description before the generic line, the reverse of the
    // replay flow's eject message.
    config.ejectErrorOrder = EjectErrorOrder::DescriptionFirst;
    config.flow = PrintFlow::RecordedStretch;
    pdfPath = ctx.programFolder() + QStringLiteral("/stretch.pdf");
    ctx.scripted().answerPrinter(true, [this](QPrinter& p) { testing::setUpPdfPrinter(p, pdfPath); });
    dialog = std::make_unique<PrintDialog>(ctx, host, config);
    ASSERT_TRUE(dialog->showDialog());
    // The absent controls are reported null by findChild.
    EXPECT_EQ(child<QPushButton>("Command_End"), nullptr);
    EXPECT_EQ(child<QCheckBox>("Check_Write"), nullptr);
    child<QCheckBox>("Check_Relative")->setChecked(true);
    child<QPushButton>("Command_Print")->click();
    // Start stores the picture boxes as the host's inertial and relative flags.
    EXPECT_TRUE(host.state.PrintInertialFlag);
    EXPECT_TRUE(host.state.PrintRelativeFlag);
    // Eject is disabled until the stretch finishes.
    EXPECT_FALSE(child<QPushButton>("Command_Eject")->isEnabled());
    // Marks the page as drawn, as the host would.
    host.state.PrintPageDirty = true;
    dialog->ringFinish();
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), "Готово");
    EXPECT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
    // A path in a missing folder, so the first Eject fails.
    dialog->printer().setOutputFileName(ctx.programFolder() + QStringLiteral("/missing/stretch.pdf"));
    ctx.scripted().clearCalls();
    ctx.scripted().answerMessage(Dialogs::Answer::Ok);
    child<QPushButton>("Command_Eject")->click();
    ASSERT_EQ(ctx.scripted().calls().size(), 1u);
    // In this order the generic line ends the message.
    EXPECT_TRUE(ctx.scripted().calls()[0].text.endsWith("\nThere was a problem printing to your system printer!"));
    // The stretch waits on the sheet for another Eject.
    EXPECT_EQ(child<QLabel>("Label_Ready")->text(), "Готово");
    EXPECT_TRUE(host.state.PrintPageDirty);
    ASSERT_TRUE(child<QPushButton>("Command_Eject")->isEnabled());
    dialog->printer().setOutputFileName(pdfPath);
    child<QPushButton>("Command_Eject")->click();
    // The second Eject succeeds with no new message.
    EXPECT_EQ(ctx.scripted().calls().size(), 1u);
    EXPECT_TRUE(QFile::exists(pdfPath));
}

}  // namespace
}  // namespace tessmoor

// A mass ratio typed in the parameter panel and not left reaches none of the teacher's files by a
// command of another window: the view's Печать and the print dialog's Start with the data file
// ticked stop at the box's warning, and so do the view's Примеры and the manager's new example;
// the file written next holds the bound the box then shows, and reads back.

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include <variant>

#include "common/core/example_set.h"
#include "common/testing/patient_wait.h"
#include "common/testing/print_dialog_lookup.h"
#include "common/testing/scripted_dialogs.h"
#include "common/ui/example_manager.h"
#include "common/ui/print_dialog.h"
#include "common/ui/window_kit.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/ui/quessel_panel_profile.h"
#include "threebody/quessel/ui/tests/quessel_test_support.h"
#include "threebody/ui/tests/print_test_support.h"

namespace threebody::testing {
namespace {

// The base class's SetUp starts nothing, so this SetUp alone decides the start-up: the one with
// quessel's own views and sets.
class QuesselFilesWithAMassTyped : public QuesselBeforeStart {
protected:
    void SetUp() override { startWithItsViews(); }

    static QString massMessage() {
        // The warning text of the mass row's upper bound, taken from the profile so the test
        // follows any change to the wording.
        return QuesselPanelProfile().rows[static_cast<int>(PanelField::Mass)].entry.aboveMessage->text;
    }

    // 1.5 typed into the panel's m/M (range 0 to 1) as the teacher types it, the box not left.
    void typeMassOfOneAndAHalf() {
        typeInThePanel("Text_Mass", QStringLiteral("1.5"));
        // The box still holds 1.5 because it has not been left, so no check has run on it yet.
        ASSERT_EQ(box("Text_Mass").text(), QStringLiteral("1.5"));
    }

    // The command ran no further than the box's warning: its message alone.
    void expectTheMassWarningAlone() {
        const auto& calls = ctx_.scripted().calls();
        // The failure text shows the last message, or "no message", so a command that went past
        // the warning, or never reached it, is visible in the report.
        ASSERT_EQ(calls.size(), 1u) << (calls.empty() ? std::string("no message") : calls.back().text.toStdString());
        EXPECT_EQ(calls[0].text, massMessage());
        // 1.5 lies above the range 0 to 1, so after the warning the box is set back to its upper
        // bound, 1.0.
        EXPECT_EQ(box("Text_Mass").text(), QStringLiteral("1.0")) << "the box holds its bound";
        // Cleared so that the next command's check counts only its own messages.
        ctx_.scripted().clearCalls();
    }

    void clickAsTeacher(QWidget& control) {
        control.window()->activateWindow();
        // The click is sent only after the window has become active, as it would be when the
        // teacher clicks it.
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(control.window()));
        tessmoor::clickAsTeacher(ctx_.scripted(), control);
    }

    static tessmoor::ExampleManager* manager() {
        // The first top-level ExampleManager found, or null if the manager has not been made yet.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<tessmoor::ExampleManager*>(w)) return found;
        return nullptr;
    }
};

TEST_F(QuesselFilesWithAMassTyped, PrintAndItsDataFileTakeTheMassThePanelShows) {
    ViewWindow& view = heavyStarViewWithThePanel();
    // A short paused run, 150 ticks, gives the print command a figure to print.
    view.ToggleRun();
    for (int i = 0; i < 150; ++i) view.timer().tick();
    view.ToggleRun();

    typeMassOfOneAndAHalf();
    ctx_.scripted().clearCalls();
    // The Ok answers the mass warning; nothing is queued for the interval question, which must not
    // come.
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    view.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    expectTheMassWarningAlone();
    // A null dialog means the command stopped at the warning and did not go on to open the print
    // dialog.
    EXPECT_EQ(tessmoor::programPrintDialog(true), nullptr) << "the print dialog opened after the box's warning";

    // The dialog opened with m/M 0.5 again, its data file ticked; then 1.5 typed in the panel.
    QLineEdit& mass = box("Text_Mass");
    mass.selectAll();
    QTest::keyClicks(&mass, QStringLiteral("0.5"));
    // Return accepts 0.5, so the next print starts from a valid mass.
    QTest::keyClick(&mass, Qt::Key_Return);
    const QString pdf = ctx_.programFolder() + QStringLiteral("/figure.pdf");
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);  // the interval printed
    // The printer is answered with a PDF printer writing into the program folder, so printing
    // needs no real device.
    ctx_.scripted().answerPrinter(true, [pdf](QPrinter& p) { tessmoor::testing::setUpPdfPrinter(p, pdf); });
    view.findChild<QAction*>(QStringLiteral("Mnu_Print"))->trigger();
    tessmoor::PrintDialog* dialog = tessmoor::programPrintDialog(true);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QCheckBox*>(QStringLiteral("Check_Write"))->click();
    dialog->findChild<QCheckBox*>(QStringLiteral("Check_Values"))->click();
    // The panel is shown again if it is hidden at this point, so the typing below reaches its box.
    if (!panel().isVisible()) panel().ShowPanel();
    typeMassOfOneAndAHalf();
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    auto* start = dialog->findChild<QPushButton*>(QStringLiteral("Command_Print"));
    clickAsTeacher(*start);
    expectTheMassWarningAlone();
    // The Start button must not stay pressed after the command stops at the warning.
    EXPECT_FALSE(start->isDown());
    const QString path = ctx_.currentFolder() + QStringLiteral("/stars.dat");
    // The stop came before the file name was asked for, so nothing is written.
    EXPECT_FALSE(QFile::exists(path));

    // This answer supplies the data file's name when the command asks for it.
    ctx_.scripted().answerInput(QStringLiteral("stars.dat"));
    clickAsTeacher(*start);
    const QStringList lines = FileLines(path);
    ASSERT_FALSE(lines.isEmpty()) << "no data file written";
    QString header;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("Ratio of the masses"))) header = line;
    // The header carries the bound 1, the value the box showed after the warning, not the typed
    // 1.5.
    EXPECT_EQ(header.toStdString(), "Ratio of the masses m/M =  1");
    EXPECT_DOUBLE_EQ(state().MassRatio, 1);
}

TEST_F(QuesselFilesWithAMassTyped, ANewExampleTakesTheMassThePanelShowsAndItsSetReadsBack) {
    ViewWindow& view = heavyStarViewWithThePanel();
    typeMassOfOneAndAHalf();
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    view.findChild<QAction*>(QStringLiteral("Mnu_Examples"))->trigger();
    expectTheMassWarningAlone();
    // Either the manager was never made or it stayed hidden; both mean the command stopped at the
    // warning.
    EXPECT_TRUE(manager() == nullptr || !manager()->isVisible()) << "the manager opened after the box's warning";

    view.findChild<QAction*>(QStringLiteral("Mnu_Examples"))->trigger();
    tessmoor::ExampleManager* examples = manager();
    ASSERT_TRUE(examples && examples->isVisible());
    tessmoor::testing::requireChild<QRadioButton>(*examples, "Option_Custom").click();
    if (!panel().isVisible()) panel().ShowPanel();
    // The mass is typed again, this time with the manager already open, so its Create command must
    // stop at the warning too.
    typeMassOfOneAndAHalf();
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    tessmoor::testing::requireChild<QAction>(*examples, "Mnu_Create").trigger();
    expectTheMassWarningAlone();

    ctx_.scripted().answerInput(QStringLiteral("Тяжелая пара"));
    tessmoor::testing::requireChild<QAction>(*examples, "Mnu_Create").trigger();
    tessmoor::testing::requireChild<QPushButton>(*examples, "Command_OK").click();
    // Yes puts the custom set into its own file, the quessa3.dat read below, beside the two
    // shipped sets.
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Yes);  // into the custom set's own file
    ctx_.scripted().answerInput(QStringLiteral("Мои примеры"));
    tessmoor::testing::requireChild<QAction>(*examples, "Mnu_Save").trigger();

    const tessmoor::ExampleSetLoad load = tessmoor::loadExampleSet(
        QFile::encodeName(ctx_.pathInProgramFolder(QStringLiteral("quessa3.dat"))).toStdString(),
        quessel::ExampleFormat());
    // A failed load gives no ExampleSet in the variant, and the test stops here.
    const auto* set = std::get_if<tessmoor::ExampleSet>(&load);
    ASSERT_NE(set, nullptr) << "the custom set does not read back";
    ASSERT_FALSE(set->examples.empty());
    // The name reads back with a leading space before the typed text.
    EXPECT_EQ(set->examples.back().name, " Тяжелая пара");
    const auto* record = tessmoor::exampleValues<quessel::ExampleRecord>(set->examples.back());
    ASSERT_NE(record, nullptr);
    // The saved example took the bound 1, not the 1.5 that was typed.
    EXPECT_DOUBLE_EQ(record->MassRatio, 1);
}

}  // namespace
}  // namespace threebody::testing

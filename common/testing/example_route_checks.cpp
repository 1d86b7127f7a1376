#include "common/testing/example_route_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"
#include "common/ui/example_manager.h"
#include "common/ui/numeric_entry.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>

namespace tessmoor {

namespace {
namespace routes {

using testing::requireChild;

const QString kNewExample = QStringLiteral("Пример с цифрами");

enum class Route { DoubleClick, ManagersOk };
enum class PanelBefore { Shown, Hidden };

// The values as the file holds them: every digit a double keeps.
std::string digits(const std::vector<double>& values) {
    QStringList texts;
    for (const double v : values) texts << QString::number(v, 'g', 17);
    return texts.join(QLatin1Char(' ')).toStdString();
}

QPoint rowCentre(QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

// A new example in the custom set made from the program's settings, the set saved into a file of
// its own: the example as read back from the disk.
void expectANewExampleSavedCarriesTheDigits(ProgramWithManyDigitExample& p) {
    ExampleManager& manager = p.openManager();
    requireChild<QAction>(manager, "Mnu_Custom").trigger();
    p.ctx->scripted().answerInput(kNewExample);
    requireChild<QAction>(manager, "Mnu_Create").trigger();
    const QString file = p.ctx->pathInProgramFolder(QStringLiteral("цифры.dat"));
    p.ctx->scripted().answerSaveFile(file);
    p.ctx->scripted().answerInput(QStringLiteral("Набор с цифрами"));
    requireChild<QAction>(manager, "Mnu_SaveAs").trigger();
    EXPECT_EQ(p.ctx->scripted().pendingAnswers(), 0u);

    const ExampleSetLoad loaded = loadExampleSet(QFile::encodeName(file).toStdString(), *p.format);
    const auto* saved = std::get_if<ExampleSet>(&loaded);
    ASSERT_NE(saved, nullptr) << "the saved set reads back";
    const auto made = std::find_if(saved->examples.begin(), saved->examples.end(), [](const Example& e) {
        return QString::fromStdString(e.name).trimmed() == kNewExample;
    });
    ASSERT_NE(made, saved->examples.end());
    EXPECT_EQ(digits(p.exampleValues(*made)), digits(p.fileValues)) << "the saved example";
}

void expectTheRunHoldsTheFileDigits(ProgramWithManyDigitExample& p) {
    EXPECT_EQ(digits(p.runValues()), digits(p.fileValues)) << "the run's record";
    expectANewExampleSavedCarriesTheDigits(p);
}

void commandLine(ProgramWithManyDigitExample& p) {
    p.start({QStringLiteral("1")});
    expectTheRunHoldsTheFileDigits(p);
}

void fromTheManager(ProgramWithManyDigitExample& p, Route route, PanelBefore panel) {
    p.start({});
    p.ctx->scripted().clearCalls();
    if (panel == PanelBefore::Shown) {
        p.showPanel();
    } else {
        p.hidePanel();
    }
    ExampleManager& manager = p.openManager();
    auto& list = requireChild<QListWidget>(manager, "List1");
    ASSERT_GE(list.count(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    if (route == Route::DoubleClick) {
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    } else {
        QTest::mouseClick(&requireChild<QAbstractButton>(manager, "Command_OK"), Qt::LeftButton);
        if (p.runAfterOk) p.runAfterOk();
    }
    EXPECT_TRUE(p.ctx->scripted().calls().empty()) << "the example ran without a message";
    expectTheRunHoldsTheFileDigits(p);
}

// After the manager's Ok, the teacher clicks into every box of the panel in turn, types nothing,
// and presses the panel's Ok: each box left is checked, and what it checks is the value it
// shows, not its rounded text.
// The example chosen in the manager, its Ok pressed, and the panel shown again: the boxes the
// teacher then works in, the panel's window active.
std::vector<NumericEntry*> panelAfterTheManagersOk(ProgramWithManyDigitExample& p) {
    p.start({});
    p.showPanel();
    ExampleManager& manager = p.openManager();
    auto& list = requireChild<QListWidget>(manager, "List1");
    EXPECT_GE(list.count(), 1);
    if (list.count() < 1) return {};
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
    QTest::mouseClick(&requireChild<QAbstractButton>(manager, "Command_OK"), Qt::LeftButton);
    p.showPanel();
    QWidget& window = *p.panel().window();
    window.activateWindow();
    EXPECT_TRUE(testing::waitPatientlyForActive(&window));
    std::vector<NumericEntry*> entries = entriesIn(p.panel());
    std::erase_if(entries, [](NumericEntry* e) { return !e->box().isVisible() || !e->box().isEnabled(); });
    EXPECT_FALSE(entries.empty());
    return entries;
}

// The panel's Ok, the last box left first: no box warns, and the run holds the file's digits.
void okKeepsTheFileDigits(ProgramWithManyDigitExample& p, const std::vector<NumericEntry*>& entries, const char* how) {
    if (entries.empty()) return;
    entries.front()->box().setFocus(Qt::TabFocusReason);
    p.ctx->scripted().clearCalls();
    p.hidePanel();
    EXPECT_TRUE(p.ctx->scripted().calls().empty()) << "a box " << how << " warned";
    expectTheRunHoldsTheFileDigits(p);
}

// After the manager's Ok, the teacher clicks into every box of the panel in turn, types nothing,
// and presses the panel's Ok: each box left is checked, and what it checks is the value it
// shows, not its rounded text.
void boxesPassedWithoutTyping(ProgramWithManyDigitExample& p) {
    const std::vector<NumericEntry*> entries = panelAfterTheManagersOk(p);
    for (NumericEntry* entry : entries) QTest::mouseClick(&entry->box(), Qt::LeftButton);
    okKeepsTheFileDigits(p, entries, "passed without typing");
}

// After the manager's Ok, the teacher clicks at the end of every box in turn, types a digit and
// erases it with BackSpace (a box full to its length takes no digit: its last character is erased
// and typed again), and presses the panel's Ok: each box's text ends as it began, and so does its
// value, every digit of the file.
void keysTypedAndErased(ProgramWithManyDigitExample& p) {
    const std::vector<NumericEntry*> entries = panelAfterTheManagersOk(p);
    for (NumericEntry* entry : entries)
        if (!typeAKeyAndEraseIt(entry->box())) return;
    okKeepsTheFileDigits(p, entries, "with a key typed and erased");
}

}  // namespace routes
}  // namespace

const std::vector<ExampleRouteCase>& exampleRouteCases() {
    using namespace routes;
    static const std::vector<ExampleRouteCase> cases{
        {"CommandLineRunsEveryDigitOfTheFile", commandLine},
        {"DoubleClickWithThePanelShownRunsEveryDigitOfTheFile",
         [](ProgramWithManyDigitExample& p) { fromTheManager(p, Route::DoubleClick, PanelBefore::Shown); }},
        {"DoubleClickWithThePanelHiddenRunsEveryDigitOfTheFile",
         [](ProgramWithManyDigitExample& p) { fromTheManager(p, Route::DoubleClick, PanelBefore::Hidden); }},
        {"ManagersOkWithThePanelShownRunsEveryDigitOfTheFile",
         [](ProgramWithManyDigitExample& p) { fromTheManager(p, Route::ManagersOk, PanelBefore::Shown); }},
        {"ManagersOkWithThePanelHiddenRunsEveryDigitOfTheFile",
         [](ProgramWithManyDigitExample& p) { fromTheManager(p, Route::ManagersOk, PanelBefore::Hidden); }},
        {"BoxesPassedWithoutTypingKeepEveryDigitOfTheFile", boxesPassedWithoutTyping},
        {"AKeyTypedAndErasedInEveryBoxKeepsEveryDigitOfTheFile", keysTypedAndErased},
    };
    return cases;
}

}  // namespace tessmoor

/*
 * Builds the table of cases for leaving with an unsaved custom set. Each case makes a new example,
 * queues scripted answers to the save questions and leaves. It then checks from the context, the
 * answer queue and the manager's set whether the program stayed or ended.
 */
#include "common/testing/unsaved_set_quit_checks.h"

#include "common/testing/named_child.h"
#include "common/ui/example_manager.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>

namespace tessmoor {

namespace {

using Answer = Dialogs::Answer;
using testing::requireChild;

const QString kNewExample = QStringLiteral("Пример урока");

// The custom set chosen and a new example made from the program's settings; the manager, with
// the set's unsaved change.
ExampleManager& makeNewExample(ProgramWithExampleSets& p) {
    ExampleManager& manager = p.openManager();
    requireChild<QAction>(manager, "Mnu_Custom").trigger();
    // The name is queued before the create command is triggered, because the scripted dialogs take
    // their answers from a queue when they are asked.
    p.ctx->scripted().answerInput(kNewExample);
    requireChild<QAction>(manager, "Mnu_Create").trigger();
    EXPECT_TRUE(manager.exampleSet().SetModified);
    // Clearing the record leaves only the dialogs that leaving the program brings.
    p.ctx->scripted().clearCalls();
    return manager;
}

// "Save the changed set?" Yes, "…in a new file?" Yes, and the save dialog's answer.
void answerSaveInANewFile(ProgramWithExampleSets& p, std::optional<QString> file) {
    p.ctx->scripted().answerMessage(Answer::Yes);
    p.ctx->scripted().answerMessage(Answer::Yes);
    // A none answer stands for cancelling the save dialog.
    p.ctx->scripted().answerSaveFile(std::move(file));
}

bool holdsTheNewExample(const ExampleManager& manager) {
    // Names are compared trimmed, so spaces around a stored name do not hide the example.
    for (const Example& example : manager.exampleSet().examples)
        if (QString::fromStdString(example.name).trimmed() == kNewExample) return true;
    return false;
}

void expectStaysWithTheSetUnsaved(ProgramWithExampleSets& p, const ExampleManager& manager) {
    EXPECT_FALSE(p.ctx->quitRequested()) << "the program ended after the save was cancelled";
    // No answer left over means every queued question was asked.
    EXPECT_EQ(p.ctx->scripted().pendingAnswers(), 0u);
    EXPECT_TRUE(manager.exampleSet().SetModified);
    EXPECT_TRUE(holdsTheNewExample(manager));
}

void cancelInTheSaveDialogKeepsTheProgram(ProgramWithExampleSets& p) {
    ExampleManager& manager = makeNewExample(p);
    answerSaveInANewFile(p, std::nullopt);
    p.quit();
    expectStaysWithTheSetUnsaved(p, manager);

    // Leaving again, the teacher now saves: the set is written and the program ends.
    const QString file = p.ctx->pathInProgramFolder(QStringLiteral("урок.dat"));
    answerSaveInANewFile(p, file);
    // This save goes further than the cancelled one did, so an input answer is queued as well.
    p.ctx->scripted().answerInput(QStringLiteral("Набор урока"));
    p.quit();
    EXPECT_TRUE(p.ctx->quitRequested());
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(manager.exampleSet().SetModified);
}

void cancelAfterTheCloseBoxKeepsTheWindow(ProgramWithExampleSets& p) {
    ExampleManager& manager = makeNewExample(p);
    answerSaveInANewFile(p, std::nullopt);
    p.closeBoxWindow->show();
    // close() returning false means the window refused to close.
    EXPECT_FALSE(p.closeBoxWindow->close());
    EXPECT_TRUE(p.closeBoxWindow->isVisible());
    expectStaysWithTheSetUnsaved(p, manager);
}

void declinedSaveEndsTheProgram(ProgramWithExampleSets& p) {
    makeNewExample(p);
    // Only the first question is answered; No ends the program without saving.
    p.ctx->scripted().answerMessage(Answer::No);
    p.quit();
    EXPECT_TRUE(p.ctx->quitRequested());
}

}  // namespace

const std::vector<UnsavedSetQuitCase>& unsavedSetQuitCases() {
    // Built once on first use; the names label the cases.
    static const std::vector<UnsavedSetQuitCase> cases{
        {"CancelInTheSaveDialogKeepsTheProgramAndALaterSaveEndsIt", cancelInTheSaveDialogKeepsTheProgram},
        {"CancelAfterTheCloseBoxKeepsItsWindow", cancelAfterTheCloseBoxKeepsTheWindow},
        {"NoToSavingEndsTheProgram", declinedSaveEndsTheProgram},
    };
    return cases;
}

}  // namespace tessmoor

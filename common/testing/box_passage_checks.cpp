/*
 * Checks that a paused run goes on where it stood after the teacher only passes through its box.
 * The check makes two passes: a plain click into the box, and a key typed and then erased. Each
 * pass starts the run, lets it run a while and pauses it. It then clicks the box, presses Go and
 * at once presses Go again. Finally it compares the run's state and the messages with those taken
 * at the pause.
 */
#include "common/testing/box_passage_checks.h"

#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tessmoor {

void expectPassingTheBoxLetsGoRunOn(TestAppContext& ctx, const PausedRunPassage& run) {
    QLineEdit& box = *run.box;
    QWidget& window = *box.window();
    window.activateWindow();
    ASSERT_TRUE(testing::waitPatientlyForActive(&window));
    ScriptedDialogs& dialogs = ctx.scripted();
    // Each pass pauses the run itself, first starting it if it stands stopped.
    for (const bool typedAndErased : {false, true}) {
        SCOPED_TRACE(typedAndErased ? "a key typed and erased" : "a click through the box");
        if (!run.running()) clickAsTeacher(dialogs, *run.go);
        ASSERT_TRUE(run.running());
        run.runAWhile();
        clickAsTeacher(dialogs, *run.go);
        ASSERT_FALSE(run.running());
        const QString text = box.text();
        const QString paused = run.runState();
        // Cleared here so only messages from the passage and the resumed run are checked.
        dialogs.clearCalls();
        clickAsTeacher(dialogs, box, QPoint(box.width() - 2, box.height() / 2));
        ASSERT_TRUE(box.hasFocus());
        if (typedAndErased) {
            QTest::keyClick(&box, Qt::Key_5);
            ASSERT_NE(box.text(), text) << "the box refused the key";
            // Backspace erases the 5 just typed, so the text must equal the text read at the
            // pause.
            QTest::keyClick(&box, Qt::Key_Backspace);
        }
        ASSERT_EQ(box.text(), text);
        clickAsTeacher(dialogs, *run.go);
        EXPECT_TRUE(run.running());
        // Paused again at once: no tick ran, so the run stands where it stood.
        clickAsTeacher(dialogs, *run.go);
        EXPECT_EQ(run.runState().toStdString(), paused.toStdString()) << "the run started again";
        EXPECT_TRUE(dialogs.calls().empty()) << "a message for a value left as it was";
    }
}

}  // namespace tessmoor

/*
 * Checks that a data-file start the teacher abandons, by Escape in the name box or by Cancel to
 * the overwrite question, leaves the print-layout dialog as it stood. For each case the box is
 * clicked ticked, the run controls are read, Start is clicked with answers queued on the context's
 * scripted dialogs, and the controls are read again and compared. The box must end unticked, the
 * host's write flag false, the folder's file list unchanged, and an earlier file with the chosen
 * name must keep its bytes.
 */
#include "common/testing/data_file_start_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_dialog_widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessmoor {

namespace {

// What the teacher reads off the dialog's run controls.
struct RunControls {
    bool startEnabled = false;
    std::optional<bool> endEnabled;  // a dialog without End has none
    Color statusBack{};
    QString statusText;
    // The defaulted comparison lets one EXPECT_EQ cover all four readings; two dialogs without End
    // compare equal on their empty optionals.
    bool operator==(const RunControls&) const = default;
};

// Without a StatusStrip under Picture_Go the status fields keep their defaults, so before and
// after still match on them.
RunControls runControlsOf(PrintDialog& dialog) {
    RunControls controls;
    controls.startEnabled = testing::requireChild<QPushButton>(dialog, "Command_Print").isEnabled();
    if (auto* end = dialog.findChild<QPushButton*>(QStringLiteral("Command_End"))) controls.endEnabled = end->isEnabled();
    // The strip has no meta-object of its own: found as a widget, then taken as what it is.
    auto* status = dynamic_cast<StatusStrip*>(&testing::requireChild<QWidget>(dialog, "Picture_Go"));
    if (!status) return controls;
    controls.statusBack = status->backColor();
    // A hidden label reads as empty text, so a hidden label and a shown blank one look alike.
    controls.statusText = status->label()->isHidden() ? QString() : status->label()->text();
    return controls;
}

// Text for the failure message, such as: Start enabled, End none, status colour 0,0,0 text "".
std::string describe(const RunControls& c) {
    return "Start " + std::string(c.startEnabled ? "enabled" : "disabled") + ", End " +
           (c.endEnabled ? (*c.endEnabled ? "enabled" : "disabled") : "none") + ", status colour " +
           std::to_string(c.statusBack.r) + "," +
           std::to_string(c.statusBack.g) + "," + std::to_string(c.statusBack.b) + " text \"" + c.statusText.toStdString() + "\"";
}

void clickCentre(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }

}  // namespace

void expectDataFileStartLeftWithCancelLeavesTheDialogAsBefore(TestAppContext& ctx, PrintDialog& dialog,
                                                               const QString& dataFolder) {
    const QString keptName = QStringLiteral("kept.dat");
    const QString keptPath = QDir(dataFolder).filePath(keptName);
    {
        QFile kept(keptPath);
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("an earlier file");
    }
    // Hidden files are listed too, so a file the cancelled start left behind, hidden or not,
    // changes the list.
    const QStringList filesBefore = QDir(dataFolder).entryList(QDir::Files | QDir::Hidden);
    auto& box = testing::requireChild<QCheckBox>(dialog, "Check_Write");
    auto& start = testing::requireChild<QPushButton>(dialog, "Command_Print");
    struct Case {
        const char* name;
        bool overwriteQuestion;
    };
    for (const Case c : {Case{"Escape in the name box", false}, Case{"Cancel to the overwrite question", true}}) {
        SCOPED_TRACE(c.name);
        // Each pass ticks the box again because the pass before left it unticked.
        clickCentre(box);
        ASSERT_TRUE(box.isChecked());
        ASSERT_TRUE(dialog.hostState().PrintWriteData);
        const RunControls before = runControlsOf(dialog);
        ctx.scripted().clearCalls();
        // The existing file's name draws the overwrite question, answered Cancel, which makes two
        // calls; a nullopt name answer is Escape, which makes one.
        if (c.overwriteQuestion) {
            ctx.scripted().answerInput(keptName);
            ctx.scripted().answerMessage(Dialogs::Answer::Cancel);
        } else {
            ctx.scripted().answerInput(std::nullopt);
        }
        clickCentre(start);
        EXPECT_EQ(ctx.scripted().calls().size(), c.overwriteQuestion ? 2u : 1u);
        const RunControls after = runControlsOf(dialog);
        EXPECT_EQ(after, before) << "before Start: " << describe(before) << "; after: " << describe(after);
        EXPECT_FALSE(box.isChecked());
        EXPECT_FALSE(dialog.hostState().PrintWriteData);
        EXPECT_EQ(QDir(dataFolder).entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
    // The earlier file's bytes unchanged show that Cancel to the question did not empty it.
    QFile kept(keptPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier file"));
}

}  // namespace tessmoor

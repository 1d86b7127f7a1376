/*
 * Checks what pressing F1 does. A fake help viewer is installed, and three cases are gone through
 * in turn: no help file, a viewer that reports failure, and a viewer that reports success. In each
 * case the help is asked for by triggering each help item or by sending F1 to the window and to
 * one focusable control of each class. The messages shown and the number of viewer starts are
 * compared with what the case calls for, or with what the help item gave.
 */
#include "common/testing/help_key_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/ui/help.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessmoor {

namespace {

enum class ViewerCase { NoHelpFile, ViewerFails, ViewerOpens };

const char* caseName(ViewerCase c) {
    switch (c) {
        case ViewerCase::NoHelpFile: return "no help file";
        case ViewerCase::ViewerFails: return "a viewer that cannot open the file";
        case ViewerCase::ViewerOpens: return "a viewer that opens the file";
    }
    return "";
}

// What asking for help gave: the messages shown and the viewers started.
struct HelpAnswer {
    QStringList messages;
    int viewersStarted = 0;
    bool operator==(const HelpAnswer&) const = default;
};

std::string describe(const HelpAnswer& a) {
    return "messages [" + a.messages.join(QStringLiteral(" | ")).toStdString() + "], viewers started " +
           std::to_string(a.viewersStarted);
}

HelpAnswer expectedAnswer(ViewerCase c) {
    switch (c) {
        // A missing file shows its message without starting a viewer; a failing viewer is started
        // once and then its message is shown; a viewer that opens shows nothing.
        case ViewerCase::NoHelpFile: return {{missingHelpFileText()}, 0};
        case ViewerCase::ViewerFails: return {{missingHelpViewerText()}, 1};
        case ViewerCase::ViewerOpens: return {{}, 1};
    }
    return {};
}

void setHelpFile(const TestAppContext& ctx, bool present) {
    const QString path = QDir(ctx.programFolder()).filePath(QString::fromLatin1(kHelpFileName));
    if (!present) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The help check only needs the file to exist, so a few bytes are enough.
    file.write("ITSF");
}

// The window and one control of each kind inside it that can take the focus.
std::vector<QWidget*> f1Targets(QWidget& window) {
    std::vector<QWidget*> targets{&window};
    QStringList kinds;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // Controls in dialogs or other top-level windows owned by this one are skipped, as are
        // controls that cannot take focus. Only the first control of each class is kept, so a
        // window with many buttons adds one button.
        if (child->window() != &window || child->focusPolicy() == Qt::NoFocus) continue;
        const QString kind = QString::fromLatin1(child->metaObject()->className());
        if (kinds.contains(kind)) continue;
        kinds << kind;
        targets.push_back(child);
    }
    return targets;
}

// The three cases of the help file and its viewer, one after another, in a context whose viewer
// is a fake that says what the case calls for. The context is left without the viewer and the
// file however the check ends.
class HelpCases {
public:
    explicit HelpCases(TestAppContext& ctx) : ctx_(ctx) {
        // The fake counts each start and reports success only in the ViewerOpens case. It reads
        // `current_` at call time, so it follows the case set by `forEach`.
        ctx.setHelpViewer([this](const QString&, int, const HelpViewerReport& report) {
            ++started_;
            report(current_ == ViewerCase::ViewerOpens);
        });
    }
    // Leaves the context without the fake viewer and without the help file, however the check
    // ended.
    ~HelpCases() {
        ctx_.setHelpViewer({});
        QFile::remove(QDir(ctx_.programFolder()).filePath(QString::fromLatin1(kHelpFileName)));
    }
    HelpCases(const HelpCases&) = delete;
    HelpCases& operator=(const HelpCases&) = delete;

    // `each(case)` with the file and the viewer as the case has them.
    void forEach(const std::function<void(ViewerCase)>& each) {
        for (const ViewerCase c : {ViewerCase::NoHelpFile, ViewerCase::ViewerFails, ViewerCase::ViewerOpens}) {
            current_ = c;
            setHelpFile(ctx_, c != ViewerCase::NoHelpFile);
            each(c);
        }
    }

    // What `ask` gave in the current case.
    HelpAnswer answerOf(const std::function<void()>& ask) {
        ScriptedDialogs& dialogs = ctx_.scripted();
        dialogs.clearCalls();
        started_ = 0;
        // An Ok answer is queued only when the case expects a message.
        if (!expectedAnswer(current_).messages.isEmpty()) dialogs.answerMessage(Dialogs::Answer::Ok);
        ask();
        HelpAnswer answer;
        // The answer records the text of every dialog call since the clear, so an extra or missing
        // message makes it differ.
        for (const DialogCall& call : dialogs.calls()) answer.messages << call.text;
        answer.viewersStarted = started_;
        return answer;
    }

private:
    TestAppContext& ctx_;
    int started_ = 0;
    ViewerCase current_ = ViewerCase::NoHelpFile;
};

HelpAnswer answerToF1(HelpCases& cases, QWidget* target) {
    return cases.answerOf([target] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &f1);
    });
}

std::string f1TargetName(const QWidget* target) {
    return std::string(target->metaObject()->className()) + " " + target->objectName().toStdString();
}

}  // namespace

void expectF1AnswersAsTheHelpItems(const HelpKeyWindow& w) {
    ASSERT_NE(w.ctx, nullptr);
    ASSERT_NE(w.window, nullptr);
    ASSERT_FALSE(w.helpItems.isEmpty()) << "a window under the check has help items";
    HelpCases cases(*w.ctx);
    const std::vector<QWidget*> targets = f1Targets(*w.window);
    cases.forEach([&](ViewerCase c) {
        for (const QString& name : w.helpItems) {
            auto& item = testing::requireChild<QAction>(*w.window, name.toStdString().c_str());
            const HelpAnswer byItem = cases.answerOf([&item] { item.trigger(); });
            EXPECT_EQ(byItem, expectedAnswer(c)) << name.toStdString() << " with " << caseName(c) << ": "
                                                 << describe(byItem);
            for (QWidget* target : targets) {
                const HelpAnswer byKey = answerToF1(cases, target);
                // F1 is compared with the item's own answer rather than with the expected one, so
                // it must match the item's behaviour even where that item already failed.
                EXPECT_EQ(byKey, byItem) << "F1 on " << f1TargetName(target) << " after " << name.toStdString()
                                         << " with " << caseName(c) << ": " << describe(byKey);
            }
        }
    });
}

void expectF1OpensTheHelpFile(TestAppContext& ctx, QWidget& window) {
    HelpCases cases(ctx);
    const std::vector<QWidget*> targets = f1Targets(window);
    cases.forEach([&](ViewerCase c) {
        for (QWidget* target : targets) {
            const HelpAnswer byKey = answerToF1(cases, target);
            EXPECT_EQ(byKey, expectedAnswer(c))
                << "F1 on " << f1TargetName(target) << " with " << caseName(c) << ": " << describe(byKey);
        }
    });
}

// Adapts a window under the general window checks to this check, using that window's help item
// names.
void f1AnswersAsTheHelpItems(WindowUnderTest& w) { expectF1AnswersAsTheHelpItems({w.ctx, w.window, w.items.helpItems}); }

}  // namespace tessmoor

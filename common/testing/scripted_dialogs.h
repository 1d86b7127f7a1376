#pragma once
// The dialogs service of tests: it records every call and returns the answers the test
// queued, in order. A dialog with no answer waiting fails the test with its text, and one of
// another kind than the answer waiting fails it too; both then get a harmless answer
// (Cancel, No or Ok; no text, no file, no printer, no menu item). Answers still queued when
// the service goes fail the test as well.

#include "common/ui/dialogs.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tessmoor {

enum class DialogKind { Message, Input, OpenFile, SaveFile, Printer, PopupMenu };
const char* dialogKindName(DialogKind kind);

struct DialogCall {
    DialogKind kind = DialogKind::Message;
    QString text;    // message text, input prompt; empty for the others
    QString title;   // title of a box or file dialog
    Dialogs::Icon icon = Dialogs::Icon::None;
    Dialogs::Buttons buttons = Dialogs::Buttons::Ok;
    QString defaultText;  // input default, file dialog's initial path
    QString filter;       // file dialog's filter
    QStringList items;    // pop-up menu: the items' texts, "-" for a separator
    const QWidget* about = nullptr;  // the control a message is about (a box), if any
};

class ScriptedDialogs final : public Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queued answers. `whileShown` runs before the answer returns, as a user acting while
    // the dialog is up would.
    void answerMessage(Answer answer, std::function<void()> whileShown = {});
    void answerInput(std::optional<QString> text);
    void answerOpenFile(std::optional<QString> path);
    void answerSaveFile(std::optional<QString> path);
    // `setUp` prepares the chosen printer (a PDF file name, for instance).
    void answerPrinter(bool accepted, std::function<void(QPrinter&)> setUp = {});
    // The item whose object name (or else text) is `item`; no value dismisses the menu.
    void answerMenu(std::optional<QString> item);

    // Every message box with no answer queued for it gets `answer` while it stands (none: such a
    // box fails the test again): for a window's own further checks a test does not follow.
    void answerEveryFurtherMessage(std::optional<Answer> answer) { furtherMessages_ = answer; }

    // Until called again with none, every dialog stands as a modal box does: `whileShown` runs
    // while it is up (the user's hand going on, as a mouse button let go after the press that
    // opened it), and the mouse and key input that reaches the program's windows meanwhile is
    // eaten, as the box's modality eats it, and counted.
    void standAsModal(std::function<void()> whileShown);
    std::size_t inputEatenWhileShown() const { return inputEaten_; }

    const std::vector<DialogCall>& calls() const { return calls_; }
    std::size_t pendingAnswers() const { return answers_.size(); }
    // Every call recorded so far is forgotten.
    void clearCalls() { calls_.clear(); }

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    Answer messageAbout(QWidget& control, const QString& text, const QString& title, Icon icon,
                        Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title,
                                     const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    bool choosePrinter(QPrinter& printer) override;
    QAction* popupMenu(const QPoint& globalPos, const QList<QAction*>& actions) override;

private:
    struct QueuedAnswer {
        DialogKind kind = DialogKind::Message;
        Answer answer = Answer::Ok;
        std::optional<QString> text;
        bool accepted = false;
        std::function<void()> whileShown;
        std::function<void(QPrinter&)> setUpPrinter;
    };

    static QueuedAnswer queued(DialogKind kind);
    // A message box, about `control` or none: the call recorded, the queued answer given.
    Answer messageCall(const QWidget* control, const QString& text, const QString& title, Icon icon, Buttons buttons);
    // Queues the answer of a dialog that gives a text (an input box, a file dialog, a pop-up menu).
    void queueText(DialogKind kind, std::optional<QString> text);
    // An open or save dialog: the call recorded, the queued path given.
    std::optional<QString> fileName(DialogKind kind, const QString& title, const QString& filter,
                                    const QString& initialPath);
    // The answer waiting for `call`, or none (the test has then failed).
    std::optional<QueuedAnswer> take(const DialogCall& call);

    class ModalBlock;

    std::vector<DialogCall> calls_;
    std::function<void()> whileModal_;
    bool modal_ = false;
    std::size_t inputEaten_ = 0;
    std::deque<QueuedAnswer> answers_;
    std::optional<Answer> furtherMessages_;
};

// The teacher's click on `widget` (at its middle, or `at`): the real mouse pressed and released
// on it. A dialog that opens on the press stands as a modal box does, and the release comes
// while it is up and goes to it, as the teacher's hand lets go while the box shows.
void clickAsTeacher(ScriptedDialogs& dialogs, QWidget& widget, std::optional<QPoint> at = std::nullopt);

}  // namespace tessmoor

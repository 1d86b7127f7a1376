/*
 * Stands in for the dialogs service in tests, so no real dialog ever opens. Each dialog method
 * builds a DialogCall and hands it to take, which records it, runs the modal hand if one is set,
 * and then gives the front queued answer if its kind matches. When nothing fits, take gives the
 * fallback message answer or fails the test, and the caller then returns a harmless result. The
 * answer methods fill the queue in order, first in, first out. clickAsTeacher uses standAsModal so
 * that a release comes while a dialog opened by the press is still up.
 */
#include "common/testing/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <utility>

namespace tessmoor {

namespace {

// The result when no queued answer fits: Ok for an Ok box, No for Yes/No, Abort for
// Abort/Retry/Ignore, and Cancel for every other button set, including a value outside the switch.
Dialogs::Answer harmlessAnswer(Dialogs::Buttons buttons) {
    switch (buttons) {
    case Dialogs::Buttons::Ok: return Dialogs::Answer::Ok;
    case Dialogs::Buttons::YesNo: return Dialogs::Answer::No;
    case Dialogs::Buttons::AbortRetryIgnore: return Dialogs::Answer::Abort;
    case Dialogs::Buttons::OkCancel:
    case Dialogs::Buttons::YesNoCancel:
    case Dialogs::Buttons::RetryCancel: break;
    }
    return Dialogs::Answer::Cancel;
}

// Fills only the fields every kind shares; each caller sets the fields of its own kind afterwards.
DialogCall callOf(DialogKind kind, const QString& text, const QString& title) {
    DialogCall call;
    call.kind = kind;
    call.text = text;
    call.title = title;
    return call;
}

// Builds the text of a failure message and leaves out empty parts. A message "Save?" titled "Doc"
// reads: message box "Save?" titled "Doc". Menu items {"Cut", "-"} add: with items "Cut", "-".
QString describe(const DialogCall& call) {
    QString d = QString::fromLatin1(dialogKindName(call.kind));
    if (!call.text.isEmpty()) d += QStringLiteral(" \"%1\"").arg(call.text);
    if (!call.title.isEmpty()) d += QStringLiteral(" titled \"%1\"").arg(call.title);
    if (!call.items.isEmpty()) d += QStringLiteral(" with items \"%1\"").arg(call.items.join(QStringLiteral("\", \"")));
    return d;
}

}  // namespace

// Kind names for failure messages; "dialog" covers a value outside the enum.
const char* dialogKindName(DialogKind kind) {
    switch (kind) {
    case DialogKind::Message: return "message box";
    case DialogKind::Input: return "input box";
    case DialogKind::OpenFile: return "open-file dialog";
    case DialogKind::SaveFile: return "save-file dialog";
    case DialogKind::Printer: return "printer dialog";
    case DialogKind::PopupMenu: return "pop-up menu";
    }
    return "dialog";
}

// The input a modal box keeps from the windows under it, eaten while the box stands.
class ScriptedDialogs::ModalBlock final : public QObject {
public:
    // A filter on qApp sees every object's events before the object does. The destructor removes
    // it, so input is blocked only for the block's scope. eaten_ refers to the owner's counter, so
    // the block must not outlive the ScriptedDialogs that made it.
    explicit ModalBlock(std::size_t& eaten) : eaten_(eaten) { qApp->installEventFilter(this); }
    ~ModalBlock() override { qApp->removeEventFilter(this); }
    ModalBlock(const ModalBlock&) = delete;
    ModalBlock& operator=(const ModalBlock&) = delete;

    // Only mouse, wheel and key events bound for widgets are stopped: returning true keeps them
    // from their target. Every other event passes. Input sent while the block stands, such as the
    // release in clickAsTeacher, is counted here and never reaches the widget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ++eaten_;
            return true;
        default:
            return false;
        }
    }

private:
    std::size_t& eaten_;
};

// An empty function turns the modal standing off. The counter is reset only when it is turned on,
// so inputEatenWhileShown still reads the last count afterwards.
void ScriptedDialogs::standAsModal(std::function<void()> whileShown) {
    modal_ = static_cast<bool>(whileShown);
    if (whileShown) inputEaten_ = 0;
    whileModal_ = std::move(whileShown);
}

// Each leftover answer makes its own failure, naming its kind.
ScriptedDialogs::~ScriptedDialogs() {
    for (const QueuedAnswer& unused : answers_) {
        ADD_FAILURE() << "A queued answer (" << dialogKindName(unused.kind) << ") was never asked for";
    }
}

// whileShown is run by take only after this answer leaves the queue.
void ScriptedDialogs::answerMessage(Answer answer, std::function<void()> whileShown) {
    QueuedAnswer a = queued(DialogKind::Message);
    a.answer = answer;
    a.whileShown = std::move(whileShown);
    answers_.push_back(std::move(a));
}

void ScriptedDialogs::answerInput(std::optional<QString> text) { queueText(DialogKind::Input, std::move(text)); }

void ScriptedDialogs::answerOpenFile(std::optional<QString> path) { queueText(DialogKind::OpenFile, std::move(path)); }

void ScriptedDialogs::answerSaveFile(std::optional<QString> path) { queueText(DialogKind::SaveFile, std::move(path)); }

// When accepted is false, choosePrinter returns false and never runs setUp.
void ScriptedDialogs::answerPrinter(bool accepted, std::function<void(QPrinter&)> setUp) {
    QueuedAnswer a = queued(DialogKind::Printer);
    a.accepted = accepted;
    a.setUpPrinter = std::move(setUp);
    answers_.push_back(std::move(a));
}

void ScriptedDialogs::answerMenu(std::optional<QString> item) { queueText(DialogKind::PopupMenu, std::move(item)); }

// Defaults: answer Ok, no text, not accepted, no callbacks.
ScriptedDialogs::QueuedAnswer ScriptedDialogs::queued(DialogKind kind) {
    QueuedAnswer a;
    a.kind = kind;
    return a;
}

void ScriptedDialogs::queueText(DialogKind kind, std::optional<QString> text) {
    QueuedAnswer a = queued(kind);
    a.text = std::move(text);
    answers_.push_back(std::move(a));
}

// The call is recorded first, so calls() shows even the calls that fail. The modal hand runs
// before any answer is chosen.
std::optional<ScriptedDialogs::QueuedAnswer> ScriptedDialogs::take(const DialogCall& call) {
    calls_.push_back(call);
    if (modal_) {
        // Input is blocked until the end of this if block, while the hand runs.
        const ModalBlock block(inputEaten_);
        // A copy: the hand's work may end the modal standing.
        const std::function<void()> hand = whileModal_;
        hand();
    }
    // The fallback serves only when the queue is empty, so queued answers always come first. An
    // input box with an empty queue still fails.
    if (answers_.empty() && furtherMessages_ && call.kind == DialogKind::Message) {
        QueuedAnswer further = queued(DialogKind::Message);
        further.answer = *furtherMessages_;
        return further;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected " << describe(call).toStdString();
        return std::nullopt;
    }
    // On a kind mismatch the front answer stays queued. A later call of its kind can still take
    // it; otherwise the destructor reports it.
    if (answers_.front().kind != call.kind) {
        ADD_FAILURE() << "Unexpected " << describe(call).toStdString() << ": the next answer queued is for the "
                      << dialogKindName(answers_.front().kind);
        return std::nullopt;
    }
    // The answer is popped before whileShown runs. A dialog opened inside whileShown therefore
    // takes the next answer, not this one again.
    QueuedAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    if (answer.whileShown) answer.whileShown();
    return answer;
}

Dialogs::Answer ScriptedDialogs::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    return messageCall(nullptr, text, title, icon, buttons);
}

Dialogs::Answer ScriptedDialogs::messageAbout(QWidget& control, const QString& text, const QString& title, Icon icon,
                                              Buttons buttons) {
    return messageCall(&control, text, title, icon, buttons);
}

// `about` records which control the box concerns; it is null for plain message().
Dialogs::Answer ScriptedDialogs::messageCall(const QWidget* control, const QString& text, const QString& title,
                                             Icon icon, Buttons buttons) {
    DialogCall call = callOf(DialogKind::Message, text, title);
    call.icon = icon;
    call.buttons = buttons;
    call.about = control;
    const std::optional<QueuedAnswer> answer = take(call);
    return answer ? answer->answer : harmlessAnswer(buttons);
}

std::optional<QString> ScriptedDialogs::inputText(const QString& prompt, const QString& title,
                                                  const QString& defaultText) {
    DialogCall call = callOf(DialogKind::Input, prompt, title);
    call.defaultText = defaultText;
    const std::optional<QueuedAnswer> answer = take(call);
    return answer ? answer->text : std::nullopt;
}

std::optional<QString> ScriptedDialogs::openFileName(const QString& title, const QString& filter,
                                                     const QString& initialPath) {
    return fileName(DialogKind::OpenFile, title, filter, initialPath);
}

std::optional<QString> ScriptedDialogs::saveFileName(const QString& title, const QString& filter,
                                                     const QString& initialPath) {
    return fileName(DialogKind::SaveFile, title, filter, initialPath);
}

// The initial path is recorded in defaultText, and the text is left empty.
std::optional<QString> ScriptedDialogs::fileName(DialogKind kind, const QString& title, const QString& filter,
                                                 const QString& initialPath) {
    DialogCall call = callOf(kind, QString(), title);
    call.filter = filter;
    call.defaultText = initialPath;
    const std::optional<QueuedAnswer> answer = take(call);
    return answer ? answer->text : std::nullopt;
}

// With no answer, or one not accepted, the printer is left untouched and the result is false.
bool ScriptedDialogs::choosePrinter(QPrinter& printer) {
    const std::optional<QueuedAnswer> answer = take(callOf(DialogKind::Printer, QString(), QString()));
    if (!answer || !answer->accepted) return false;
    if (answer->setUpPrinter) answer->setUpPrinter(printer);
    return true;
}

// The position is ignored. Null and invisible actions are neither listed nor choosable, and
// separators are listed as "-".
QAction* ScriptedDialogs::popupMenu(const QPoint&, const QList<QAction*>& actions) {
    DialogCall call = callOf(DialogKind::PopupMenu, QString(), QString());
    QList<QAction*> shown;
    for (QAction* action : actions) {
        if (!action || !action->isVisible()) continue;
        shown.append(action);
        call.items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    const std::optional<QueuedAnswer> answer = take(call);
    if (!answer || !answer->text) return nullptr;
    const QString& wanted = *answer->text;
    QAction* chosen = nullptr;
    // Object names are matched first, over every shown item, so the last item with that name wins.
    // Text is tried only when no name matched.
    for (QAction* action : shown) {
        if (!action->isSeparator() && action->objectName() == wanted) chosen = action;
    }
    for (QAction* action : shown) {
        // Among texts, the first match wins. An item "Open" named "actOpen" is picked by either
        // "actOpen" or "Open".
        if (!chosen && !action->isSeparator() && action->text() == wanted) chosen = action;
    }
    if (!chosen) {
        ADD_FAILURE() << "The pop-up menu holds no item \"" << wanted.toStdString() << "\"";
        return nullptr;
    }
    if (!chosen->isEnabled()) {
        ADD_FAILURE() << "The pop-up menu's item \"" << wanted.toStdString() << "\" is disabled";
        return nullptr;
    }
    // trigger emits triggered, as a real menu choice would, before the action is returned.
    chosen->trigger();
    return chosen;
}

void clickAsTeacher(ScriptedDialogs& dialogs, QWidget& widget, std::optional<QPoint> at) {
    // Widget coordinates; the middle of its rect is used by default.
    const QPoint point = at.value_or(widget.rect().center());
    bool released = false;
    // The flag keeps the release to one. If the press opens a dialog, the hand releases while it
    // stands; otherwise the release comes after the press returns.
    const auto release = [&] {
        if (released) return;
        released = true;
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, point);
    };
    dialogs.standAsModal(release);
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, point);
    // Modal standing is turned off before the final release, so a release still pending is not
    // eaten.
    dialogs.standAsModal({});
    release();
}

}  // namespace tessmoor

// Editing the custom set: the comment editor, rename, move, remove and create.

#include "common/ui/example_manager.h"

#include "common/core/text_encoding.h"
#include "common/ui/app_context.h"
#include "common/ui/numeric_entry.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <utility>

namespace tessmoor {

namespace {

// What the user typed, as a stored name: the answer without its leading blanks, with one blank
// in front of it or after it, double quotes turned into apostrophes. Empty when the answer
// holds nothing but blanks.
QString storedName(const QString& answer, bool blankAfter) {
    // Leading blanks are counted and skipped. An empty answer, or one of blanks only, ends here as
    // an empty name, which callers treat as no name. With blankAfter false, "  Orbit" becomes "
    // Orbit"; with it true, it becomes "Orbit ".
    qsizetype first = 0;
    while (first < answer.size() && answer[first] == QLatin1Char(' ')) ++first;
    if (first == answer.size()) return {};
    const QString typed = answer.mid(first);
    std::string name = (blankAfter ? typed + QLatin1Char(' ') : QLatin1Char(' ') + typed).toStdString();
    replaceDoubleQuotes(name);
    return QString::fromStdString(name);
}

}  // namespace

void ExampleManager::tellLackingCharacter(const QString& character) {
    // Only the first code point is named. toUpper also raises the hex digits, so 0xb2 is shown
    // padded to four digits as U+00B2. An empty character leaves the code empty.
    const auto codes = character.toUcs4();
    const QString code = codes.isEmpty() ? QString()
                                         : QStringLiteral("U+%1").arg(codes.front(), 4, 16, QLatin1Char('0')).toUpper();
    ctx_.dialogs().message(fillIn(config_.texts.lackingCharacter, {{"character", character}, {"code", code}}),
                           config_.texts.lackingCharacterTitle, Dialogs::Icon::Warning, Dialogs::Buttons::Ok);
}

std::optional<QString> ExampleManager::askStorableText(const QString& prompt, const QString& title, QString proposed) {
    // Each refused answer becomes the next proposal, so the user mends the text rather than typing
    // it again. Only a cancel leaves the loop without an answer.
    for (;;) {
        const auto answer = ctx_.dialogs().inputText(prompt, title, proposed);
        if (!answer) return std::nullopt;
        const auto lacking = firstCharacterWindows1251Lacks(answer->toStdString());
        if (!lacking) return answer;
        tellLackingCharacter(QString::fromStdString(*lacking));
        proposed = *answer;
    }
}

void ExampleManager::openCommentEditor(const QString& text, bool selectAll) {
    // The comment shown before the edit is kept, so finishEdit can tell whether the text was
    // changed.
    commentBeforeEdit_ = labelComment_->text();
    labelComment_->hide();
    textComment_->setPlainText(text);
    textComment_->show();
    textComment_->setFocus();
    if (selectAll) textComment_->selectAll();
    updateCommands();
}

void ExampleManager::finishEditIfOpen() {
    if (editingComment()) finishEdit();
}

void ExampleManager::finishEdit() {
    std::string comment = textComment_->toPlainText().toStdString();
    replaceDoubleQuotes(comment);
    const QString shown = QString::fromStdString(comment);
    // A new example's comment always goes into the last example, the one createExample appended;
    // Create has already marked the set as modified.
    if (creatingExample_) {
        creatingExample_ = false;
        labelComment_->setText(shown);
        if (!set_.examples.empty()) set_.examples.back().comment = comment;
    } else if (textComment_->toPlainText() != commentBeforeEdit_) {
        set_.SetModified = true;
        labelComment_->setText(shown);
        // The comment is stored only when editIndex_ names an example of the set.
        if (editIndex_ >= 0 && editIndex_ < static_cast<int>(set_.examples.size())) {
            set_.examples[editIndex_].comment = comment;
        }
    }
    textComment_->hide();
    labelComment_->show();
    if (config_.behaviour.setLabelShowsCount) showSetName();
    updateCommands();
}

void ExampleManager::dropEdit() {
    textComment_->hide();
    labelComment_->show();
    if (creatingExample_) {
        // The new example goes; the set stays marked as modified, as it was by Create.
        creatingExample_ = false;
        set_.examples.pop_back();
        {
            // The list's signals are held while its last row is taken out; the selection is then
            // set on the new last row.
            const QSignalBlocker blocker(list_);
            delete list_->takeItem(list_->count() - 1);
        }
        selectRow(set_.LastIndex());
    }
    updateCommands();
}

void ExampleManager::renameExample() {
    finishEditIfOpen();
    const int row = list_->currentRow();
    // Rename acts only on the custom set with a row selected; any comment being edited has already
    // been finished.
    if (!customSetActive_ || row < 0) return;
    const QString oldName = QString::fromStdString(set_.examples[row].name);
    const auto answer = askStorableText(config_.texts.renamePrompt, config_.texts.renameTitle, oldName);
    if (!answer) return;
    const QString newName = storedName(*answer, config_.behaviour.blankAfterName);
    // An all-blank answer or an unchanged name leaves the set unmarked. For example, " Orbit"
    // proposed and accepted strips to "Orbit", is stored again as " Orbit", and equals the old
    // name.
    if (!newName.isEmpty() && newName != oldName) {
        set_.SetModified = true;
        set_.examples[row].name = newName.toStdString();
        list_->item(row)->setText(newName);
    }
    // After a confirmed rename, the comment editor opens on the current comment without selecting
    // it.
    openCommentEditor(labelComment_->text(), false);
}

void ExampleManager::moveUp() {
    finishEditIfOpen();
    const int row = list_->currentRow();
    // Row 0 cannot move up.
    if (!customSetActive_ || row <= 0) return;
    swapWithRow(row, row - 1);
}

void ExampleManager::moveDown() {
    finishEditIfOpen();
    const int row = list_->currentRow();
    // The last row cannot move down.
    if (!customSetActive_ || row < 0 || row >= set_.LastIndex()) return;
    swapWithRow(row, row + 1);
}

void ExampleManager::swapWithRow(int row, int other) {
    // Both examples and both list texts are swapped, and the selection follows the moved example
    // to `other`.
    std::swap(set_.examples[row], set_.examples[other]);
    list_->item(row)->setText(QString::fromStdString(set_.examples[row].name));
    list_->item(other)->setText(QString::fromStdString(set_.examples[other].name));
    set_.SetModified = true;
    selectRow(other);
}

void ExampleManager::removeExample() {
    finishEditIfOpen();
    const int row = list_->currentRow();
    if (!customSetActive_ || row < 0) return;
    const auto answer = ctx_.dialogs().message(
        fillIn(config_.texts.removeQuestion, {{"name", QString::fromStdString(set_.examples[row].name)}}),
        config_.texts.removeTitle, Dialogs::Icon::Question, Dialogs::Buttons::OkCancel);
    if (answer != Dialogs::Answer::Ok) return;
    set_.examples.erase(set_.examples.begin() + row);
    {
        const QSignalBlocker blocker(list_);
        delete list_->takeItem(row);
    }
    set_.SetModified = true;
    // Removing row 3 of five selects row 2 when the behaviour asks for the row above, and row 0
    // otherwise; the min keeps the choice within the shortened set.
    const int next = config_.behaviour.selectRowAboveAfterRemove ? row - 1 : 0;
    selectRow(std::min(next, set_.LastIndex()));
    if (config_.behaviour.setLabelShowsCount) showSetName();
}

void ExampleManager::createExample() {
    finishEditIfOpen();
    if (!customSetActive_) return;
    // The new example is made of the program's values: a box being typed in a window left open
    // (the input panel) is checked first, so that no value it refuses reaches the set file.
    if (!commitEditedEntries(*this)) return;
    const auto answer =
        askStorableText(config_.texts.createPrompt, config_.texts.createTitle, config_.texts.createProposedName);
    if (!answer) return;
    const QString name = storedName(*answer, config_.behaviour.blankAfterName);
    if (name.isEmpty()) return;
    set_.SetModified = true;
    // The set is marked modified before any comment is typed. The new example starts with an empty
    // comment and the host's current values, and is appended as the last row.
    set_.examples.push_back(Example{name.toStdString(), std::string(), host_.createExample()});
    list_->addItem(name);
    selectRow(set_.LastIndex());
    // This flag tells finishEdit to store the comment in this example and tells dropEdit to take
    // the example out again. The placeholder is selected so that typing replaces it.
    creatingExample_ = true;
    openCommentEditor(config_.texts.commentPlaceholder, true);
}

}  // namespace tessmoor

#include "common/ui/example_comment_editor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "common/core/text_encoding.h"

#include <utility>

namespace tessmoor {

namespace {

// The text a key puts in, as the editor takes it: printable text, a tab or a line break; none
// for a command (Ctrl+V comes back as a paste).
QString typedText(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\n");
    const QString text = event.text();
    if (text.isEmpty()) return {};
    for (const QChar c : text) {
        if (!c.isPrint() && c != QLatin1Char('\t')) return {};
    }
    return text;
}

}  // namespace

ExampleCommentEditor::ExampleCommentEditor(std::size_t maxCharacters, std::function<void()> tooLong,
                                           std::function<void(const QString& character)> lacking, QWidget* parent)
    : QPlainTextEdit(parent), maxCharacters_(maxCharacters), tooLong_(std::move(tooLong)), lacking_(std::move(lacking)) {}

std::size_t ExampleCommentEditor::characterCount(const QString& text) {
    std::size_t count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isLowSurrogate()) continue;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) continue;
        ++count;
    }
    return count;
}

bool ExampleCommentEditor::acceptedOrSaid(const QString& inserted) {
    const std::size_t added = characterCount(inserted);
    if (added == 0) return true;
    if (const auto character = firstCharacterWindows1251Lacks(inserted.toStdString())) {
        if (lacking_) lacking_(QString::fromStdString(*character));
        return false;
    }
    const std::size_t length = characterCount(toPlainText());
    const std::size_t replaced = characterCount(textCursor().selectedText());
    if (length - replaced + added <= maxCharacters_) return true;
    if (tooLong_) tooLong_();
    return false;
}

void ExampleCommentEditor::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || acceptedOrSaid(typedText(*event))) {
        QPlainTextEdit::keyPressEvent(event);
    } else {
        event->accept();
    }
}

void ExampleCommentEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (acceptedOrSaid(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        event->accept();
    }
}

// The source is asked once for its text and then let go: a clipboard's data may go while it is
// read (its owner serves one request and leaves, and the clipboard drops what it had), so the
// editor inserts the text it was given itself instead of handing the source on to be read again.
// Only plain text is taken, as the editor shows nothing else; a source without text gives none.
void ExampleCommentEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || isReadOnly()) return;
    const QString text = source->text();
    if (text.isEmpty() || !acceptedOrSaid(text)) return;
    insertPlainText(text);
    ensureCursorVisible();
}

}  // namespace tessmoor

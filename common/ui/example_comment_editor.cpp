#include "common/ui/example_comment_editor.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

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

ExampleCommentEditor::ExampleCommentEditor(std::size_t maxCharacters, std::function<void()> refused, QWidget* parent)
    : QPlainTextEdit(parent), maxCharacters_(maxCharacters), refused_(std::move(refused)) {}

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

bool ExampleCommentEditor::fitsOrSaid(const QString& inserted) {
    const std::size_t added = characterCount(inserted);
    if (added == 0) return true;
    const std::size_t length = characterCount(toPlainText());
    const std::size_t replaced = characterCount(textCursor().selectedText());
    if (length - replaced + added <= maxCharacters_) return true;
    if (refused_) refused_();
    return false;
}

void ExampleCommentEditor::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly() || fitsOrSaid(typedText(*event))) {
        QPlainTextEdit::keyPressEvent(event);
    } else {
        event->accept();
    }
}

void ExampleCommentEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (fitsOrSaid(event->commitString())) {
        QPlainTextEdit::inputMethodEvent(event);
    } else {
        event->accept();
    }
}

void ExampleCommentEditor::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !fitsOrSaid(source->text())) return;
    QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace tessmoor

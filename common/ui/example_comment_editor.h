#pragma once
// The example manager's comment editor: plain text that grows no longer than a set keeps a
// comment (a number of characters, a line break counting as one, as the set files count them).
// A key, a paste, a drop or an input method's text that would make it longer is refused as a
// whole: the text stays as it was, and the editor calls `refused` to say so.

#include <QPlainTextEdit>
#include <QString>

#include <cstddef>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

namespace tessmoor {

class ExampleCommentEditor : public QPlainTextEdit {
public:
    ExampleCommentEditor(std::size_t maxCharacters, std::function<void()> refused, QWidget* parent = nullptr);

    // The characters of `text` as a set file counts them: a character beyond the 16-bit range
    // is one, and so is a line break of any kind (CR LF, LF, CR).
    static std::size_t characterCount(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when `inserted` in place of the selection keeps the text within the limit; otherwise
    // says so.
    bool fitsOrSaid(const QString& inserted);

    std::size_t maxCharacters_;
    std::function<void()> refused_;
};

}  // namespace tessmoor

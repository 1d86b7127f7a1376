#pragma once
// The example manager's comment editor: plain text that a set file can hold. It grows no longer
// than a set keeps a comment (a number of characters, a line break counting as one, as the set
// files count them), and it takes no character that the set files' code page lacks. A key, a paste,
// a drop or an input method's text that would break either is refused as a whole: the text stays
// as it was, and the editor says why through `tooLong` or `lacking` (given the character).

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
    ExampleCommentEditor(std::size_t maxCharacters, std::function<void()> tooLong,
                         std::function<void(const QString& character)> lacking, QWidget* parent = nullptr);

    // The characters of `text` as a set file counts them: a character beyond the 16-bit range
    // is one, and so is a line break of any kind (CR LF, LF, CR).
    static std::size_t characterCount(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when `inserted` in place of the selection leaves a text a set file holds; otherwise
    // says why not.
    bool acceptedOrSaid(const QString& inserted);

    std::size_t maxCharacters_;
    std::function<void()> tooLong_;
    std::function<void(const QString&)> lacking_;
};

}  // namespace tessmoor

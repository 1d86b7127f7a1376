#include "common/ui/tab_leaves_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tessmoor {

namespace {

// Qt moves the focus on Tab and Shift+Tab only; with Ctrl held the key reaches the box as text.
// The key goes on without Ctrl, so that the window's own focus chain takes it.
class CtrlTabMovesOn final : public QObject {
public:
    explicit CtrlTabMovesOn(QObject* box) : QObject(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            !(key->modifiers() & Qt::ControlModifier))
            return false;
        QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ControlModifier);
        QCoreApplication::sendEvent(watched, &plain);
        return true;
    }
};

}  // namespace

void letTabLeave(QTextEdit& box) {
    box.setTabChangesFocus(true);
    new CtrlTabMovesOn(&box);
}

void letTabLeave(QPlainTextEdit& box) {
    box.setTabChangesFocus(true);
    new CtrlTabMovesOn(&box);
}

}  // namespace tessmoor

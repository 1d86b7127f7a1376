#include "common/ui/panel_draft.h"

#include "common/ui/objects_of_type.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace tessmoor {

namespace {

// The draft of one panel: its take and drop, and the hide that drops it.
class PanelDraft final : public QObject {
public:
    PanelDraft(QWidget& panel, std::function<void()> take, std::function<void()> drop)
        : QObject(&panel), panel_(panel), take_(std::move(take)), drop_(std::move(drop)) {
        panel.installEventFilter(this);
    }

    QWidget& panel() const { return panel_; }
    void take() const {
        if (take_) take_();
    }
    bool dropPending() const { return dropPending_; }

    // The drop waits for the panel's next showing: a hide may come as the program's windows are
    // destroyed, when what the drop writes is gone. Until then nothing reads a hidden box: the
    // commit walks shown boxes only.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &panel_) return false;
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            dropPending_ = true;
        } else if (event->type() == QEvent::Show && dropPending_) {
            dropPending_ = false;
            if (drop_) drop_();
        }
        return false;
    }

private:
    QWidget& panel_;
    std::function<void()> take_;
    std::function<void()> drop_;
    bool dropPending_ = false;
};

PanelDraft* draftOf(const QWidget& panel) { return childOfType<PanelDraft>(panel); }

}  // namespace

void declarePanelDraft(QWidget& panel, std::function<void()> take, std::function<void()> drop) {
    new PanelDraft(panel, std::move(take), std::move(drop));
}

void takePanelDraft(QWidget& panel) {
    if (PanelDraft* draft = draftOf(panel)) draft->take();
}

void takePanelDraftsFor(QWidget& window, const QWidget& command) {
    for (PanelDraft* draft : objectsOfType<PanelDraft>(window)) {
        QWidget& panel = draft->panel();
        if (!panel.isVisible() || &panel == &command || panel.isAncestorOf(&command)) continue;
        draft->take();
    }
}

QWidget* draftPanelOf(QWidget& widget) {
    for (QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (draftOf(*w)) return w;
    return nullptr;
}

bool panelDraftDropPending(const QWidget& panel) {
    const PanelDraft* draft = draftOf(panel);
    return draft && draft->dropPending();
}

}  // namespace tessmoor

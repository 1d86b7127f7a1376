#pragma once
// The frame of an input panel that keeps a list of entered items: a raised panel named
// Panel_Settings, hidden until its window opens it, standing on the program's context and
// holding the list with its Add and Remove buttons. Each program places these controls on its
// panel and connects them; the list is what a window and its tests read.

#include <QFrame>

class QListWidget;
class QPushButton;

namespace tessmoor {

class AppContext;

class ListPanel : public QFrame {
public:
    QListWidget& list() { return *list_; }

protected:
    ListPanel(AppContext& ctx, QWidget& parent);

    AppContext& ctx_;
    QListWidget* list_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace tessmoor

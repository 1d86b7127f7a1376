#pragma once
// The dialogs service on the screen: QMessageBox, QInputDialog, QFileDialog, QPrintDialog and
// QMenu, each modal over the active window.

#include "common/ui/dialogs.h"

namespace tessmoor {

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title,
                                     const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    bool choosePrinter(QPrinter& printer) override;
    QAction* popupMenu(const QPoint& globalPos, const QList<QAction*>& actions) override;
};

}  // namespace tessmoor

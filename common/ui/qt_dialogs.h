#pragma once
// The dialogs service on the screen: QMessageBox, QInputDialog, QFileDialog, QPrintDialog and
// QMenu, each modal over the active window (a message about a window, over that window).

#include "common/ui/dialogs.h"

#include <memory>

class QInputDialog;
class QMessageBox;
class QWidget;

namespace tessmoor {

// The boxes the service shows, made apart from their showing so that tests can check how
// their texts fit. A long input prompt wraps to lines of at most `kPromptWidth` pixels.
inline constexpr int kPromptWidth = 360;
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, Dialogs::Icon icon,
                                            Dialogs::Buttons buttons, QWidget* parent = nullptr);
std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title,
                                              const QString& defaultText, QWidget* parent = nullptr);

class QtDialogs final : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    // The box is made transient for the control's window (a window manager keeps it over that
    // window and raises the two together), shows once the window manager has put that window in
    // front, and is placed clear of the control.
    Answer messageAbout(QWidget& control, const QString& text, const QString& title, Icon icon,
                        Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title,
                                     const QString& defaultText) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& initialPath) override;
    bool choosePrinter(QPrinter& printer) override;
    QAction* popupMenu(const QPoint& globalPos, const QList<QAction*>& actions) override;

private:
    // Shows `box` modal and gives the answer of the button pressed.
    static Answer answerOf(const std::unique_ptr<QMessageBox>& box, Buttons buttons);
};

}  // namespace tessmoor

#include "common/ui/qt_dialogs.h"

#include "common/ui/window_kit.h"
#include "common/ui/window_showing.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace tessmoor {

namespace {

QMessageBox::Icon qtIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

using ButtonPair = std::pair<QMessageBox::StandardButton, Dialogs::Answer>;

std::vector<ButtonPair> buttonsOf(Dialogs::Buttons buttons) {
    using A = Dialogs::Answer;
    switch (buttons) {
    case Dialogs::Buttons::Ok: return {{QMessageBox::Ok, A::Ok}};
    case Dialogs::Buttons::OkCancel: return {{QMessageBox::Ok, A::Ok}, {QMessageBox::Cancel, A::Cancel}};
    case Dialogs::Buttons::YesNo: return {{QMessageBox::Yes, A::Yes}, {QMessageBox::No, A::No}};
    case Dialogs::Buttons::YesNoCancel:
        return {{QMessageBox::Yes, A::Yes}, {QMessageBox::No, A::No}, {QMessageBox::Cancel, A::Cancel}};
    case Dialogs::Buttons::RetryCancel:
        return {{QMessageBox::Retry, A::Retry}, {QMessageBox::Cancel, A::Cancel}};
    case Dialogs::Buttons::AbortRetryIgnore:
        return {{QMessageBox::Abort, A::Abort}, {QMessageBox::Retry, A::Retry}, {QMessageBox::Ignore, A::Ignore}};
    }
    return {{QMessageBox::Ok, A::Ok}};
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

// Centred over the control's window, as Qt places it, a message box may cover the control it
// tells of: it then goes just below the control, or just above it where the screen has no room
// below, still centred on the window across. The box takes its size as it is shown, so it is
// placed anew at each change of size until it is on the screen. Its frame, which the window
// manager adds around the place asked for, is taken as wide as the window's.
class ClearOfControl final : public QObject {
public:
    ClearOfControl(QMessageBox& box, const QWidget& control) : QObject(&box), box_(box), control_(&control) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool onScreen = box_.windowHandle() && box_.windowHandle()->isExposed();
        if (watched == &box_ && event->type() == QEvent::Resize && !onScreen && control_) place();
        return false;
    }

    void place() {
        constexpr int kGap = 8;
        const QWidget& window = *control_->window();
        const QRect windowFrame = window.frameGeometry();
        const QPoint frameCorner = window.geometry().topLeft() - windowFrame.topLeft();
        QRect frame(QPoint(0, 0), box_.size() + windowFrame.size() - window.size());
        frame.moveCenter(windowFrame.center());
        const QRect shown(control_->mapToGlobal(QPoint(0, 0)), control_->size());
        if (!frame.intersects(shown.adjusted(-kGap, -kGap, kGap, kGap))) return;
        const QRect screen = window.screen()->availableGeometry();
        frame.moveTop(shown.bottom() + kGap);
        if (frame.bottom() > screen.bottom()) frame.moveBottom(shown.top() - kGap);
        frame.moveLeft(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() - frame.width())));
        frame.moveTop(std::max(frame.top(), screen.top()));
        // A window not yet shown has no frame for Qt: the place asked for is its inside's.
        box_.move(frame.topLeft() + frameCorner);
    }

private:
    QMessageBox& box_;
    QPointer<const QWidget> control_;
};

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, Dialogs::Icon icon,
                                            Dialogs::Buttons buttons, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(qtIcon(icon), title, text, QMessageBox::NoButton, parent);
    const std::vector<ButtonPair> pairs = buttonsOf(buttons);
    for (const auto& [button, answer] : pairs) box->addButton(button);
    box->setDefaultButton(pairs.front().first);
    return box;
}

std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, const QString& defaultText,
                                              QWidget* parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    // A short prompt makes a narrow box: the box is widened to show its title whole.
    keepCaptionWhole(*dialog);
    // The box lays its prompt out on one line, as wide as the text: a long prompt wraps
    // instead, so that the box and its buttons stay on a small screen.
    if (auto* label = dialog->findChild<QLabel*>()) {
        const int oneLine = label->fontMetrics().horizontalAdvance(prompt);
        if (oneLine > kPromptWidth) {
            label->setWordWrap(true);
            label->setFixedWidth(kPromptWidth);
            label->setMinimumHeight(label->heightForWidth(kPromptWidth));
        }
    }
    return dialog;
}

Dialogs::Answer QtDialogs::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
    return answerOf(makeMessageBox(text, title, icon, buttons, dialogParent()), buttons);
}

Dialogs::Answer QtDialogs::messageAbout(QWidget& control, const QString& text, const QString& title, Icon icon,
                                        Buttons buttons) {
    // Transient for the control's window, not for the active one (the window a command came
    // from): a window manager raises a window with the boxes transient for it, and would bring
    // that one up over the control's. Shown once the control's window is in front, since a
    // window manager answers the request to raise it in its own time.
    QWidget& window = *control.window();
    waitUntilInFront(window);
    const std::unique_ptr<QMessageBox> box = makeMessageBox(text, title, icon, buttons, &window);
    box->adjustSize();
    (new ClearOfControl(*box, control))->place();
    return answerOf(box, buttons);
}

Dialogs::Answer QtDialogs::answerOf(const std::unique_ptr<QMessageBox>& box, Buttons buttons) {
    const std::vector<ButtonPair> pairs = buttonsOf(buttons);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
    for (const auto& [button, answer] : pairs) {
        if (button == pressed) return answer;
    }
    // Closed by its frame: the box's escape answer.
    return pairs.size() == 1 ? pairs.front().second : pairs.back().second;
}

std::optional<QString> QtDialogs::inputText(const QString& prompt, const QString& title,
                                            const QString& defaultText) {
    const std::unique_ptr<QInputDialog> dialog = makeInputDialog(prompt, title, defaultText, dialogParent());
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->textValue();
}

std::optional<QString> QtDialogs::openFileName(const QString& title, const QString& filter,
                                               const QString& initialPath) {
    const QString path = QFileDialog::getOpenFileName(dialogParent(), title, initialPath, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::saveFileName(const QString& title, const QString& filter,
                                               const QString& initialPath) {
    const QString path = QFileDialog::getSaveFileName(dialogParent(), title, initialPath, filter);
    if (path.isEmpty()) return std::nullopt;
    return path;
}

bool QtDialogs::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, dialogParent());
    return dialog.exec() == QDialog::Accepted;
}

QAction* QtDialogs::popupMenu(const QPoint& globalPos, const QList<QAction*>& actions) {
    QMenu menu;
    menu.addActions(actions);
    return menu.exec(globalPos);
}

}  // namespace tessmoor

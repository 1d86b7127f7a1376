#pragma once
// The dialogs service: every message box, input box, file dialog, printer choice and pop-up
// menu of a program goes through it, so that tests can answer them and check their texts.

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

class QAction;
class QPrinter;
class QWidget;

namespace tessmoor {

class Dialogs {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    // The button sets of the programs' message boxes; the first button is the default one.
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
    enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

    virtual ~Dialogs() = default;

    // A modal message box; returns the button pressed.
    virtual Answer message(const QString& text, const QString& title, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;
    // A modal message box about `control` (the box whose value it tells of), whose shown window
    // the caller has asked to come to the front: the message stands over that window, whatever
    // window is active, and leaves the control in sight. One that shows nothing answers as message().
    virtual Answer messageAbout(QWidget& control, const QString& text, const QString& title, Icon icon,
                                Buttons buttons) {
        static_cast<void>(control);
        return message(text, title, icon, buttons);
    }

    // A one-line input box showing `defaultText`; no value when it is cancelled.
    virtual std::optional<QString> inputText(const QString& prompt, const QString& title,
                                             const QString& defaultText) = 0;

    // File choosers; `filter` is in Qt's form ("Examples (*.dat);;All files (*)"), `initialPath`
    // a folder or a file name to start from. No value when cancelled.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter,
                                                const QString& initialPath) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                                const QString& initialPath) = 0;

    // Lets the user choose and set up `printer` (a PDF file is a printer like any other);
    // false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;

    // Pops up `actions` as a menu at the screen point `globalPos`. The chosen action has been
    // triggered, as a click on it does, when it is returned; null when the menu is dismissed.
    virtual QAction* popupMenu(const QPoint& globalPos, const QList<QAction*>& actions) = 0;
};

}  // namespace tessmoor

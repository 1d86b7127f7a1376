#pragma once
// What a program needs of the outside world, handed to its start-up. Program code reaches the
// folder, the arguments, dialogs, help, the beep, the event pump and the end of the program
// only through it, so that tests can run a program's start-up with a test context.

#include "common/ui/dialogs.h"
#include "common/ui/qt_dialogs.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

class QPrinter;

namespace tessmoor {

class AppContext {
public:
    virtual ~AppContext() = default;

    // The folder of the program's file: its example sets and the help file are there, and a
    // data file named without a folder is written there.
    virtual QString programFolder() const = 0;
    // A relative `fileName` taken from the program's folder (where the programs once made
    // their own folder the current one); an absolute path is kept.
    QString pathInProgramFolder(const QString& fileName) const;

    // The folder the program was started from, where a data file named without a folder is
    // written (a teacher who starts a program from a folder of their own finds it there). A
    // context with no folder of its own to start from uses the program's folder.
    virtual QString currentFolder() const { return programFolder(); }
    // A relative `fileName` taken from the current folder; an absolute path is kept.
    QString pathInCurrentFolder(const QString& fileName) const;

    // The command-line arguments, without the program's own name.
    virtual QStringList arguments() const = 0;

    virtual Dialogs& dialogs() = 0;

    // Opens the package's help at `topic` (see help.h).
    virtual void showHelp(int topic) = 0;

    virtual void beep() = 0;

    // Lets pending user-interface events run, from inside a long computation.
    virtual void processEvents() = 0;

    // Ends the program with `exitCode` once the caller returns to the event loop; a program
    // calls it and returns.
    virtual void quit(int exitCode) = 0;
    // Whether the program has asked to end; a window whose close box ends the program stays
    // when the program decided to go on (the user kept it to save his work).
    virtual bool quitRequested() const = 0;

    // The locale probe's answer: the user's locale writes decimals with a comma.
    virtual bool decimalComma() const = 0;

    // The printing system's answer: `printer` can take a figure (printerTakesFigures,
    // printer_probe.h).
    virtual bool printerTakesFigures(const QPrinter& printer) const;
};

// Makes Qt's own dialogs and buttons speak Russian ("Да", "Нет", "Отмена") while `translator`
// lives, from the system's Qt translations (Debian's qt6-translations-l10n); false, and Qt's
// English, where they are not installed.
bool installQtRussianTexts(QTranslator& translator);

// The real context: the folder and arguments of the running program, the dialogs on the
// screen, the desktop's help viewer, the system beep and the application's event loop. While
// it lives, Qt's own dialogs and buttons speak Russian (installQtRussianTexts), as the
// programs' texts do. Needs a QApplication.
class QtAppContext final : public AppContext {
public:
    QtAppContext();

    QString programFolder() const override;
    QString currentFolder() const override;
    QStringList arguments() const override;
    Dialogs& dialogs() override;
    void showHelp(int topic) override;
    void beep() override;
    void processEvents() override;
    void quit(int exitCode) override;
    bool quitRequested() const override { return quitRequested_; }
    bool decimalComma() const override;

    // Runs the event loop and returns the exit code; returns at once when the start-up has
    // already asked to quit.
    int exec();

private:
    QTranslator qtTexts_;
    QtDialogs dialogs_;
    bool decimalComma_ = false;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace tessmoor

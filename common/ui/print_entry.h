#pragma once
// File > Print of a program that prints by replay: the steps every such program takes before its
// print-layout dialog shows. The entry does nothing while the dialog is replaying; without a
// printer it says how to install one; it pauses the window's run, refuses a run gone back before
// time zero, asks the user to accept the run so far as the interval to print, and on Yes stores
// the moment, lets the window hide itself where the program hides it, and shows the dialog. The
// program gives its words, its windows and its dialog through PrintEntryHost.

#include <QString>

#include <optional>

#include "common/core/print_host.h"

namespace tessmoor {

class Dialogs;

// The title of the print entry's questions and messages, and of the dialog's own questions.
inline const QString kPrintTitle = QStringLiteral("Печать траекторий");

struct MessageText {
    QString text;
    QString title;
};

// The question that asks the user to accept the run so far, in the program's words, and the
// moment to re-run to when the user says Yes.
struct IntervalQuestion {
    QString text;
    RunTime target;
};

// What the print entry asks of the program, for the window (the program's own index of it) whose
// Print item was chosen.
class PrintEntryHost {
public:
    virtual ~PrintEntryHost() = default;

    // A replay or an export of the dialog is running.
    virtual bool printingBusy() const = 0;
    virtual bool printerAvailable() = 0;
    // The window's Start/Pause action when its run is going; nothing when paused.
    virtual void pauseRun(int window) = 0;
    // The refusal when the run has gone back before time zero; none when it may be printed.
    virtual std::optional<MessageText> reversedTimeRefusal(int window) const = 0;
    virtual IntervalQuestion intervalQuestion(int window) const = 0;
    // The user accepted: `target` is the moment to print to (PrintTargetTime).
    virtual void storeTarget(int window, const RunTime& target) = 0;
    // The window steps aside for the dialog, in the programs whose windows do.
    virtual void hideForPrinting(int /*window*/) {}
    // Shows the dialog in its normal window state; false when it could not be loaded.
    virtual bool showPrintDialog(int window) = 0;
};

enum class PrintEntryOutcome { Busy, NoPrinter, ReversedTime, Declined, DialogShown, DialogNotShown };

PrintEntryOutcome RunPrintEntry(Dialogs& dialogs, PrintEntryHost& host, int window);

// The message that says how to install a printer, when none is.
void TellNoPrinter(Dialogs& dialogs);

}  // namespace tessmoor

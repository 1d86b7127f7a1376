/*
 * Shows the no-printer message and runs the print entry's steps in a fixed order, each early
 * return naming the step that stopped it.
 */
#include "common/ui/print_entry.h"

#include "common/ui/dialogs.h"

namespace tessmoor {

void TellNoPrinter(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Перед тем, как производить печать, требуется установить принтер. "
                                   "Для этого используйте команды 'Настройка', 'Принтеры' "
                                   "в меню 'Пуск'. "),
                    kPrintTitle, Dialogs::Icon::Information);
}

PrintEntryOutcome RunPrintEntry(Dialogs& dialogs, PrintEntryHost& host, int window) {
    if (host.printingBusy()) return PrintEntryOutcome::Busy;
    if (!host.printerAvailable()) {
        TellNoPrinter(dialogs);
        return PrintEntryOutcome::NoPrinter;
    }
    // A busy dialog or a missing printer returns before this, leaving the run going; the refusal
    // and the question come after the pause.
    host.pauseRun(window);
    if (const std::optional<MessageText> refusal = host.reversedTimeRefusal(window)) {
        dialogs.message(refusal->text, refusal->title, Dialogs::Icon::Information);
        return PrintEntryOutcome::ReversedTime;
    }
    const IntervalQuestion question = host.intervalQuestion(window);
    if (dialogs.message(question.text, kPrintTitle, Dialogs::Icon::Question, Dialogs::Buttons::YesNo) !=
        Dialogs::Answer::Yes) {
        return PrintEntryOutcome::Declined;
    }
    // The target is stored only on Yes, and before the window hides and the dialog shows.
    host.storeTarget(window, question.target);
    host.hideForPrinting(window);
    // DialogNotShown comes after storeTarget and hideForPrinting, which are not undone here.
    return host.showPrintDialog(window) ? PrintEntryOutcome::DialogShown : PrintEntryOutcome::DialogNotShown;
}

}  // namespace tessmoor

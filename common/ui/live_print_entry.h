#pragma once
// File > Print of a live-printing host (`ShowPrintDialog`): the host window comes back from
// maximised (not when the host finishes its own printed run), and without a printer a message says how to install one; otherwise the print-layout
// dialog shows in its normal state, a figure being printed or a data file being written is
// finished through the dialog's finish doorbell, and the reset doorbell brings the dialog back to
// idle. The host's run goes on meanwhile.

class QWidget;

namespace tessmoor {

class Dialogs;
class PrintDialog;

enum class LivePrintEntryOutcome { NoPrinter, DialogNotShown, DialogShown };

// The host window on the way in: the teacher's Print menu brings it back from maximised; the
// host's own call at the end of a printed run keeps it, and the figure finished on the screen.
enum class HostWindowOnEntry { Restore, Keep };

// `printerAvailable` is the host's probe of the printer.
LivePrintEntryOutcome RunLivePrintEntry(Dialogs& dialogs, PrintDialog& dialog, QWidget& hostWindow,
                                        bool printerAvailable, HostWindowOnEntry host = HostWindowOnEntry::Restore);

}  // namespace tessmoor

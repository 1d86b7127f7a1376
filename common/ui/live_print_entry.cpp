#include "common/ui/live_print_entry.h"

#include "common/ui/dialogs.h"
#include "common/ui/print_dialog.h"
#include "common/ui/print_entry.h"
#include "common/ui/window_showing.h"

#include <QWidget>

namespace tessmoor {

LivePrintEntryOutcome RunLivePrintEntry(Dialogs& dialogs, PrintDialog& dialog, QWidget& hostWindow,
                                        bool printerAvailable, HostWindowOnEntry host) {
    if (host == HostWindowOnEntry::Restore && hostWindow.isMaximized()) showNormalThroughTheWindowManager(hostWindow);
    if (!printerAvailable) {
        TellNoPrinter(dialogs);
        return LivePrintEntryOutcome::NoPrinter;
    }
    if (!dialog.showDialog()) return LivePrintEntryOutcome::DialogNotShown;
    const PrintRunState& state = dialog.hostState();
    if (state.PrintActive || dialog.writingDataFile()) dialog.ringFinish();
    dialog.ringReset();
    // Finishing a figure can redraw the program's other windows over the dialog; the dialog the
    // teacher asked for comes to the front.
    dialog.raise();
    dialog.activateWindow();
    return LivePrintEntryOutcome::DialogShown;
}

}  // namespace tessmoor

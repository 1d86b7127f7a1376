#include "common/ui/panel_accepted_values.h"

#include "common/ui/numeric_entry.h"

#include <QLineEdit>
#include <QWidget>

namespace tessmoor {

void dropTypedPanelValues(QWidget& panel, const std::function<void()>& writeAccepted,
                          const std::function<void()>& showValues) {
    if (panel.isHidden()) return;
    if (writeAccepted) writeAccepted();
    if (showValues) showValues();
    for (NumericEntry* entry : entriesIn(panel))
        if (entry->edited()) entry->setText(entry->lastValidText());
    // The boxes' change hooks ran on every text written: the record gets the exact values again.
    if (writeAccepted) writeAccepted();
}

}  // namespace tessmoor

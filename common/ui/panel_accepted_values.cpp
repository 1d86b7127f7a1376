#include "common/ui/panel_accepted_values.h"

#include "common/ui/numeric_entry.h"

#include <QLineEdit>
#include <QWidget>

namespace tessmoor {

std::vector<NumericEntry*> entriesIn(QWidget& panel) {
    // The entries are plain QObjects of the panel's window, found by their C++ type.
    std::vector<NumericEntry*> entries;
    for (QObject* object : panel.window()->findChildren<QObject*>()) {
        auto* entry = dynamic_cast<NumericEntry*>(object);
        if (entry && panel.isAncestorOf(&entry->box())) entries.push_back(entry);
    }
    return entries;
}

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

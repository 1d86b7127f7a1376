#pragma once
// The program's print dialog among its top-level windows, for tests that reach it through the
// program's Print item: the dialog has no meta-object of its own, so it is found by its C++ type.

#include "common/ui/print_dialog.h"

#include <QApplication>
#include <QWidget>

namespace tessmoor {

// The print dialog once made, or null; only a shown one when `shownOnly`.
inline PrintDialog* programPrintDialog(bool shownOnly) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = dynamic_cast<PrintDialog*>(widget); dialog && (!shownOnly || dialog->isVisible()))
            return dialog;
    }
    return nullptr;
}

}  // namespace tessmoor

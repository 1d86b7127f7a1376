/*
 * Shows the wait cursor from construction to destruction, using Qt's stacked override cursors.
 */
#include "common/ui/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace tessmoor {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace tessmoor

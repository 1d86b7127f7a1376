#pragma once
// The buttons a window's frame asks the window manager for, read from its window flags as Qt
// passes them on: a top-level window that names none of the title-bar hints gets the manager's
// full set.

#include <QStringList>
#include <QWidget>

namespace tessmoor::testing {

// Of "minimise", "maximise" and "close", in that order.
inline QStringList frameButtons(const QWidget& window) {
    const Qt::WindowFlags f = window.windowFlags();
    const Qt::WindowFlags titleHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    const bool managersOwn = !f.testFlag(Qt::CustomizeWindowHint) && !(f & titleHints);
    QStringList buttons;
    if (managersOwn || f.testFlag(Qt::WindowMinimizeButtonHint)) buttons << QStringLiteral("minimise");
    if (managersOwn || f.testFlag(Qt::WindowMaximizeButtonHint)) buttons << QStringLiteral("maximise");
    if (managersOwn || f.testFlag(Qt::WindowCloseButtonHint)) buttons << QStringLiteral("close");
    return buttons;
}

}  // namespace tessmoor::testing

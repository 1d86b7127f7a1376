#pragma once
// The check every program's window tests run over its windows and dialogs: each text that a
// label, check box, option button, push button, frame caption, menu bar or window caption
// shows has the room it needs, and each window fits an 800 x 600 screen with its frame.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

namespace tessmoor {

// The smallest screen the programs are made for.
inline constexpr QSize kSmallestScreen{800, 600};
// What a desktop's window frame adds around a window's own area (borders and title bar).
inline constexpr QSize kWindowFrame{8, 30};

// One line per fault found in `windows` and every widget in them that is not hidden, naming
// the window, the widget, its text, the room it needs and the room it has. Empty when all fit.
QStringList textFitProblems(const QList<QWidget*>& windows, QSize screen = kSmallestScreen);

}  // namespace tessmoor

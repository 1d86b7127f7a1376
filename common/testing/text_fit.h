#pragma once
// The check every program's window tests run over its windows and dialogs: each text that a
// label, check box, option button, push button or frame caption shows has its letters whole where
// Qt lays them out (text_ink.h: the letters, not the font's line, so the verdict is the screen's in
// any font), each item of a menu bar and each window caption has the room it needs, each text of
// a control with colours of its own reads against its ground (text_contrast.h), and each window,
// with its frame, fits an 800 x 600 screen and stands on it.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include "common/ui/window_kit.h"

class QWidget;

namespace tessmoor {

// The smallest screen the programs are made for.
inline constexpr QSize kSmallestScreen{800, 600};

// One line per fault found in `windows` and every widget in them that is not hidden, naming
// the window, the widget, its text, the room it needs and the room it has (or the contrast it
// stands at and the contrast it needs). Empty when all fit and read.
QStringList textFitProblems(const QList<QWidget*>& windows, QSize screen = kSmallestScreen);

}  // namespace tessmoor

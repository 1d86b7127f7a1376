#pragma once
// The application of a program's process (every program's main and every live timing tool makes
// it so). Qt chooses its platform as it always does (QT_QPA_PLATFORM, -platform, X or Wayland);
// when it can open none, as on a start without a display, the program says so in one line on
// stderr and ends with status 1, instead of Qt's lines and an abort that dumps core.

#include <QApplication>
#include <QString>

#include <memory>

namespace tessmoor {

// The process begun as every program's process begins (prepareProgramProcess), then its
// application, which holds every window at its least size (holdEveryWindowAtItsLeast) and keeps
// the state the window manager gave it through the program's hide and show
// (keepEveryWindowsStateThroughItsHide), and whose menu bars never run a command by a key that
// another item shares (giveMenuBarsTheirKeys). Returns only with the application made: without a
// display the process has ended.
// `argc` must outlive the application.
std::unique_ptr<QApplication> openProgramApplication(int& argc, char** argv);

// The line told when no platform could be opened, for the program of `programPath`, with the
// environment's QT_QPA_PLATFORM and DISPLAY (empty when unset): for the X platform, chosen by Qt
// or named (QT_QPA_PLATFORM=xcb), it names DISPLAY, unset or the display no server answers; for
// another platform named, that platform.
QString noDisplayLine(const QString& programPath, const QString& platform, const QString& display);

}  // namespace tessmoor

#pragma once
// The package's help: the compiled help file beside the programs, opened at a topic number
// with the desktop's viewer. Topic 100 tells how to use a program; each program has its own
// physics topic. Every window that has help items answers F1 as they do (answerHelpKey).

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tessmoor {

class AppContext;
class Dialogs;

inline constexpr char kHelpFileName[] = "Tessmoor.chm";

// Opens the help at `topic` through the program's context.
void showHelpTopic(AppContext& ctx, int topic);

// F1 pressed in `window`, or in a control of it that leaves the key, calls `open`; the key goes
// no further. Whatever the window's help items open, `open` opens as they do.
void answerHelpKey(QWidget& window, std::function<void()> open);

// Told once whether the viewer opened the file: false when none could be started or it ended
// reporting a failure. It may be told at once or later, from the event loop.
using HelpViewerReport = std::function<void(bool opened)>;

// Starts a viewer for the help file at `path`, at `topic` where the viewer can, and tells
// `report` how it went.
using HelpViewerLauncher = std::function<void(const QString& path, int topic, HelpViewerReport report)>;

// What the real context does for a topic: opens the help file in `folder` with `launch`. When
// the file is missing or the viewer cannot open it, an information message says so; nothing
// else happens. `dialogs` outlives the viewer's report.
void openHelpFile(const QString& folder, int topic, Dialogs& dialogs, const HelpViewerLauncher& launch);

// Runs `program` with `arguments`, without a shell and without holding the caller: `report`
// hears false when it cannot be started, crashes or exits with a status other than 0, and true
// when it exits with 0.
void startHelpViewer(const QString& program, const QStringList& arguments, HelpViewerReport report);

// The desktop's opener of files (xdg-open) with the help file. It exits with a failure when it
// finds no program for the file's type. Desktop viewers take no topic, so the file opens at its
// start page.
void launchHelpViewer(const QString& path, int topic, HelpViewerReport report);

// The texts of the two messages, for callers and tests that check them.
QString missingHelpFileText();
QString missingHelpViewerText();
QString helpMessageTitle();

}  // namespace tessmoor

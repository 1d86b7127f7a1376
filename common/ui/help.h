#pragma once
// The package's help: the compiled help file beside the programs, opened at a topic number
// with the desktop's viewer. Topic 100 tells how to use a program; each program has its own
// physics topic.

#include <QString>

#include <functional>

namespace tessmoor {

class AppContext;
class Dialogs;

inline constexpr char kHelpFileName[] = "Tessmoor.chm";

// Opens the help at `topic` through the program's context.
void showHelpTopic(AppContext& ctx, int topic);

// Starts a viewer for the help file at `path`, at `topic` where the viewer can; false when
// none could be started.
using HelpViewerLauncher = std::function<bool(const QString& path, int topic)>;

// What the real context does for a topic: opens the help file in `folder` with `launch`. When
// the file is missing or no viewer starts, an information message says so; nothing else
// happens.
void openHelpFile(const QString& folder, int topic, Dialogs& dialogs, const HelpViewerLauncher& launch);

// The desktop's viewer for the file's type, started without a shell. Desktop viewers take no
// topic, so the file opens at its start page.
bool launchHelpViewer(const QString& path, int topic);

// The texts of the two messages, for callers and tests that check them.
QString missingHelpFileText();
QString missingHelpViewerText();
QString helpMessageTitle();

}  // namespace tessmoor

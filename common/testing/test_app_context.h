#pragma once
// The context of window tests: the program's folder is a fresh temporary folder, into which a
// test copies the shipped files it needs, so tests never write into the build's bin folder or
// into each other's files. The current folder is the program's folder unless a test sets
// another (a subfolder of the temporary folder, say). Dialogs are scripted; help topics, beeps, event pumps and quit
// requests are recorded; the arguments and the locale's answer are what the test sets.

#include "common/testing/scripted_dialogs.h"
#include "common/ui/app_context.h"
#include "common/ui/help.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tessmoor {

class TestAppContext final : public AppContext {
public:
    TestAppContext();

    // Copies `fileNames` from `fromFolder` into the program's folder; a file that is missing
    // fails the test. Returns whether all were copied.
    bool copyFiles(const QStringList& fileNames, const QString& fromFolder);

    QString programFolder() const override;
    // The program's folder, unless a test starts the program from another folder.
    QString currentFolder() const override { return currentFolder_.isEmpty() ? programFolder() : currentFolder_; }
    void setCurrentFolder(const QString& folder) { currentFolder_ = folder; }
    QStringList arguments() const override { return arguments_; }
    void setArguments(const QStringList& arguments) { arguments_ = arguments; }

    Dialogs& dialogs() override { return dialogs_; }
    ScriptedDialogs& scripted() { return dialogs_; }

    // Records the topic; with a viewer set, also opens the help file of the program's folder
    // as the real context does, through that viewer.
    void showHelp(int topic) override;
    const std::vector<int>& helpTopics() const { return helpTopics_; }
    void setHelpViewer(HelpViewerLauncher viewer) { helpViewer_ = std::move(viewer); }

    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }

    // Counts the call and runs the hook a test set, which stands for the user acting while a
    // long computation lets events run.
    void processEvents() override;
    int processEventsCalls() const { return processEventsCalls_; }
    void setProcessEventsHook(std::function<void()> hook) { processEventsHook_ = std::move(hook); }

    void quit(int exitCode) override;
    bool quitRequested() const override { return exitCode_.has_value(); }
    std::optional<int> exitCode() const { return exitCode_; }

    bool decimalComma() const override { return decimalComma_; }
    void setDecimalComma(bool comma) { decimalComma_ = comma; }

    // The test machine's printing system counts as having no printer: a named file printer
    // (setUpPdfPrinter) takes figures, Qt's default printer does not. A test may say that a
    // printer is installed, which takes figures whatever the printer object holds.
    bool printerTakesFigures(const QPrinter& printer) const override;
    void setPrinterInstalled(bool installed) { printerInstalled_ = installed; }
    bool printerInstalled() const { return printerInstalled_; }

private:
    QTemporaryDir folder_;
    QString currentFolder_;
    QStringList arguments_;
    ScriptedDialogs dialogs_;
    std::vector<int> helpTopics_;
    HelpViewerLauncher helpViewer_;
    int beeps_ = 0;
    int processEventsCalls_ = 0;
    std::function<void()> processEventsHook_;
    std::optional<int> exitCode_;
    bool decimalComma_ = false;
    bool printerInstalled_ = false;
};

#ifdef TESSMOOR_BIN_DIR
// Copies shipped files from the build's bin folder (test executables know where it is).
inline bool copyShippedFiles(TestAppContext& ctx, const QStringList& fileNames) {
    return ctx.copyFiles(fileNames, QStringLiteral(TESSMOOR_BIN_DIR));
}
#endif

}  // namespace tessmoor

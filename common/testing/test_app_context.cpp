/*
 * Implements the context for window tests: its program folder is a QTemporaryDir made with the
 * object, which copyFiles fills. The overridden calls record what the program asks for: help
 * topics, event pumps and the first exit code.
 */
#include "common/testing/test_app_context.h"

#include "common/ui/printer_probe.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace tessmoor {

TestAppContext::TestAppContext() {
    // A folder that could not be made fails the test without stopping it.
    if (!folder_.isValid()) ADD_FAILURE() << "No temporary program folder: " << folder_.errorString().toStdString();
}

bool TestAppContext::copyFiles(const QStringList& fileNames, const QString& fromFolder) {
    bool allCopied = true;
    for (const QString& name : fileNames) {
        const QString source = QDir(fromFolder).filePath(name);
        const QString target = QDir(programFolder()).filePath(name);
        // QFile::copy does not overwrite an existing file, so removing the target first lets a
        // later call replace a copy made earlier.
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            ADD_FAILURE() << "Cannot copy " << source.toStdString() << " into the program's folder";
            allCopied = false;
            continue;
        }
        // Shipped files may be read-only in the build; the copies are the test's own.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return allCopied;
}

QString TestAppContext::programFolder() const { return folder_.path(); }

void TestAppContext::showHelp(int topic) {
    helpTopics_.push_back(topic);
    if (helpViewer_) openHelpFile(programFolder(), topic, dialogs_, helpViewer_);
}

void TestAppContext::processEvents() {
    ++processEventsCalls_;
    if (processEventsHook_) processEventsHook_();
}

bool TestAppContext::printerTakesFigures(const QPrinter& printer) const {
    // Either the test saying a printer is installed or a named file printer makes figures
    // printable.
    return printerInstalled_ || namedFilePrinter(printer);
}

void TestAppContext::quit(int exitCode) {
    // Only the first exit code is kept, so exitCode() reports the first quit request even if the
    // program asks again.
    if (!exitCode_) exitCode_ = exitCode;
}

}  // namespace tessmoor

/*
 * Joins file names to the program's or current folder; a name that is already absolute is kept as
 * it is. The real Qt context reads the decimal-comma answer once, when it is made, and installs
 * Qt's Russian texts. quit() only records the request when no event loop is running, and exec()
 * checks that record first.
 */
#include "common/ui/app_context.h"

#include "common/ui/help.h"
#include "common/ui/locale_probe.h"
#include "common/ui/printer_probe.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QThread>

namespace tessmoor {

QString AppContext::pathInProgramFolder(const QString& fileName) const {
    return QDir(programFolder()).filePath(fileName);
}

QString AppContext::pathInCurrentFolder(const QString& fileName) const {
    return QDir(currentFolder()).filePath(fileName);
}

bool AppContext::printerTakesFigures(const QPrinter& printer) const {
    return tessmoor::printerTakesFigures(printer);
}

bool installQtRussianTexts(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    return QCoreApplication::installTranslator(&translator);
}

// The locale is probed once, here, and decimalComma() returns the stored answer. If the
// translations fail to load, Qt's English texts stay.
QtAppContext::QtAppContext() : decimalComma_(probeDecimalComma()) { installQtRussianTexts(qtTexts_); }

QString QtAppContext::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtAppContext::currentFolder() const { return QDir::currentPath(); }

QStringList QtAppContext::arguments() const { return QCoreApplication::arguments().mid(1); }

Dialogs& QtAppContext::dialogs() { return dialogs_; }

void QtAppContext::showHelp(int topic) {
    openHelpFile(programFolder(), topic, dialogs_, launchHelpViewer);
}

void QtAppContext::beep() { QApplication::beep(); }

void QtAppContext::processEvents() { QCoreApplication::processEvents(); }

void QtAppContext::quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
    // Outside a running loop exit() would only make the next loop (a modal dialog's) return
    // at once; exec() sees the request instead.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exitCode);
}

bool QtAppContext::decimalComma() const { return decimalComma_; }

int QtAppContext::exec() {
    // A quit() made during start-up, before any loop runs, only set the flag. The recorded code is
    // returned here without entering the loop.
    if (quitRequested_) return exitCode_;
    return QApplication::exec();
}

}  // namespace tessmoor

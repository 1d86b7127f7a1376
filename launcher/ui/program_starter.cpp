/*
 * Starts the program detached through QProcess, passing no arguments and the given working folder.
 */
#include "launcher/ui/program_starter.h"

#include <QProcess>

namespace zentaro {

bool ProcessStarter::startDetached(const QString& absolutePath, const QString& workingFolder) {
    return QProcess::startDetached(absolutePath, {}, workingFolder);
}

}  // namespace zentaro

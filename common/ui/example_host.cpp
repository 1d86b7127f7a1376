/*
 * Builds the example manager's configuration from a set format, three file names and a behaviour,
 * and starts the example named by the first command-line argument, reporting true only when the
 * manager says it ran.
 */
#include "common/ui/example_host.h"

namespace tessmoor {

ExampleManagerConfig SetFilesConfig(const ExampleSetFormat& format, const SetFileNames& files,
                                    const ExampleManagerBehaviour& behaviour) {
    ExampleManagerConfig config(behaviour);
    config.format = format;
    config.basicFile = QString::fromLatin1(files.basic);
    config.extendedFile = QString::fromLatin1(files.extended);
    config.customFile = QString::fromLatin1(files.custom);
    return config;
}

bool StartExampleFromCommandLine(ExampleManager& manager, const QStringList& arguments) {
    if (arguments.isEmpty()) return false;
    return manager.startFromCommandLine(arguments.first()) == ExampleManager::CommandLineStart::ran;
}

}  // namespace tessmoor

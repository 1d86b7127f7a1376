#include "common/ui/example_host.h"

namespace tessmoor {

ExampleManagerConfig SetFilesConfig(const ExampleSetFormat& format, const char* basicFile, const char* extendedFile,
                                    const char* customFile, const ExampleManagerBehaviour& behaviour) {
    ExampleManagerConfig config(behaviour);
    config.format = format;
    config.basicFile = QString::fromLatin1(basicFile);
    config.extendedFile = QString::fromLatin1(extendedFile);
    config.customFile = QString::fromLatin1(customFile);
    return config;
}

bool StartExampleFromCommandLine(ExampleManager& manager, const QStringList& arguments) {
    if (arguments.isEmpty()) return false;
    return manager.startFromCommandLine(arguments.first()) == ExampleManager::CommandLineStart::ran;
}

}  // namespace tessmoor

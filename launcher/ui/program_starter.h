#pragma once
// Starts a program file as a process of its own: by its absolute path, with no arguments, no
// shell and no search of the PATH, in the folder given, without waiting for it.

#include <QString>

namespace zentaro {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the process could not be started.
    virtual bool startDetached(const QString& absolutePath, const QString& workingFolder) = 0;
};

class ProcessStarter final : public ProgramStarter {
public:
    bool startDetached(const QString& absolutePath, const QString& workingFolder) override;
};

}  // namespace zentaro

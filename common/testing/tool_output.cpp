/*
 * Runs a command-line program to its end under the patient wait bound, and returns its standard
 * output only when it exits normally with status 0.
 */
#include "common/testing/tool_output.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "common/testing/patient_wait_bound.h"

namespace tessmoor::testing {

std::optional<QByteArray> ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Starting and finishing are each bounded on their own, so a tool may take up to twice
    // kPatientWaitMs in all before it counts as hung.
    if (!process.waitForStarted(kPatientWaitMs)) return std::nullopt;
    if (!process.waitForFinished(kPatientWaitMs)) {
        // Killed and reaped here, so that no process outlives its QProcess.
        process.kill();
        process.waitForFinished(kPatientWaitMs);
        ADD_FAILURE() << program.toStdString() << " had not ended after " << kPatientWaitMs << " ms";
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}

}  // namespace tessmoor::testing

#pragma once
// A command-line tool the tests read their files back with (poppler's pdftotext, pdftoppm and
// pdfinfo), run to its end: the one wait on such a child, bounded by the patient bound, so a
// loaded machine's slow tool is waited for and a hung one fails the test with its reason.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessmoor::testing {

// What `program` run with `arguments` wrote on stdout once it ended with status 0; none when it
// could not be started, failed, or had not ended after kPatientWaitMs (it is then killed, and
// the test fails with that reason).
std::optional<QByteArray> ToolOutput(const QString& program, const QStringList& arguments);

}  // namespace tessmoor::testing

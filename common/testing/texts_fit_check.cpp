/*
 * Runs the pending events, then gathers the text-fit problems of the given windows into one gtest
 * result.
 */
#include "common/testing/texts_fit_check.h"

#include "common/testing/text_fit.h"

#include <QApplication>
#include <QStringList>

namespace tessmoor::testing {

::testing::AssertionResult textsFit(const QList<QWidget*>& windows, std::string_view what) {
    QApplication::processEvents();
    const QStringList problems = textFitProblems(windows);
    if (problems.isEmpty()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // An empty `what` leaves the message as the problems alone, one per line.
    if (!what.empty()) failure << what << "\n";
    return failure << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace tessmoor::testing

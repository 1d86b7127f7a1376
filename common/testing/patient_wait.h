#pragma once
// A test's wait for what a loaded machine may be slow to do: a started process to write its
// file, the event loop to present a drawing. Events run until the condition holds, so the wait
// ends as soon as it can; it fails only after a bound far beyond a busy machine's slowness, so
// a fault fails the test with its reason instead of hanging it until ctest's timeout, and no
// wait guesses how long the work takes.

#include <QTest>

#include "common/testing/patient_wait_bound.h"

namespace tessmoor::testing {

// Lets events run until `condition()` holds; false when it still does not after kPatientWaitMs.
template <class Condition>
bool waitPatientlyFor(Condition condition) {
    return QTest::qWaitFor(condition, kPatientWaitMs);
}

}  // namespace tessmoor::testing

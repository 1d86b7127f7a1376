#pragma once
// A test's wait for what a loaded machine may be slow to do: a started process to write its
// file, the event loop to present a drawing, a window to come on the screen or to the front.
// Events run until the condition holds, so the wait ends as soon as it can; it fails only after
// a bound far beyond a busy machine's slowness, so a fault fails the test with its reason
// instead of hanging it until ctest's timeout, and no wait guesses how long the work takes. A
// wait that fails says that its time ran out, and how long it waited, beside the test's own
// words.

#include <QTest>

#include <gtest/gtest.h>


#include "common/testing/patient_wait_bound.h"

namespace tessmoor::testing {

// The outcome of a wait: failed, it names what was waited for and the time that ran out.
inline ::testing::AssertionResult patientWaitOutcome(bool held, const char* waitedFor) {
    if (held) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the time ran out: " << waitedFor << " not after " << kPatientWaitMs / 1000
                                         << " s of waiting";
}

// Lets events run until `condition()` holds; fails when it still does not after kPatientWaitMs.
template <class Condition>
::testing::AssertionResult waitPatientlyFor(Condition condition) {
    return patientWaitOutcome(QTest::qWaitFor(condition, kPatientWaitMs), "the condition held");
}

// Lets events run until `window` (a widget's window or a QWindow) is shown on the screen; fails
// when it still is not after kPatientWaitMs.
template <class Window>
::testing::AssertionResult waitPatientlyForExposed(Window* window) {
    return patientWaitOutcome(QTest::qWaitForWindowExposed(window, kPatientWaitMs), "the window was on the screen");
}

// Lets events run until `window` is the active window, the one in front with the keyboard; fails
// when it still is not after kPatientWaitMs.
template <class Window>
::testing::AssertionResult waitPatientlyForActive(Window* window) {
    return patientWaitOutcome(QTest::qWaitForWindowActive(window, kPatientWaitMs), "the window was the active one");
}

}  // namespace tessmoor::testing

#pragma once
// A test's wait for what a loaded machine may be slow to do: a started process to write its
// file, the event loop to present a drawing, a window to come on the screen or to the front.
// Events run until the condition holds, so the wait ends as soon as it can; it fails only after
// a bound far beyond a busy machine's slowness, so a fault fails the test with its reason
// instead of hanging it until ctest's timeout, and no wait guesses how long the work takes.

#include <QTest>

#include "common/testing/patient_wait_bound.h"

namespace tessmoor::testing {

// Lets events run until `condition()` holds; false when it still does not after kPatientWaitMs.
template <class Condition>
bool waitPatientlyFor(Condition condition) {
    return QTest::qWaitFor(condition, kPatientWaitMs);
}

// Lets events run until `window` (a widget's window or a QWindow) is shown on the screen; false
// when it still is not after kPatientWaitMs.
template <class Window>
bool waitPatientlyForExposed(Window* window) {
    return QTest::qWaitForWindowExposed(window, kPatientWaitMs);
}

// Lets events run until `window` is the active window, the one in front with the keyboard; false
// when it still is not after kPatientWaitMs.
template <class Window>
bool waitPatientlyForActive(Window* window) {
    return QTest::qWaitForWindowActive(window, kPatientWaitMs);
}

}  // namespace tessmoor::testing

#pragma once
// A named child of a window for a test: found, or the test fails there and then.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace tessmoor {

// The child of `parent` named `name`, at any depth; a missing one fails the test and gives null,
// so that a caller's ASSERT on it (or a use of it) stops the test.
template <class T>
T* requireChild(QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (!found) ADD_FAILURE() << "no " << name.toStdString() << " in " << parent.objectName().toStdString();
    return found;
}

}  // namespace tessmoor

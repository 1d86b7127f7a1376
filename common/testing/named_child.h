#pragma once
// The control, action or window a test reaches by its object name. A missing one is a fault of
// the test's setting or of the window, never something to step past: it throws, and GoogleTest
// fails the test with the name and where it was looked for, instead of the test going on
// through a null pointer.
//
//   requireChild<QPushButton>(window, "Command_Go").click();

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace tessmoor::testing {

template <class T = QObject>
T& requireChild(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromUtf8(name));
    if (!child) {
        throw std::runtime_error("no " + std::string(name) + " in " +
                                 (parent.objectName().isEmpty() ? std::string(parent.metaObject()->className())
                                                                : parent.objectName().toStdString()));
    }
    return *child;
}

}  // namespace tessmoor::testing

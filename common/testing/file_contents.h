#pragma once
// The bytes of a file a test had written, empty when it cannot be read.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tessmoor::testing {

inline QByteArray FileContents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace tessmoor::testing

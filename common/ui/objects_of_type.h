#pragma once
// The objects of a C++ type among an object's children. The helper objects the windows hang on
// their widgets (a panel's draft, a box's entry, a panel's check of its values together, a
// window's watch of its exposure) are plain QObjects with no meta-object of their own, so Qt's
// findChildren<T*> cannot tell them apart: they are found by their C++ type.

#include <QObject>

#include <vector>

namespace tessmoor {

// `root`'s children of type T, in Qt's order (a child before its own children); with
// Qt::FindDirectChildrenOnly, its own children only.
template <class T>
std::vector<T*> objectsOfType(const QObject& root, Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    std::vector<T*> found;
    for (QObject* object : root.findChildren<QObject*>(options))
        if (auto* t = dynamic_cast<T*>(object)) found.push_back(t);
    return found;
}

// `root`'s first own child of type T (a widget's helper object, one to a widget); null when it has
// none.
template <class T>
T* childOfType(const QObject& root) {
    const std::vector<T*> found = objectsOfType<T>(root, Qt::FindDirectChildrenOnly);
    return found.empty() ? nullptr : found.front();
}

}  // namespace tessmoor

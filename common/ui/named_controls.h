#pragma once
// Controls that carry their name as their objectName, placed at a rectangle given in twips
// (1440 to the inch) on their parent: how the programs' forms lay out their labels, buttons
// and check boxes, and how their tests find them.

#include <QString>
#include <QWidget>

#include "common/core/pixels.h"
#include "common/ui/window_kit.h"

namespace tessmoor {

// Names `control` (no name when `name` is null or empty) and places it at `at`, in twips on its
// parent; returns it.
template <class Control>
Control* placeNamed(Control* control, const char* name, const TwipsRect& at,
                    const TwipsScale& scale = TwipsScale::ofScreen()) {
    return placeNamed(control, name, at.Left, at.Top, at.Width, at.Height, scale);
}

template <class Control>
Control* placeNamed(Control* control, const char* name, double left, double top, double width, double height,
                    const TwipsScale& scale = TwipsScale::ofScreen()) {
    if (name && *name) control->setObjectName(QString::fromUtf8(name));
    placeInTwips(*control, left, top, width, height, scale);
    return control;
}

// A control that shows a text (a label, a button, a check box), named `name`, on `parent` at `at`.
template <class Control>
Control* addNamedControl(QWidget& parent, const char* name, const QString& text, const TwipsRect& at,
                         const TwipsScale& scale = TwipsScale::ofScreen()) {
    return placeNamed(new Control(text, &parent), name, at, scale);
}

}  // namespace tessmoor

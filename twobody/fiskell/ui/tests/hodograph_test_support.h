#pragma once
// A started hodograph program on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/program_window_test.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/fiskell/ui/hodograph_program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace fiskell {

class HodographWindowTest : public tessmoor::testing::ProgramWindowTest<HodographProgram> {
protected:
    QLineEdit& box() { return *find<QLineEdit>("Text_Velocity"); }
    QScrollBar& bar() { return *find<QScrollBar>("Scroll_Velocity"); }
    QComboBox& combo() { return *find<QComboBox>("Combo1"); }
    // Types `text` into the speed box and leaves it for the Restart button.
    void typeSpeed(const QString& text) { typeAndLeave(window().speedEntry(), text); }
};

}  // namespace fiskell

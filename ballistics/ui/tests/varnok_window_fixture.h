#pragma once
// A started varnok on a test context, on a 1024 x 768 screen at 96 dpi.

#include "ballistics/ui/ballistic_window.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/started_program_fixture.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace ballistics {

class VarnokWindowTest : public tessmoor::testing::StartedProgramTest<VarnokProgram> {
protected:
    void start(bool decimalComma = false) {
        ctx_.setDecimalComma(decimalComma);
        startOnTheContext();
    }
    void SetUp() override { start(); }

    BallisticModel& model() { return program_->shared(); }
    BallisticShared& shared() { return model().shared; }
    QString restartCaption() { return find<QPushButton>("Command_Restart")->text(); }
    // Timer events until the window stops running; how many ran.
    int runToStop(int limit = 200000) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().Tick();
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace ballistics

#pragma once
// A started third-law program on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/started_program_fixture.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "thirdlaw/ui/period_law_program.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace thirdlaw {

class PeriodLawWindowTest : public tessmoor::testing::StartedProgramTest<PeriodLawProgram> {
protected:
    PeriodLawWindowState& state() { return window().state(); }
    QLineEdit& box() { return *find<QLineEdit>("Text_Velocity"); }
    // Runs timer events until the window stops; returns how many ran.
    int runToStop(int limit = 100000) {
        int ticks = 0;
        while (tessmoor::IsSet(state().RunningFlag) && ticks < limit) {
            window().timer().tick();
            ++ticks;
        }
        return ticks;
    }
};

template <class Case>
using PeriodLawCases = tessmoor::testing::EachCaseStartsTheProgram<PeriodLawWindowTest, Case>;

}  // namespace thirdlaw

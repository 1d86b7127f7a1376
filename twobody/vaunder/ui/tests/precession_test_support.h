#pragma once
// A started vaunder on a test context, on a 1024 x 768 screen at 96 dpi.

#include "common/testing/started_program_fixture.h"
#include "common/ui/picture_box.h"
#include "twobody/vaunder/ui/precession_program.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace vaunder {

class PrecessionWindowTest : public tessmoor::testing::StartedProgramTest<PrecessionProgram> {
protected:
    PrecessionRun& run() { return window().run(); }
    PrecessionShared& shared() { return program_->shared(); }
    QString boxText(const char* name) { return find<QLineEdit>(name)->text(); }
    bool panelShown() { return !find<QFrame>("Panel_Settings")->isHidden(); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) window().timer().tick();
    }
    // Types `text` into a box of the open panel, as the user's keys would leave it.
    void type(const char* box, const QString& text) { find<QLineEdit>(box)->setText(text); }
};

}  // namespace vaunder

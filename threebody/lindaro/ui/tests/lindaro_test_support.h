#pragma once
// The fixture of lindaro's panel, start-up and example tests: lindaro started with a test
// context and a recording views port; the helpers that act on the panel's controls by their
// object names are the shared panel fixture's.

#include <QApplication>

#include "common/testing/patient_wait.h"
#include "common/ui/example_manager.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/lindaro/ui/views/lindaro_views.h"
#include "threebody/ui/tests/run_record_fields.h"
#include "threebody/ui/tests/settings_panel_test_support.h"

namespace threebody::testing {

// lindaro's fields beside the run's record, written out as RunRecordFields writes the record.
inline QString LindaroRecordFields(const LindaroState& s) {
    return RecordLines()
        .add("TimeMarksFlag", s.TimeMarksFlag)
        .add("CurrentHelpContext", s.CurrentHelpContext)
        .add("SatelliteUnitsFlag", s.SatelliteUnitsFlag)
        .add("UnitsChoiceFlag", s.UnitsChoiceFlag)
        .text();
}

class StartedLindaro : public StartedProgram {
protected:
    // Runs the start-up, as lindaro's main does.
    void startLindaro() {
        start([](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
            return std::make_unique<LindaroProgram>(ctx, std::move(views));
        });
    }

    void SetUp() override { startLindaro(); }

    // The start-up with lindaro's own view windows.
    void startLindaroWithItsViews() {
        startWithViews(
            [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
                return std::make_unique<LindaroProgram>(ctx, std::move(views));
            },
            [](ViewsHost& host) { return std::make_unique<LindaroViews>(host, static_cast<LindaroSim&>(host.sim())); });
    }

    LindaroProgram& lindaro() { return static_cast<LindaroProgram&>(*program_); }
    LindaroState& own() { return lindaro().lindaroSim().lindaro(); }
    // lindaro's fields of the panel's draft.
    const LindaroState& enteredOwn() { return static_cast<const LindaroSim&>(panel().Draft()).lindaro(); }

    // The panel active with the focus in the control `name`, as when the user clicks it.
    void focus(const char* name) {
        panel().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel()));
        find<QWidget>(name).setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(find<QWidget>(name).hasFocus());
    }

    // The example manager window, once the program has made it.
    tessmoor::ExampleManager* manager() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = dynamic_cast<tessmoor::ExampleManager*>(w)) return found;
        }
        return nullptr;
    }
};

// The same, for tests that set the context up before they start the program.
class LindaroBeforeStart : public StartedLindaro {
protected:
    void SetUp() override {}
};

}  // namespace threebody::testing

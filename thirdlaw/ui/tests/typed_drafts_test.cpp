// What a teacher types into a box of sarnith is the box's own until its check takes it: with a
// value out of range typed and the box not left, the run's frames and a new start picture read
// the record as the checks last took it.

#include "common/testing/named_child.h"
#include "common/testing/panel_window_event_checks.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/tests/period_law_test_support.h"
#include "thirdlaw/ui/tests/run_records.h"

namespace thirdlaw {
namespace {

TEST_F(PeriodLawWindowTest, ATypedValueChangesNothingTheRunReadsUntilItsCheck) {
    window().show();
    const QString accepted = periodLawRecord(state(), program_->shared());
    tessmoor::typeAsTeacher(box(), QStringLiteral("50"));
    window().Go();
    for (int t = 0; t < 5; ++t) window().PeriodLawTick();
    window().ResetPeriodLaw();
    EXPECT_EQ(periodLawRecord(state(), program_->shared()).toStdString(), accepted.toStdString());
    EXPECT_EQ(box().text(), QStringLiteral("50"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(PeriodLawWindowTest, ATypedValueInAnOrbitSetPanelChangesNoOrbitUntilAdd) {
    find<QAction>("Mnu_ARsim")->trigger();
    auto& form = *static_cast<OrbitSetForm*>(program_->orbitSetWindow(OrbitSetKind::ARsim));
    tessmoor::testing::requireChild<QAction>(form, "Mnu_Change").trigger();
    const QString accepted = orbitSetRecord(form);
    for (const char* name : {"Text_Semiaxis", "Text_Eccs"}) {
        SCOPED_TRACE(name);
        auto& typedInto = tessmoor::testing::requireChild<QLineEdit>(form, name);
        const QString before = typedInto.text();
        tessmoor::typeAsTeacher(typedInto, QStringLiteral("50"));
        for (int t = 0; t < 5; ++t) form.tick();
        form.picture().repaint();
        EXPECT_EQ(orbitSetRecord(form).toStdString(), accepted.toStdString());
        EXPECT_EQ(typedInto.text(), QStringLiteral("50"));
        typedInto.setText(before);  // the next box typed into from the panel as it was
    }
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

}  // namespace
}  // namespace thirdlaw

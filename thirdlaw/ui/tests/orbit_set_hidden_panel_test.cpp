// A panel of an orbit-set window that the program hid with a value typed in it holds nothing for a
// later command: the window closed and opened again runs at its first Пуск, an example replaces
// the orbits, and the panel opened again shows the orbit it edits, with no warning about a box
// that is not on the screen.

#include "common/core/numbers.h"
#include "common/testing/named_child.h"
#include "common/testing/panel_window_event_checks.h"
#include "thirdlaw/ui/orbit_set_panel.h"
#include "thirdlaw/ui/orbit_set_window.h"
#include "thirdlaw/ui/tests/period_law_test_support.h"

#include <QApplication>
#include <QTest>

namespace thirdlaw {
namespace {

class HiddenOrbitSetPanel : public PeriodLawWindowTest {
protected:
    // The orbit-set window the main window's Орбиты item `item` opens.
    OrbitSetForm& openFromOrbitsMenu(const char* item, OrbitSetKind kind) {
        find<QAction>(item)->trigger();
        auto* form = static_cast<OrbitSetForm*>(program_->orbitSetWindow(kind));
        EXPECT_TRUE(form && form->isVisible());
        return *form;
    }
    template <class T = QWidget>
    static T& in(OrbitSetForm& form, const char* name) {
        return tessmoor::testing::requireChild<T>(form, name);
    }
    // A press and release of the real mouse button on `button`, as a teacher clicks.
    static void click(QPushButton& button) {
        QTest::mousePress(&button, Qt::LeftButton);
        QTest::mouseRelease(&button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The panel opened from Ввод > Изменить орбиты shows the orbit it edits, not what was typed,
    // and its Ok takes it without a word.
    void expectThePanelOpensOnItsOrbit(OrbitSetForm& form, const QString& typed) {
        in<QAction>(form, "Mnu_Change").trigger();
        ASSERT_TRUE(form.panel().isVisible());
        auto& box = in<QLineEdit>(form, "Text_Velocity");
        EXPECT_NE(box.text(), typed);
        const std::optional<double> shown = tessmoor::parseLocaleNumber(box.text().toStdString(), false);
        ASSERT_TRUE(shown) << box.text().toStdString();
        EXPECT_NEAR(*shown, form.panel().editedOrbit().Speed, 5e-4);
        click(in<QPushButton>(form, "Command_Ok"));
        EXPECT_TRUE(ctx_.scripted().calls().empty());
        EXPECT_FALSE(form.panel().isVisible());
    }
};

TEST_F(HiddenOrbitSetPanel, AWindowClosedWithATypedValueRunsAtItsFirstStartOnceOpenedAgain) {
    OrbitSetForm& form = openFromOrbitsMenu("Mnu_CPseq", OrbitSetKind::CPseq);
    in<QAction>(form, "Mnu_Change").trigger();
    tessmoor::typeAsTeacher(in<QLineEdit>(form, "Text_Velocity"), QStringLiteral("5"));
    in<QAction>(form, "Menu_CloseWindow").trigger();
    ASSERT_FALSE(form.isVisible());
    ASSERT_EQ(&openFromOrbitsMenu("Mnu_CPseq", OrbitSetKind::CPseq), &form) << "Закрыть only hid the window";
    ASSERT_FALSE(form.panel().isVisible());

    ctx_.scripted().clearCalls();
    click(in<QPushButton>(form, "Command_Go"));
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << ctx_.scripted().calls()[0].text.toStdString();
    EXPECT_TRUE(form.isRunning());
    click(in<QPushButton>(form, "Command_Go"));
    expectThePanelOpensOnItsOrbit(form, QStringLiteral("5"));
}

TEST_F(HiddenOrbitSetPanel, AnExampleChosenWithATypedValueIsAppliedWithoutAWarning) {
    OrbitSetForm& form = openFromOrbitsMenu("Mnu_CPsim", OrbitSetKind::CPsim);
    in<QAction>(form, "Mnu_Change").trigger();
    tessmoor::typeAsTeacher(in<QLineEdit>(form, "Text_Velocity"), QStringLiteral("5"));
    ctx_.scripted().clearCalls();
    in<QAction>(form, "Mnu_Multiple").trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << ctx_.scripted().calls()[0].text.toStdString();
    EXPECT_FALSE(form.panel().isVisible());
    EXPECT_EQ(form.run().List.Orbits.size(), ExampleOrbits(OrbitExample::MultiplePeriods).Orbits.size());
    click(in<QPushButton>(form, "Command_Go"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_TRUE(form.isRunning());
    click(in<QPushButton>(form, "Command_Go"));
    expectThePanelOpensOnItsOrbit(form, QStringLiteral("5"));
}

}  // namespace
}  // namespace thirdlaw

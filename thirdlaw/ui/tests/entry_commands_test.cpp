// What sarnith's windows show is what runs: the main window's box under Go and Restart, and the
// input panel of Form_ARsim under Add and Ok, through the shared check of boxes and commands.

#include "common/core/uniform_random.h"
#include "common/testing/entry_command_checks.h"
#include "common/ui/window_program.h"
#include "thirdlaw/model/period_law_inputs.h"
#include "thirdlaw/ui/tests/orbit_set_fixture.h"
#include "thirdlaw/ui/tests/period_law_test_support.h"
#include "thirdlaw/ui/tests/run_records.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace thirdlaw {
namespace {

class PeriodLawEntryCommands : public PeriodLawWindowTest,
                               public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        PeriodLawWindow& w = window();
        // The box edits the semi-major axis, as the window starts.
        const InputLimits& axis = LimitsOf(InputQuantity::semiMajorAxis);
        const QString message = QString::fromUtf8(axis.message.data(), static_cast<qsizetype>(axis.message.size()));
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        u.noHidePanel = "the box lies in the main window itself, beside its picture, and is never hidden";
        u.noCancelPanel = "the box lies in the main window itself, with no panel to cancel";
        // The axis is kept in 32 bits; at a bound it is that of the bar's end.
        u.boxes.push_back(tessmoor::rangeBox(QStringLiteral("Text_Velocity"), axis.minimum, axis.maximum, message,
                                             [&w] { return static_cast<double>(w.state().SemiMajorAxis); }, 2.5, 6,
                                             1e-3));
        for (const char* name : {"Command_Go", "Command_Restart", "Menu_StartPause", "Menu_Restart"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        u.prepare = [&w] {
            if (w.running()) w.Go();
        };
        tessmoor::addBarsOverBoxes(u, {{"Scroll_Velocity", "Text_Velocity"}});
        u.runState = [&w] { return QStringLiteral("running %1").arg(w.running()); };
        u.noCommandsElsewhere = "the orbit-set windows run orbits of their own panels, not this box's axis";
        u.noRefusedTogether = "the window has one box";
        u.noWrittenRefusals = "the box shows only the run's own orbit (a quantity chosen, the bar moved), one of the "
                              "bar's speeds, whose axis and period the box's limits are";
        u.record = [this, &w] { return periodLawRecord(w.state(), program_->shared()); };
        // The run started where it stands, as Go's click does after its commit, and a few frames.
        u.tick = [&w] {
            if (!w.running()) w.Go();
            for (int t = 0; t < 5; ++t) w.PeriodLawTick();
        };
        // A restored or resized window draws its start state again from the record, its star field
        // from the same seed each time: the picture differs only by the record.
        u.redraw = [this, &w] {
            program_->random() = tessmoor::UniformRandom();
            w.ResetPeriodLaw();
        };
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, PeriodLawEntryCommands, entryCommandWindow());

bool sameOrbit(const SetOrbit& a, const SetOrbit& b) {
    return a.SemiAxis == b.SemiAxis && a.Eccentricity == b.Eccentricity && a.Speed == b.Speed;
}

class OrbitSetEntryCommands : public ::testing::TestWithParam<tessmoor::EntryCommandCheck> {
protected:
    // The orbit the boxes make: the one Add put in the list, or, before Add, the panel's.
    const SetOrbit& orbitMade() {
        const OrbitList& list = h.window->orbitList();
        for (const SetOrbit& orbit : list.Orbits) {
            bool listedBefore = false;
            for (const SetOrbit& old : *before) listedBefore = listedBefore || sameOrbit(orbit, old);
            if (!listedBefore) return orbit;
        }
        return h.window->panel().editedOrbit();
    }
    tessmoor::EntryCommandWindow entryCommandWindow() {
        tessmoor::EntryCommandWindow u{.ctx = &h.ctx, .window = &h.window->panel(), .boxes = {}, .commands = {},
                                       .prepare = {}};
        u.boxes = {tessmoor::rangeBox(QStringLiteral("Text_Semiaxis"), 0.55, 8,
                                      QStringLiteral("Допустимые значения лежат в интервале от 0.55 до 8.0"),
                                      [this] { return orbitMade().SemiAxis; }, 2.5, 6),
                   tessmoor::rangeBox(QStringLiteral("Text_Eccs"), 0, 0.8,
                                      QStringLiteral("Допустимые значения лежат в интервале от 0.0 до 0.80"),
                                      [this] { return orbitMade().Eccentricity; }, 0.3, 0.5)};
        u.commands = {{.name = QStringLiteral("Command_Add")}, {.name = QStringLiteral("Command_Ok")}};
        // Добавить lengthens the set each time; Ok takes the same values alike.
        u.repeatableCommands = {QStringLiteral("Command_Ok")};
        // The eccentricity takes no minus and starts at 0; after its warning the focus goes where the
        // user sent it in this window.
        u.boxes[1].notApplicable = {{tessmoor::EntryCase::BelowRange, "the eccentricity takes no minus and starts at 0"}};
        u.boxes[1].takesFocusBack = false;
        tessmoor::addBarsOverBoxes(u, {{"Scroll_Semiaxis", "Text_Semiaxis"}, {"Scroll_Eccs", "Text_Eccs"}});
        u.runState = [this] { return QStringLiteral("orbits %1").arg(h.window->orbitList().Orbits.size()); };
        // The panel open on the semi-major axis; the orbits listed so far are not the new one.
        u.prepare = [this] {
            h.action("Mnu_major").trigger();
            *before = h.window->orbitList().Orbits;
        };
        u.noCommandsElsewhere = "the panel lies in its orbit-set window, whose orbits no other window runs";
        u.noRefusedTogether = "the panel's Ok takes any values its boxes take";
        u.noWrittenRefusals = "a quantity chosen puts the bar at its design value and the bar writes within the "
                              "box's range; the program converts no value into the box";
        u.noHidePanel = "the orbit reaches the list only through the panel's own Add: hidden (Закрыть, an example), "
                        "nothing runs it, and the window's Пуск and Рестарт take no draft of the panel";
        u.noCancelPanel = "the panel has no cancel: Add and Ok take its values, and the window's Закрыть hides it "
                          "with the window, dropping what was typed";
        u.record = [this] { return orbitSetRecord(*h.window); };
        // The window's timer: the panel's opening paused the run, and its Start would close the panel.
        u.tick = [this] {
            for (int t = 0; t < 5; ++t) h.window->tick();
        };
        return u;
    }

    OrbitSetHarness h{OrbitSetKind::ARsim};
    std::shared_ptr<std::vector<SetOrbit>> before = std::make_shared<std::vector<SetOrbit>>();
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form_ARsim, OrbitSetEntryCommands, entryCommandWindow());

// The orbits with a common point started one after another: the speed box of Изменить орбиты
// under Ok and under Автозапуск, which starts the run with the panel's orbit.
class SequentialOrbitSetEntryCommands : public ::testing::TestWithParam<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        OrbitSetPanel& panel = h.window->panel();
        tessmoor::EntryCommandWindow u{.ctx = &h.ctx, .window = &panel, .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes = {tessmoor::rangeBox(QStringLiteral("Text_Velocity"), 0.35, 1.35,
                                      QStringLiteral("Допустимые значения лежат в интервале от 0.35 до 1.35"),
                                      [&panel] { return panel.editedOrbit().Speed; }, 0.8, 1.1, 1e-6)};
        QAction& autostart = h.action("Mnu_Auto");
        u.commands = {{.name = QStringLiteral("Command_Ok")},
                      {.name = QStringLiteral("Mnu_Auto"), .invoke = [&autostart] { autostart.trigger(); }}};
        u.noBars = "the panel's bars are checked with Form_ARsim's";
        u.runState = [this, &autostart] {
            return QStringLiteral("running %1 orbits %2 autostart %3")
                .arg(h.window->isRunning())
                .arg(h.window->orbitList().Orbits.size())
                .arg(autostart.isChecked());
        };
        // The run stopped and Автозапуск off, the panel open on the orbits to change.
        u.prepare = [this, &autostart] {
            if (autostart.isChecked()) autostart.trigger();
            if (h.window->isRunning()) h.button("Command_Go").click();
            h.action("Mnu_Change").trigger();
        };
        u.noCommandsElsewhere = "the panel lies in its orbit-set window, whose orbits no other window runs";
        u.noRefusedTogether = "the panel's Ok takes any values its boxes take";
        // Автозапуск is left out: it is whether the run goes on by itself, which its item, a
        // declared command, turns on.
        u.record = [this] { return orbitSetValues(*h.window); };
        u.tick = [this] {
            for (int t = 0; t < 5; ++t) h.window->tick();
        };
        // The teacher's resize of the window restarts the run and closes the panel without its
        // checks; Автозапуск then starts the run with the orbits Ok took.
        u.hidePanel = [this] {
            h.window->resize(h.window->size() + QSize(40, 30));
            QApplication::processEvents();
        };
        u.noCancelPanel = "the panel has no cancel: Ok takes its values, and a window event closes it without them "
                          "(the route that hides it)";
        u.noWrittenRefusals = "a quantity chosen shows the orbit being entered, whose speed the bar holds within "
                              "the box's range, in that quantity; the program converts no value of its own making";
        return u;
    }

    OrbitSetHarness h{OrbitSetKind::CPseq};
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form_CPseq, SequentialOrbitSetEntryCommands, entryCommandWindow());

}  // namespace
}  // namespace thirdlaw

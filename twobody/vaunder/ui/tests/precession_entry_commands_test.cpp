// What vaunder's input panel shows is what runs: its three boxes under the shared check of boxes
// and commands, through Ok, Go, Restart and Масштаб > Пересчитать with the panel open.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/entry_command_checks.h"
#include "twobody/vaunder/model/precession_inputs.h"

#include <QAction>
#include <QTest>

#include <cmath>
#include <optional>

namespace vaunder {
namespace {

class PrecessionEntryCommands : public PrecessionWindowTest,
                                public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        PrecessionWindow& w = window();
        PrecessionShared& s = shared();
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        const auto box = [&u](const char* name, const InputRange& range, std::function<double()> model,
                              double inRange, double otherInRange) {
            const QString text = QString::fromUtf8(range.message.data(), static_cast<qsizetype>(range.message.size()));
            u.boxes.push_back(tessmoor::rangeBox(QString::fromUtf8(name), range.minimum, range.maximum, text,
                                                 std::move(model), inRange, otherInRange));
        };
        box("Text_Oblat", kOblatenessRange, [&s] { return s.Oblateness; }, 0.3, 0.1);
        box("Text_Distance", kDistanceRange, [&s] { return s.StartDistance; }, 10, 6);
        box("Text_Velocity", kSpeedRange, [&s] { return s.StartSpeed; }, 1.05, 0.95);
        u.commands = {{.name = QStringLiteral("Command_Ok")},
                      {.name = QStringLiteral("Command_Go")},
                      {.name = QStringLiteral("Command_Restart")},
                      {.name = QStringLiteral("Menu_StartPause")},
                      {.name = QStringLiteral("Menu_Restart")},
                      {.name = QStringLiteral("Mnu_Rescale")}};
        // Only the speed box takes the focus back after its warning.
        u.boxes[0].takesFocusBack = u.boxes[1].takesFocusBack = false;
        tessmoor::addBarsOverBoxes(
            u, {{"Scroll_Oblat", "Text_Oblat"}, {"Scroll_Distance", "Text_Distance"}, {"Scroll_Velocity", "Text_Velocity"}});
        u.runState = [&w] { return QStringLiteral("running %1").arg(w.running()); };
        // Ok (and Go, Restart and Пересчитать, which take the open panel as Ok does) then checks the three values together (a speed too low for the distance, an orbit
        // too large for the screen).
        u.commandsCheckFurther = true;
        // A speed below the distance's least or above its escape speed is set to the speed that
        // check gives; the other boxes keep what they took.
        u.furtherCheckGives = [&s](const tessmoor::EntryBox& box, double taken) {
            if (box.name != QStringLiteral("Text_Velocity")) return taken;
            const PanelCheck check = CheckPanel(s.Oblateness, s.StartDistance, taken);
            const bool corrected =
                check.verdict == PanelVerdict::aboveEscape || check.verdict == PanelVerdict::belowMinimum;
            // The corrected speed is written through the bar, to its step of 0.0001.
            return corrected ? std::round(check.correctedSpeed * 1e4) / 1e4 : taken;
        };
        // Each case starts from the defaults, the panel open.
        u.prepare = [&w] {
            w.OpenPanel();
            w.SetDefaultInputs();
        };
        // The print dialog's Start, whose figure starts the run afresh from the panel's values.
        u.commandsElsewhere = {tessmoor::printDialogStart(ctx_, w)};
        // A speed of 1.3 at the default distance 8 makes an orbit too large for the screen: each
        // box takes its value, Ok refuses them together.
        u.refusedTogether = tessmoor::RefusedTogether{
            .enter = [this] {
                QLineEdit& speed = *find<QLineEdit>("Text_Velocity");
                speed.setFocus(Qt::MouseFocusReason);
                speed.selectAll();
                QTest::keyClicks(&speed, QStringLiteral("1.3"));
                QTest::keyClick(&speed, Qt::Key_Tab);
                ASSERT_DOUBLE_EQ(shared().StartSpeed, 1.3);
            },
            .message = QString::fromUtf8(PanelMessage(PanelVerdict::orbitTooLarge).data(),
                                         static_cast<qsizetype>(PanelMessage(PanelVerdict::orbitTooLarge).size())),
            .commands = {QStringLiteral("Command_Print"), QStringLiteral("Command_Go")}};
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, PrecessionEntryCommands, entryCommandWindow());

}  // namespace
}  // namespace vaunder

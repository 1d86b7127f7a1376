// What vaunder's input panel shows is what runs: its three boxes under the shared check of boxes
// and commands, through Ok, Go, Restart and Масштаб > Пересчитать with the panel open.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/scripted_dialogs.h"
#include "twobody/vaunder/model/precession_inputs.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

namespace vaunder {
namespace {

// Every field of the run's record that the run and its pictures read, save what the run's time
// moves: b, r0, v0 and what the reset derives from them.
QString recordOf(const PrecessionWindow& w, const PrecessionShared& s) {
    const PrecessionRun& r = w.run();
    return tessmoor::namedValues({{"b", s.Oblateness},
                                  {"r0", s.StartDistance},
                                  {"v0", s.StartSpeed},
                                  {"r_min", s.MinDistance},
                                  {"r_max", s.MaxDistance},
                                  {"kappa", r.Kappa},
                                  {"v_circ", r.CircularSpeed},
                                  {"v_esc", r.EscapeSpeed},
                                  {"v_min", r.MinimumSpeed},
                                  {"r1", r.OtherApsis},
                                  {"a", r.SemiMajorAxis},
                                  {"v_top", r.TopSpeed},
                                  {"T", r.Period},
                                  {"N1", r.CallsPerDraw},
                                  {"n", r.SubstepsPerCall},
                                  {"h", r.step.h}});
}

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
        u.noBars = "the panel's bars write its draft, which the run takes only through Ok or a command that "
                   "checks the panel; the boxes' commands hold that";
        u.runState = [&w] { return QStringLiteral("running %1").arg(w.running()); };
        // Ok (and Go, Restart and Пересчитать, which take the open panel as Ok does) then checks the three values together (a speed too low for the distance, an orbit
        // too large for the screen).
        u.commandsCheckFurther = true;
        // Values the check refuses together never reach the run's record: it keeps what it held
        // as the case began (the box shows the corrected speed for the next Ok). The fall onto the
        // planet is a question, answered Ok: the values are taken.
        auto held = std::make_shared<PrecessionShared>();
        u.furtherCheckGives = [held](const tessmoor::EntryBox& box, double taken) {
            const bool speed = box.name == QStringLiteral("Text_Velocity");
            const bool distance = box.name == QStringLiteral("Text_Distance");
            // The other boxes hold the defaults the case began with.
            const PanelCheck check = CheckPanel(!speed && !distance ? taken : 0.5, distance ? taken : 8,
                                                speed ? taken : 0.55);
            if (check.verdict == PanelVerdict::accepted || check.verdict == PanelVerdict::fallsOnPlanet) return taken;
            return speed ? held->StartSpeed : distance ? held->StartDistance : held->Oblateness;
        };
        // Each case starts from the defaults, the panel open.
        u.prepare = [&w, &s, held] {
            w.OpenPanel();
            w.SetDefaultInputs();
            *held = s;
        };
        u.record = [&w, &s] { return recordOf(w, s); };
        u.tick = [this] { ticks(5); };
        // A resize of the window closes the panel without its checks and starts the run again.
        u.hidePanel = [&w] { w.resize(w.width() + 60, w.height() + 40); };
        u.noCancelPanel = "the panel has no cancel: Ok takes its values, Предуст. writes the defaults, and a "
                          "window event closes it without them (the route that hides it)";
        u.noWrittenRefusals = "the boxes' ranges are fixed, and the program writes them only with the record's "
                              "values, Предуст.'s defaults and the bars' values, all within them";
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
                ASSERT_DOUBLE_EQ(window().panelDraft().startSpeed, 1.3);
            },
            .message = QString::fromUtf8(PanelMessage(PanelVerdict::orbitTooLarge).data(),
                                         static_cast<qsizetype>(PanelMessage(PanelVerdict::orbitTooLarge).size())),
            .commands = {QStringLiteral("Command_Print"), QStringLiteral("Command_Go")}};
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, PrecessionEntryCommands, entryCommandWindow());

// The panel's three bars moved and moved back keep the draft's values, every digit.
class PrecessionBars : public PrecessionWindowTest, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        PrecessionWindow& w = window();
        using tessmoor::barOverItsBox;
        return {.ctx = &ctx_,
                .window = &w,
                .bars = {barOverItsBox("Oblat", "0.3123456"), barOverItsBox("Distance", "9.123456"),
                         barOverItsBox("Velocity", "0.812345")},
                .prepare = [&w] { w.OpenPanel(); },
                .values = [&w] {
                    const PrecessionWindow::PanelValues& d = w.panelDraft();
                    return tessmoor::namedValues(
                        {{"b", d.oblateness}, {"r0", d.startDistance}, {"v0", d.startSpeed}}, 17);
                },
                .noSwitches = "each box holds one quantity in one unit; no option changes what its bar stands for"};
    }
};

TESSMOOR_BAR_RETURN_CHECKS(Form1, PrecessionBars, bars());

// A value typed into a box of the open panel and not committed is the panel's draft: running
// ticks and a repaint leave every field of the run's record as the panel's Ok took it, the box
// keeps the typed text, and the panel's own read-outs follow it while the window's read-outs keep
// what runs.
class PrecessionTypedDraft : public PrecessionWindowTest {
protected:
    void SetUp() override {
        start();
        find<QAction>("Mnu_Input")->trigger();
        find<QPushButton>("Command_Ok")->click();
        window().Go();
        ticks(10);
        find<QAction>("Mnu_Input")->trigger();
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
};

TEST_F(PrecessionTypedDraft, TicksAndARepaintLeaveTheRecordAsOkTookIt) {
    struct Typed {
        const char* box;
        const char* text;
    };
    // Out of each box's range, then a speed each box takes alone that Ok refuses together, then
    // one Ok takes: none is committed.
    for (const Typed& t : {Typed{"Text_Oblat", "-3"}, Typed{"Text_Distance", "25"}, Typed{"Text_Distance", "1"},
                           Typed{"Text_Velocity", "2"}, Typed{"Text_Velocity", "1.3"}, Typed{"Text_Velocity", "0.6"}}) {
        SCOPED_TRACE(std::string(t.text) + " typed into " + t.box);
        const QString record = recordOf(window(), shared());
        const QString readOuts = label("Label_maxd") + " " + label("Label_mind") + " " + label("Label_velocity");
        QLineEdit& box = *find<QLineEdit>(t.box);
        tessmoor::typeAsTeacher(box, QString::fromUtf8(t.text));
        run().RunningFlag = tessmoor::kTrue;
        ticks(5);
        run().RunningFlag = tessmoor::kFalse;
        window().repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(recordOf(window(), shared()).toStdString(), record.toStdString());
        EXPECT_EQ(box.text().toStdString(), t.text);
        EXPECT_EQ((label("Label_maxd") + " " + label("Label_mind") + " " + label("Label_velocity")).toStdString(),
                  readOuts.toStdString());
        EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message with nothing committed";
        // The next case from the record's values, the panel open again.
        window().OpenPanel();
    }
}

// The panel's Максим. расстояние follows the speed typed, before any commit; the window's
// Макс. расст. keeps the run's.
TEST_F(PrecessionTypedDraft, ThePanelsFarthestDistanceFollowsTheTypedSpeed) {
    const QString panelBefore = label("Label_MaxDist");
    const QString runBefore = label("Label_maxd");
    // Faster than circular at r0 = 8 the start is the nearest point: the farthest lies beyond it.
    tessmoor::typeAsTeacher(*find<QLineEdit>("Text_Velocity"), QStringLiteral("1.2"));
    EXPECT_NE(label("Label_MaxDist"), panelBefore);
    EXPECT_EQ(label("Label_MinDist"), QStringLiteral("8.000"));
    EXPECT_EQ(label("Label_maxd"), runBefore);
    EXPECT_EQ(shared().StartSpeed, 0.55);
}

// A speed each box takes and the panel refuses together (an orbit too large at r0 = 8), left
// with Tab: Go stops at the panel's message, and the run's record never holds the speed.
TEST_F(PrecessionTypedDraft, ASpeedRefusedTogetherNeverReachesTheRecord) {
    QLineEdit& speed = *find<QLineEdit>("Text_Velocity");
    tessmoor::typeAsTeacher(speed, QStringLiteral("1.3"));
    QTest::keyClick(&speed, Qt::Key_Tab);
    const QString record = recordOf(window(), shared());
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Go"));
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text.toStdString(), PanelMessage(PanelVerdict::orbitTooLarge));
    EXPECT_EQ(recordOf(window(), shared()).toStdString(), record.toStdString());
    EXPECT_EQ(shared().StartSpeed, 0.55);
    EXPECT_FALSE(window().running());
}

}  // namespace
}  // namespace vaunder

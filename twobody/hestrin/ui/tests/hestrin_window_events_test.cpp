// A resize, a minimise and restore and a maximise close hestrin's panel without its checks: the
// run starts again with the values its Ok took, not with a value typed past a box's range and held
// to the bound unseen, under the shared check of window events.

#include "twobody/hestrin/ui/hestrin_program.h"
#include "twobody/hestrin/ui/binary_relative_window.h"

#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <memory>

namespace hestrin {
namespace {

class HestrinStarted : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<HestrinProgram>(ctx);
        program->Main(tessmoor::ScreenTwips{15360, 11520});
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
};

class HestrinWindowEvents : public HestrinStarted,
                            public ::testing::WithParamInterface<tessmoor::PanelWindowEventCheck> {
protected:
    // `events` resized, minimised and maximised: the main window, or the relative window, whose
    // resize starts the run afresh and lets it go (so only the values it starts with are held).
    tessmoor::PanelWindowEventWindow panelWindowEvents(QWidget& events, bool startsTheRun = false) {
        BinaryStarWindow& w = program->window();
        return {.ctx = &ctx,
                .window = &events,
                .panel = w.findChild<QGroupBox*>(QStringLiteral("Panel_Settings")),
                // The defaults taken by Ok (q 0.5, v 1.22, V 0.2), then the panel open again.
                .prepare =
                    [&w] {
                        w.ShowInput();
                        w.SetDefaultInputs();
                        w.AcceptInput();
                        w.ShowInput();
                    },
                .typed = {{"a mass ratio past its range", QStringLiteral("Text_Mass"), QStringLiteral("150")},
                          {"a speed past its range", QStringLiteral("Text_Velocity"), QStringLiteral("1.5")},
                          {"a speed under its range", QStringLiteral("Text_Velocity"), QStringLiteral("0.2")},
                          {"a centre's speed past its range", QStringLiteral("Text_Velcen"), QStringLiteral("3")}},
                .runState = [&w, startsTheRun] {
                    const BinaryStarRun& r = w.run();
                    const std::initializer_list<std::pair<const char*, double>> values = {
                        {"period", r.Period}, {"share", r.Share1}, {"drift_x", r.DriftVX}, {"drift_y", r.DriftVY}};
                    if (startsTheRun) return tessmoor::namedValues(values);
                    return tessmoor::namedValues({{"running", w.running()}, {"t", r.Elapsed}, {"x", r.rel.x},
                                                  {"y", r.rel.y}, {"vx", r.rel.vx}, {"vy", r.rel.vy}}) +
                           QLatin1Char(' ') + tessmoor::namedValues(values);
                }};
    }
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form1, HestrinWindowEvents, panelWindowEvents(program->window()));

// The relative window shown beside the main window, in the frame of star m.
class RelativeWindowEvents : public HestrinWindowEvents {
protected:
    void SetUp() override {
        HestrinWindowEvents::SetUp();
        program->window().ShowRelativeFrame(true);
    }
};

TESSMOOR_PANEL_WINDOW_EVENT_CHECKS(Form_Rel, RelativeWindowEvents,
                                   panelWindowEvents(program->window().relativeWindow(), true));

// Turned to from the relative window, the main window closes its panel without its values: the
// mass ratio typed past its range is dropped, and Restart runs the ratio Ok took, with no message.
TEST_F(HestrinStarted, TurningBackFromTheRelativeWindowDropsTheTypedValues) {
    BinaryStarWindow& w = program->window();
    w.ShowInput();
    auto* mass = w.findChild<QLineEdit*>(QStringLiteral("Text_Mass"));
    tessmoor::typeAsTeacher(*mass, QStringLiteral("150"));
    w.relativeWindow().show();
    w.relativeWindow().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&w.relativeWindow()));
    w.activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&w));
    ASSERT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("Panel_Settings"))->isHidden());
    EXPECT_EQ(mass->text().toStdString(), "0.5");
    tessmoor::clickAsTeacher(ctx.scripted(), *w.findChild<QPushButton*>(QStringLiteral("Command_Restart")));
    EXPECT_DOUBLE_EQ(w.shared().MassRatio, 0.5);
    EXPECT_DOUBLE_EQ(w.run().Share1, 1 / 1.5);
}

}  // namespace
}  // namespace hestrin

// What hestrin's input panel shows is what runs: its boxes under the shared check of boxes and
// commands, through Ok, Go, Restart and every menu item that restarts the run, with the panel open.

#include "twobody/hestrin/ui/hestrin_program.h"
#include "twobody/hestrin/ui/binary_relative_window.h"

#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/scripted_dialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace hestrin {
namespace {

// Every field of the run's record that the run and its pictures read, save what the run's time
// moves: q, v, V, the angle and what the reset derives from them.
QString recordOf(BinaryStarWindow& w) {
    const BinaryStarShared& s = w.shared();
    const BinaryStarRun& r = w.run();
    return tessmoor::namedValues({{"q", s.MassRatio},
                                  {"v", s.RelativeSpeed},
                                  {"V", s.CentreSpeed},
                                  {"drift", s.DriftSpeed},
                                  {"a", s.SemiMajorAxis},
                                  {"b", s.SemiMinorAxis},
                                  {"e", s.Eccentricity},
                                  {"angle", r.AngleDeg},
                                  {"angle_rad", r.AngleRad},
                                  {"share1", r.Share1},
                                  {"share2", r.Share2},
                                  {"drift_x", r.DriftVX},
                                  {"drift_y", r.DriftVY},
                                  {"T", r.Period},
                                  {"v2", r.SpeedSquared},
                                  {"centre_frame", tessmoor::IsSet(r.CentreFrameFlag)},
                                  {"steps", static_cast<double>(r.StepLimit)},
                                  {"K", r.StepsPerDraw},
                                  {"marks", r.MarksPerPeriod},
                                  {"steps_per_mark", r.StepsPerMark}});
}

// Runs the run `count` ticks where it stands, as its timer does while it goes.
void runTicks(BinaryStarWindow& w, int count) {
    const tessmoor::Flag was = w.run().Running;
    w.run().Running = tessmoor::kTrue;
    for (int i = 0; i < count; ++i) w.Tick();
    w.run().Running = was;
}

// hestrin started on a 1024 x 768 screen.
class HestrinOnItsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::make_unique<HestrinProgram>(ctx);
        program->Main(tessmoor::ScreenTwips{15360, 11520});
    }

    tessmoor::TestAppContext ctx;
    std::unique_ptr<HestrinProgram> program;
};

class HestrinEntryCommands : public HestrinOnItsScreen,
                             public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        BinaryStarWindow& w = program->window();
        const BinaryStarShared& s = w.shared();
        tessmoor::EntryCommandWindow u{.ctx = &ctx, .window = &w, .boxes = {}, .commands = {}, .prepare = {}};
        const auto box = [&u](const char* name, double minimum, double maximum, const char* message,
                              std::function<double()> model, double inRange, double otherInRange) {
            u.boxes.push_back(tessmoor::rangeBox(QString::fromUtf8(name), minimum, maximum, QString::fromUtf8(message),
                                                 std::move(model), inRange, otherInRange));
        };
        box("Text_Mass", 0, kMaxMassRatio, "Допустимые значения лежат в интервале от 0 до 100",
            [&s] { return s.MassRatio; }, 2, 0.7);
        box("Text_Velocity", kMinRelativeSpeed, kMaxRelativeSpeed, "Допустимые значения лежат в интервале от 0.4 до 1.3",
            [&s] { return s.RelativeSpeed; }, 1.1, 0.8);
        box("Text_Velcen", 0, kMaxCentreSpeed, "Допустимые значения лежат в интервале от 0 до 2.0",
            [&s] { return s.CentreSpeed; }, 0.5, 1.5);
        u.commands = {{.name = QStringLiteral("Command_Ok")},
                      {.name = QStringLiteral("Command_Go")},
                      {.name = QStringLiteral("Command_Restart")},
                      {.name = QStringLiteral("Menu_StartPause")},
                      {.name = QStringLiteral("Menu_Restart")}};
        for (const char* name : {"Mnu_Center", "Mnu_Center2", "Mnu_Frame1", "Mnu_Frame2", "Mnu_Marks", "Mnu_Dark",
                                 "Mnu_Stars", "Mnu_Theor", "Mnu_Head"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        u.boxes[0].notApplicable = {{tessmoor::EntryCase::BelowRange, "the mass ratio takes no minus and starts at 0"}};
        u.boxes[2].notApplicable = {{tessmoor::EntryCase::BelowRange, "the centre's speed takes no minus and starts at 0"}};
        // The centre's speed lets the focus go where the click sent it after its warning.
        u.boxes[2].takesFocusBack = false;
        u.noBars = "the panel's bars write its draft, which the run takes only through Ok or a command from "
                   "outside the panel; the boxes' commands hold that";
        u.record = [&w] { return recordOf(w); };
        u.tick = [&w] { runTicks(w, 5); };
        // A resize of the window closes the panel without its values and starts the run again.
        // The window is dragged out and back: the steps per drawing follow the picture's size.
        u.hidePanel = [&w] {
            const QSize size = w.size();
            w.resize(size + QSize(60, 40));
            w.resize(size);
        };
        u.noCancelPanel = "the panel has no cancel: Ok takes its values, Предуст. writes the defaults, and a "
                          "window event closes it without them (the route that hides it)";
        u.runState = [&w] { return QStringLiteral("running %1").arg(w.running()); };
        u.prepare = [&w] { w.ShowInput(); };
        u.noCommandsElsewhere = "the window turned to from another closes its panel without its values, so no "
                                "box stays typed in under another window's command (the relative window holds "
                                "only its close item)";
        u.noRefusedTogether = "the panel's Ok takes any values its boxes take";
        u.noWrittenRefusals = "the boxes' ranges are fixed, and the program writes them only with the record's "
                              "values, Предуст.'s defaults and the bars' values; the frame options rewrite no box";
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, HestrinEntryCommands, entryCommandWindow());

// The panel's four bars moved and moved back keep the draft's values, every digit.
class HestrinBars : public HestrinOnItsScreen, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        BinaryStarWindow& w = program->window();
        using tessmoor::barOverItsBox;
        return {.ctx = &ctx,
                .window = &w,
                .bars = {barOverItsBox("Mass", "4.12345"), barOverItsBox("Velocity", "0.812345"),
                         barOverItsBox("Velcen", "0.812345"), barOverItsBox("Angle", "35.12345")},
                .prepare = [&w] { w.ShowInput(); },
                .values = [&w] {
                    const BinaryStarWindow::PanelValues& d = w.panelDraft();
                    return tessmoor::namedValues({{"q", d.massRatio},
                                                  {"v", d.relativeSpeed},
                                                  {"V", d.centreSpeed},
                                                  {"angle", d.angleDeg}},
                                                 17);
                },
                .noSwitches = "each box holds one quantity in one unit: the frame chosen (centre of mass or "
                              "arbitrary) moves the drift of the run, not what a box stands for"};
    }
};

TESSMOOR_BAR_RETURN_CHECKS(Form1, HestrinBars, bars());

TEST(HestrinPrintMenu, StopsAtTheWarningOfTheBoxBeingEdited) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    program.window().ShowInput();
    tessmoor::expectPrintStopsAtTheBoxsWarning(ctx, program.window(), QStringLiteral("Text_Mass"),
                                               QStringLiteral("150"),
                                               QStringLiteral("Допустимые значения лежат в интервале от 0 до 100"));
}

// A value typed into a box of the open panel and not committed is the panel's draft: running
// ticks and a repaint of both windows leave every field of the run's record as Ok took it, and the
// box keeps the typed text.
TEST(HestrinTypedDraft, TicksAndARepaintLeaveTheRecordAsOkTookIt) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    BinaryStarWindow& w = program.window();
    w.ShowRelativeFrame(true);
    struct Typed {
        const char* box;
        const char* text;
    };
    // Out of each box's range, then values each box takes: none is committed.
    for (const Typed& t : {Typed{"Text_Mass", "150"}, Typed{"Text_Velocity", "1.5"}, Typed{"Text_Velocity", "0.2"},
                           Typed{"Text_Velcen", "3"}, Typed{"Text_Mass", "2"}, Typed{"Text_Angle", "95"}}) {
        SCOPED_TRACE(std::string(t.text) + " typed into " + t.box);
        w.ShowInput();
        const QString record = recordOf(w);
        auto* box = w.findChild<QLineEdit*>(QString::fromUtf8(t.box));
        ASSERT_NE(box, nullptr);
        tessmoor::typeAsTeacher(*box, QString::fromUtf8(t.text));
        runTicks(w, 5);
        w.repaint();
        w.relativeWindow().repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(recordOf(w).toStdString(), record.toStdString());
        EXPECT_EQ(box->text().toStdString(), t.text);
        EXPECT_TRUE(ctx.scripted().calls().empty()) << "a message with nothing committed";
    }
}

// A value that ends where it began changes nothing: a value with more digits than its box shows,
// taken by Ok; then Ввод, a key typed at the end of the box and erased, and Ok again: the record
// keeps every digit it took, not the box's rounding.
TEST(HestrinKeyTypedAndErased, OkKeepsEveryDigitTheRecordTook) {
    tessmoor::TestAppContext ctx;
    HestrinProgram program(ctx);
    program.Main(tessmoor::ScreenTwips{15360, 11520});
    BinaryStarWindow& w = program.window();
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("Command_Ok"));
    ASSERT_NE(ok, nullptr);
    struct Typed {
        const char* box;
        const char* text;
    };
    for (const Typed& t : {Typed{"Text_Mass", "0.12345678"}, Typed{"Text_Velocity", "1.123456789"},
                           Typed{"Text_Velcen", "0.12345678"}, Typed{"Text_Angle", "-30.123456"}}) {
        SCOPED_TRACE(std::string(t.text) + " in " + t.box);
        w.ShowInput();
        auto* box = w.findChild<QLineEdit*>(QString::fromUtf8(t.box));
        ASSERT_NE(box, nullptr);
        tessmoor::typeAsTeacher(*box, QString::fromUtf8(t.text));
        tessmoor::clickAsTeacher(ctx.scripted(), *ok);
        const QString record = recordOf(w);
        w.ShowInput();
        const QString shown = box->text();
        ASSERT_NE(shown.toStdString(), t.text) << "the box shows every digit: nothing to keep";
        tessmoor::clickAsTeacher(ctx.scripted(), *box, QPoint(box->width() - 2, box->height() / 2));
        QTest::keyClick(box, Qt::Key_5);
        QTest::keyClick(box, Qt::Key_Backspace);
        ASSERT_EQ(box->text(), shown);
        tessmoor::clickAsTeacher(ctx.scripted(), *ok);
        EXPECT_EQ(recordOf(w).toStdString(), record.toStdString());
        EXPECT_TRUE(ctx.scripted().calls().empty());
    }
}

}  // namespace
}  // namespace hestrin

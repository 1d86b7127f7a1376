// The shared table of run-window checks over varnok's main window.

#include "ballistics/ui/tests/varnok_window_fixture.h"

#include <QApplication>

#include "ballistics/ui/launch_panel_texts.h"
#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/window_behaviour_checks.h"

namespace ballistics {
namespace {

const tessmoor::WindowItems kForm1Items{
    .helpItems = {QStringLiteral("Mnu_Physics"), QStringLiteral("Mnu_How")},
    .optionItems = {QStringLiteral("Mnu_Marks"), QStringLiteral("Mnu_Stars"), QStringLiteral("Mnu_Traces"),
                    QStringLiteral("Mnu_Dark"), QStringLiteral("Mnu_Head"), QStringLiteral("Mnu_Sounds")},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = true};

class VarnokBehaviours : public VarnokWindowTest, public ::testing::WithParamInterface<tessmoor::BehaviourCheck> {
protected:
    tessmoor::WindowUnderTest underTest() {
        return tessmoor::runWindowUnderTest(ctx_, window(), kForm1Items, {&window().picture()},
                                            [this] { return window().running(); },
                                            [this] { return window().options().TraceWidth; });
    }
};

TESSMOOR_BEHAVIOUR_CHECKS(Form1, VarnokBehaviours, kForm1Items, underTest());

// The launch panel's boxes with the commands that take their values: Ok, Добавить, Start and
// Restart (which close the panel and run), and the launch mode's item, which prepares the
// launches anew.
class VarnokPanelOpen : public VarnokWindowTest {
protected:
    void stoppedWithThePanelOpen() {
        if (window().running()) window().Go();
        if (!window().panel().isVisible()) window().ShowInputPanel();
    }
};

class VarnokEntryCommands : public VarnokPanelOpen, public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        const auto box = [](const char* name, double minimum, double maximum, const PanelMessage& message,
                            double& value, double inRange, double otherInRange) {
            return tessmoor::rangeBox(QString::fromUtf8(name), minimum, maximum, QString::fromUtf8(message.text),
                                      [&value] { return value; }, inRange, otherInRange);
        };
        EnteredLaunchRecord& e = shared().EnteredLaunch;
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &window(), .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes = {box("Text_Lattitude", -180, 180, kPlaceRange, e.PlaceDegrees, 30, -45),
                   box("Text_Height", 0, 20, kHeightRangeNatural, e.Height, 0.5, 1.5),
                   box("Text_Velocity", 0, 2, kSpeedRangeNatural, e.Speed, 0.9, 1.1),
                   box("Text_Angle", -180, 180, kDirectionRange, e.DirectionDegrees, 30, -45),
                   box("Text_Resistance", 0, 10, kDragRange, e.DragCoefficient, 0.5, 2),
                   box("Text_Atmosphere", 0, 1, kAtmosphereRangeNatural, shared().AtmosphereHeight, 0.05, 0.1)};
        u.boxes[0].turn = u.boxes[3].turn = 360;
        for (const int i : {1, 2, 4, 5})
            u.boxes[static_cast<std::size_t>(i)].notApplicable = {
                {tessmoor::EntryCase::BelowRange, "the box takes no minus and its range starts at 0"}};
        for (const char* name : {"Command_Ok", "Command_Add", "Command_Go", "Command_Restart", "Mnu_Simultaneous",
                                 "Menu_StartPause", "Menu_Restart"})
            u.commands.push_back({.name = QString::fromUtf8(name)});
        // A bar writes its box, the panel's draft, which the next command takes as the box shows it.
        const LaunchPanelDraft& draft = window().panel().draft();
        const auto bar = [](const char* name, const char* boxName, const double& value) {
            return tessmoor::EntryBar{.name = QString::fromUtf8(name), .box = QString::fromUtf8(boxName),
                                      .model = [&value] { return value; }};
        };
        u.bars = {bar("Scroll_Lattitude", "Text_Lattitude", draft.launch.PlaceDegrees),
                  bar("Scroll_Height", "Text_Height", draft.launch.Height),
                  bar("Scroll_Velocity", "Text_Velocity", draft.launch.Speed),
                  bar("Scroll_Angle", "Text_Angle", draft.launch.DirectionDegrees),
                  bar("Scroll_Resistance", "Text_Resistance", draft.launch.DragCoefficient),
                  bar("Scroll_Atmosphere", "Text_Atmosphere", draft.atmosphereHeight)};
        u.runState = [this] {
            return QStringLiteral("running %1 launches %2 current %3")
                .arg(window().running())
                .arg(shared().LaunchCount())
                .arg(shared().CurrentLaunch);
        };
        u.prepare = [this] { stoppedWithThePanelOpen(); };
        // The magnifier's items only rescale and close it; the print dialog's Start prepares the
        // launches anew.
        u.commandsElsewhere = {tessmoor::printDialogStart(ctx_, window())};
        u.noRefusedTogether = "the panel's Ok refuses only a full list, which no box's value makes";
        u.noWrittenRefusals = "a units change and a new height write the boxes with the same values in other "
                              "units, and the boxes check the value, not its units; Предуст. writes the defaults";
        u.record = [this] { return record(); };
        u.tick = [this] { tickAFlight(); };
        // With the panel open nothing draws the scene again but an uncovered window's repaint: the
        // window's own redraws (a resize, a restore, a command) close the panel first, and the
        // scene's star field is new at every drawing.
        // The teacher's resize of the window closes the panel through Restart, without its checks;
        // Start then flies what the panel's commands took.
        u.hidePanel = [this] {
            window().resize(window().size() + QSize(40, 30));
            QApplication::processEvents();
        };
        u.noCancelPanel = "the panel has no cancel: Ok and Добавить take its values, and a window event closes it "
                          "without them (the route that hides it)";
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, VarnokEntryCommands, entryCommandWindow());

// The launch panel's six bars moved and moved back keep the draft's values, every digit: a speed,
// a direction and a drag stay as typed while their boxes show fewer digits.
class VarnokBars : public VarnokPanelOpen, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        using tessmoor::barOverItsBox;
        return {.ctx = &ctx_,
                .window = &window(),
                .bars = {barOverItsBox("Lattitude", "35.12345"), barOverItsBox("Height", "0.5123456"),
                         barOverItsBox("Velocity", "0.8123456"), barOverItsBox("Angle", "35.12345"),
                         barOverItsBox("Resistance", "2.123456"), barOverItsBox("Atmosphere", "0.0512345")},
                .prepare = [this] { stoppedWithThePanelOpen(); },
                .values = [this] {
                    const LaunchPanelDraft& d = window().panel().draft();
                    return tessmoor::namedValues({{"place", d.launch.PlaceDegrees},
                                                  {"h", d.launch.Height},
                                                  {"v", d.launch.Speed},
                                                  {"direction", d.launch.DirectionDegrees},
                                                  {"k", d.launch.DragCoefficient},
                                                  {"h_atm", d.atmosphereHeight},
                                                  {"a", d.launch.SemiMajorAxis}},
                                                 17);
                },
                // The height, the speed and the atmosphere shown in km and km/s after the natural units.
                .switches = {tessmoor::optionSwitch(ctx_, window(), "the units: natural, then km and km/s",
                                                    "Option_Natural", "Option_SI")}};
    }
};

TESSMOOR_BAR_RETURN_CHECKS(Form1, VarnokBars, bars());

}  // namespace
}  // namespace ballistics

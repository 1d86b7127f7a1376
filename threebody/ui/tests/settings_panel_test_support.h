#pragma once
// The fixture of the panel and start-up tests: a program on the three-body model started with a
// test context and a recording views port, and helpers that act on the panel's controls by their
// object names.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/core/example_set.h"
#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/patient_wait.h"
#include "common/testing/test_app_context.h"
#include "threebody/ui/program.h"
#include "threebody/ui/settings_panel.h"
#include "threebody/ui/tests/recording_views_port.h"
#include "threebody/ui/tests/run_record_fields.h"
#include "threebody/ui/views/three_body_views.h"
#include "threebody/ui/views/view_window.h"

namespace threebody::testing {

class StartedProgram : public ::testing::Test {
protected:
    StartedProgram() = default;

    // Makes a program on the three-body model with the given views factory.
    using ProgramFactory =
        std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext&, ThreeBodyProgram::ViewsFactory)>;

    // Runs the start-up of the program `make` builds, as its main does, with a recording views
    // port.
    void start(const ProgramFactory& make) {
        ThreeBodyProgram::ViewsFactory views = [this](ViewsHost&) {
            auto port = std::make_unique<RecordingViewsPort>();
            views_ = port.get();
            return port;
        };
        program_ = make(ctx_, std::move(views));
        program_->Main();
    }

    // Runs the start-up with the program's real view windows, which `makeViews` makes.
    using RealViewsFactory = std::function<std::unique_ptr<ThreeBodyViews>(ViewsHost&)>;
    void startWithViews(const ProgramFactory& make, RealViewsFactory makeViews) {
        ThreeBodyProgram::ViewsFactory views = [this, makeViews = std::move(makeViews)](ViewsHost& host) {
            std::unique_ptr<ThreeBodyViews> made = makeViews(host);
            realViews_ = made.get();
            return made;
        };
        program_ = make(ctx_, std::move(views));
        program_->Main();
    }

    // The view window the teacher works in: the heavy star's, shown, stopped, with the panel
    // shown over it.
    ViewWindow& heavyStarViewWithThePanel() {
        ViewWindow* shown = realViews_->shownWindow();
        if (!shown) {
            realViews_->ShowMainWindow(view::Helio, true);
        } else if (shown->objectName() != realViews_->window(view::Helio).objectName()) {
            realViews_->SwitchView(*shown, view::Helio);
        }
        ViewWindow& helio = realViews_->window(view::Helio);
        if (helio.running()) helio.ToggleRun();
        if (!panel().isVisible()) panel().ShowPanel();
        return helio;
    }

    // The commands of the view windows that run or restart with the panel's values, for the
    // box-and-command check of the panel: the tool row's, the scale's, the step's, a dark sky, a
    // two-frame view; `marksItem` the time-marks item that restarts, when the program has one.
    // With them the run's record, which `ownRecord` adds the program's own fields to, a few ticks
    // of the shown view and a redraw of the panel's preview and every shown window.
    void addViewWindowCommands(tessmoor::EntryCommandWindow& u, const char* marksItem,
                               std::function<QString()> ownRecord = {}) {
        std::vector<const char*> names{"Command_Go", "Command_Restart", "Mnu_Out",      "Mnu_In",
                                       "Mnu_Rescale", "Mnu_InScale",    "Mnu_Decrease", "Mnu_Dark",
                                       "Mnu_Reverse", "Mnu_HelioGeo"};
        if (marksItem) names.push_back(marksItem);
        for (const char* name : names)
            u.commandsElsewhere.push_back({.window = [this]() -> QWidget* { return realViews_->shownWindow(); },
                                           .command = {.name = QString::fromLatin1(name)}});
        u.prepare = [this] { heavyStarViewWithThePanel(); };
        u.runState = [this] {
            const ViewWindow* shown = realViews_->shownWindow();
            return QStringLiteral("view %1 running %2 ticks %3 step %4 dark %5")
                .arg(shown ? shown->objectName() : QStringLiteral("none"))
                .arg(shown && shown->running())
                .arg(state().TickCount)
                .arg(state().TimeStep)
                .arg(state().DarkSkyFlag);
        };
        u.noRefusedTogether = "the panel's Ok refuses together only values its boxes' ranges refuse already";
        // Ok and a view's Restart take the same values alike every time.
        u.repeatableCommands = {QStringLiteral("Command_Ok"), QStringLiteral("Command_Restart")};
        u.record = [this, ownRecord] {
            return ownRecord ? RunRecordFields(state()) + QLatin1Char('\n') + ownRecord() : RunRecordFields(state());
        };
        u.tick = [this] {
            ViewWindow* shown = realViews_->shownWindow();
            if (!shown) return;
            if (!shown->running()) shown->ToggleRun();
            for (int i = 0; i < 5; ++i) shown->SimulationTick();
        };
        // The panel's preview draws the start its boxes enter as they are typed.
        u.draftPictures = {QStringLiteral("Pic_Settings")};
        // Закрыть drops what is typed and hides the panel as it accepts the run's values again.
        u.hidePanel = [this] {
            tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Cancel"));
        };
        u.redraw = [this] {
            panel().DrawSettingsPreview();
            for (QWidget* window : realViews_->Windows())
                if (window->isVisible()) window->repaint();
            panel().repaint();
        };
    }

    SettingsPanel& panel() { return program_->settingsPanel(); }
    // The run's record.
    ThreeBodyState& state() { return program_->sim().state(); }
    // What the panel's boxes and origin options enter: its draft, which the run takes at a commit.
    const ThreeBodyState& entered() { return panel().Draft().state(); }

    template <class T>
    T& find(const char* name) {
        return tessmoor::testing::requireChild<T>(panel(), name);
    }
    QLineEdit& box(const char* name) { return find<QLineEdit>(name); }
    QScrollBar& bar(const char* name) { return find<QScrollBar>(name); }
    QAction& item(const char* name) { return find<QAction>(name); }

    // The panel active and the box `name` clicked into, its text replaced by typing `keys`; the
    // box not left.
    void typeInThePanel(const char* name, const QString& keys) {
        panel().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel()));
        QLineEdit& b = box(name);
        b.setFocus(Qt::MouseFocusReason);
        b.selectAll();
        QTest::keyClicks(&b, keys);
    }

    // The panel active, the box `name` clicked into with the mouse and its text selected with
    // Ctrl+A, as the teacher starts to type over it.
    QLineEdit& clickIntoAndSelectAll(const char* name) {
        panel().activateWindow();
        EXPECT_TRUE(tessmoor::testing::waitPatientlyForActive(&panel()));
        // The offscreen platform keeps its focus window through the panel's hide and show, and so
        // never tells Qt again that the shown panel is active: a click would give the box no focus.
        if (!panel().isActiveWindow()) QApplication::setActiveWindow(&panel());
        QLineEdit& b = box(name);
        QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, b.rect().center());
        EXPECT_TRUE(b.hasFocus());
        QTest::keyClick(&b, Qt::Key_A, Qt::ControlModifier);
        return b;
    }

    // The teacher's way to a start the panel converts: the origin option `from` clicked, each box
    // clicked into and typed over (Ctrl+A, Backspace, the text, Enter), then the option `to`
    // clicked. Each text is one the box takes about `from`.
    using TypedRows = std::vector<std::pair<const char*, const char*>>;
    std::function<void()> convertedStart(const char* from, TypedRows typed, const char* to) {
        return [this, from, typed = std::move(typed), to] {
            tessmoor::clickAsTeacher(ctx_.scripted(), find<QRadioButton>(from));
            enterRows(typed);
            tessmoor::clickAsTeacher(ctx_.scripted(), find<QRadioButton>(to));
        };
    }
    // Each box of `typed` in turn clicked into and typed over, then Enter.
    void enterRows(const TypedRows& typed) {
        for (const auto& [name, text] : typed) {
            QLineEdit& b = clickIntoAndSelectAll(name);
            QTest::keyClick(&b, Qt::Key_Backspace);
            QTest::keyClicks(&b, QString::fromLatin1(text));
            QTest::keyClick(&b, Qt::Key_Return);
        }
    }

    // Replaces the box's text by typing `keys` and presses Enter, which validates it.
    void typeAndEnter(const char* name, const QString& keys) {
        QLineEdit& b = box(name);
        b.selectAll();
        QTest::keyClicks(&b, keys);
        QTest::keyClick(&b, Qt::Key_Return);
    }

    void expectMessage(const QString& text, const QString& title, tessmoor::Dialogs::Icon icon) {
        const auto& calls = ctx_.scripted().calls();
        ASSERT_FALSE(calls.empty()) << "no message";
        EXPECT_EQ(calls.back().text, text);
        EXPECT_EQ(calls.back().title, title);
        EXPECT_EQ(calls.back().icon, icon);
    }

    void answerOk() { ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok); }

    // A numeric entry as the panel shows it: its box's text and its scroll bar's position.
    struct EntryRow {
        const char* box;
        const char* bar;
        const char* text;
        int position;
    };
    void expectEntries(std::initializer_list<EntryRow> rows) {
        for (const EntryRow& row : rows) {
            SCOPED_TRACE(row.box);
            EXPECT_EQ(box(row.box).text(), QString::fromLatin1(row.text));
            EXPECT_EQ(bar(row.bar).value(), row.position);
        }
    }

    // The start-up's calls on the view windows: the sky colours, every main window hidden, then
    // the heavy body's view shown, started and its step items enabled.
    static std::vector<RecordingViewsPort::Call> startUpViewCalls() {
        using Op = RecordingViewsPort::Op;
        return {{Op::ApplySkyColors},
                {Op::HideMainWindows},
                {Op::ShowMainWindow, view::Helio, true},
                {Op::StartView, view::Helio},
                {Op::EnableStepItems}};
    }

    // The shipped set `file` copied into the program's folder and read with `format`.
    tessmoor::ExampleSet copiedShippedSet(const char* file, const tessmoor::ExampleSetFormat& format) {
        const QString name = QString::fromLatin1(file);
        EXPECT_TRUE(copyShippedFiles(ctx_, {name}));
        tessmoor::ExampleSetLoad load = tessmoor::loadExampleSet(
            QFile::encodeName(ctx_.pathInProgramFolder(name)).toStdString(), format);
        if (auto* set = std::get_if<tessmoor::ExampleSet>(&load)) return std::move(*set);
        ADD_FAILURE() << file << " does not read";
        return {};
    }

    // The panel's eight rows with Ok, which takes them, for the box-and-command check: the limits
    // and messages of `profile`, the distance's those of a start about the light body. The two
    // angles fold by whole turns.
    tessmoor::EntryCommandWindow entryCommandWindow(const SettingsPanelProfile& profile) {
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &panel(), .boxes = {}, .commands = {}, .prepare = {}};
        for (int i = 0; i < kPanelFieldCount; ++i) {
            const auto field = static_cast<PanelField>(i);
            const SettingsEntryRow& row = profile.rows[i];
            const tessmoor::NumericEntryConfig& rule = row.entry;
            tessmoor::EntryBox box;
            box.name = row.boxName;
            box.model = [this, field] { return PanelFieldValue(state(), field); };
            box.minimum = rule.minimum.value_or(0);
            box.maximum = rule.maximum.value_or(0);
            if (rule.belowMessage) box.belowMessage = rule.belowMessage->text;
            if (rule.aboveMessage) box.aboveMessage = rule.aboveMessage->text;
            if (field == PanelField::Distance) {
                box.minimum = profile.minStarDistance;
                box.maximum = profile.maxDistance;
                box.belowMessage = profile.distanceTooNear.text;
                box.aboveMessage = profile.distanceTooFar.text;
            }
            if (rule.allowMinus) box.turn = 360;
            if (!rule.allowMinus && box.minimum <= 0)
                box.notApplicable.push_back({tessmoor::EntryCase::BelowRange,
                                             "the box takes no minus, and its range starts at 0"});
            if (!row.barName.isEmpty())
                // A bar enters its value into the panel's draft, as its box does; nothing runs it
                // before a command takes it.
                u.bars.push_back({.name = row.barName, .box = row.boxName,
                                  .model = [this, field] { return PanelFieldValue(panel().Draft().state(), field); },
                                  .tolerance = 1e-5});
            box.inRange = box.minimum + 0.3 * (box.maximum - box.minimum);
            box.otherInRange = box.minimum + 0.6 * (box.maximum - box.minimum);
            box.tolerance = 1e-5;
            u.boxes.push_back(std::move(box));
        }
        u.commands.push_back({.name = QStringLiteral("Command_Ok")});
        u.runState = [this] { return QStringLiteral("views told %1").arg(views_ ? views_->calls().size() : 0); };
        u.prepare = [this] {
            if (!panel().isVisible()) panel().ShowPanel();
        };
        u.cancelPanel = [this] { tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Cancel")); };
        return u;
    }

    // The panel's bars for the check that a bar moved and moved back keeps its box's value: each
    // bar over its row's box, the panel shown, and the draft the boxes enter.
    tessmoor::WindowWithBars barReturnWindow(const SettingsPanelProfile& profile) {
        tessmoor::WindowWithBars w{.ctx = &ctx_, .window = &panel(), .bars = {}, .prepare = {}, .values = {}};
        for (const SettingsEntryRow& row : profile.rows) {
            if (row.barName.isEmpty()) continue;
            // The distance keeps to the panel's own limits, checked by its own validation.
            tessmoor::NumericEntryConfig rule = row.entry;
            if (&row == &profile.rows[static_cast<int>(PanelField::Distance)]) {
                rule.minimum = profile.minStarDistance;
                rule.maximum = profile.maxDistance;
            }
            w.bars.push_back({.bar = row.barName,
                              .box = row.boxName,
                              .typed = tessmoor::valueBetweenBarPositions(rule, ctx_.decimalComma())});
        }
        w.prepare = [this] {
            if (!panel().isVisible()) panel().ShowPanel();
        };
        w.values = [this] { return RunRecordFields(entered()); };
        // The boxes' start converted from the centre of mass to a body's origin.
        for (const char* origin : {"Option_Geo", "Option_Helio"})
            w.switches.push_back(tessmoor::optionSwitch(
                ctx_, panel(), std::string("the origin: the centre of mass, then ") + origin, "Option_Center", origin));
        return w;
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<ThreeBodyProgram> program_;
    RecordingViewsPort* views_ = nullptr;
    ThreeBodyViews* realViews_ = nullptr;
};

}  // namespace threebody::testing

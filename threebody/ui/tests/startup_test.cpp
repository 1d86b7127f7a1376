// The start-up of each program on the three-body model: its defaults in the state and on the
// panel, the automatic accept, the panel in front of the view, the panel's menus and the start on
// an example of the command line. One row per program; a check only one program has is a field
// of its row.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/core/example_set.h"
#include "common/testing/help_key_checks.h"
#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/testing/unsaved_set_quit_checks.h"
#include "common/ui/example_manager.h"
#include "common/ui/window_kit.h"
#include "threebody/lindaro/model/lindaro_example.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/model/tests/model_test_support.h"
#include "threebody/quessel/model/quessel_example.h"
#include "threebody/quessel/ui/quessel_program.h"
#include "threebody/ui/tests/settings_panel_test_support.h"

namespace threebody::testing {
namespace {

using Inputs = std::array<double, kPanelFieldCount>;

// The eight inputs of `s`, by PanelField.
Inputs InputsOf(const ThreeBodyState& s) {
    // Walks PanelField through its integer values 0 to kPanelFieldCount - 1, so index i of the
    // array always holds the value of field i, the order the rows' Inputs are written in.
    Inputs inputs{};
    for (int i = 0; i < kPanelFieldCount; ++i) inputs[i] = PanelFieldValue(s, static_cast<PanelField>(i));
    return inputs;
}

// One box of the panel with its scroll bar: the text the box shows and the bar's position after
// start-up.
struct Entry {
    const char* box;
    const char* bar;
    const char* text;
    // The bar's scale differs by box and by program (quessel's distance 0.24 sits at 240,
    // lindaro's 0.3 at 3000, an angle of 90.0 at 9000), so each row lists its position instead of
    // deriving it from the text.
    int position;
};

using ProgramCheck = std::function<void(ThreeBodyProgram&)>;

// One program's row: the suites below are instantiated over these rows, and a check only one
// program has is a callable left empty in the other row and skipped when empty.
struct StartUpCase {
    const char* name;
    std::function<std::unique_ptr<ThreeBodyProgram>(tessmoor::AppContext&, ThreeBodyProgram::ViewsFactory)> make;
    const char* basicSet;
    // Called in the command-line test to parse the basic set copied into the context.
    const tessmoor::ExampleSetFormat& (*format)();

    // The state the start-up leaves.
    int ticksPerMark;
    // Compared both after the plain start-up and after the decimal-comma start, since the locale
    // must not change it.
    int substepsPerTick;
    // Also checked after a command-line number beyond the set, where the start-up falls back to
    // the defaults.
    int preRunFlag;
    ProgramCheck ownState;

    // The panel the start-up shows.
    std::vector<Entry> entries;
    // The eight inputs, by PanelField, that the run holds and the panel enters.
    Inputs inputs;
    // The two labels and the title hold Cyrillic, so they are read with fromUtf8; the entries'
    // texts are plain digits and are read with fromLatin1.
    const char* distanceLabel;
    const char* unitsLabel;
    const char* title;
    ProgramCheck ownPanel;

    // The panel's menus: the Options menu's items as name=caption (a submenu has no name).
    QStringList options;
    // Triggered in this order; helpTopics lists, index by index, the topic each of them records,
    // and the F1 test relies on that pairing.
    std::vector<const char*> helpItems;
    std::vector<int> helpTopics;
    // Object names that must match no QAction anywhere under the panel.
    std::vector<const char*> absentItems;

    // The program runs the example `basic` of its basic set as the command line asks.
    std::function<void(ThreeBodyProgram&, const tessmoor::Example& basic)> runsExample;

    // The topic F1 opens on the panel before any help item chose another.
    int physicsTopic;
};
// Makes gtest print the row's name in failure messages instead of the struct's bytes.
void PrintTo(const StartUpCase& c, std::ostream* os) { *os << c.name; }

// Valid only for the lindaro row, whose make builds a LindaroProgram; the quessel row never calls
// it.
LindaroProgram& AsLindaro(ThreeBodyProgram& p) { return static_cast<LindaroProgram&>(p); }

template <class T>
T& Control(ThreeBodyProgram& p, const char* name) {
    // Looks a control up by objectName among the settings panel's children.
    return tessmoor::testing::requireChild<T>(p.settingsPanel(), name);
}

// The order is relied on: the unsaved-set suites take kPrograms[0] as quessel and kPrograms[1] as
// lindaro.
const StartUpCase kPrograms[] = {
    {
        "quessel",
        [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
            return std::make_unique<QuesselProgram>(ctx, std::move(views));
        },
        quessel::kSetFiles.basic,
        quessel::ExampleFormat,
        // round(800/sqrt(0.24)) = 1633 ticks a revolution, over 12 marks.
        136,
        85,
        0,  // the start-up clears it after its accept
        {},
        {
            {"Text_Mass", "Scroll_Mass", "0.5", 5000},
            {"Text_Velpl", "Scroll_Velpl", "1.0", 10000},
            {"Text_Distance", "Scroll_Distance", "0.24", 240},
            {"Text_Angle", "Scroll_Angle", "0.0", 0},
            {"Text_Velsat", "Scroll_Velsat", "1.0", 10000},
            {"Text_Angvel", "Scroll_Angvel", "90.0", 9000},
            {"Text_StarRadius", "Scroll_StarRadius", "0.015", 1500},
            {"Text_PlanetRadius", "Scroll_PlanetRadius", "0.015", 1500},
        },
        Inputs{0.5, 1, 0.24, 0, 1, 90, 0.015, 0.015},
        "Расст. планета -- звезда:",
        "(в ед. круговой скор. планеты)",
        " quessel -- ввод параметров",
        {},
        {QStringLiteral("Mnu_Dark=&Черное небо"), QStringLiteral("Mnu_Stars=&Звезды на небе"),
         QStringLiteral("Mnu_Head=&Яркая точка"), QStringLiteral("Mnu_Oscul=&Оскул. орбита"),
         QStringLiteral("Mnu_Traces=&Следы"), QStringLiteral("Mnu_Thick=&Жирные следы"),
         QStringLiteral("Mnu_Sounds=З&вуки"), QStringLiteral("=&Метки времени")},
        {"Mnu_How", "Mnu_Physics"},
        {100, 88},
        {},
        [](ThreeBodyProgram& p, const tessmoor::Example& basic) {
            // CreateExampleRecord gets a copy, so whatever it does with its argument leaves the
            // running state as it is.
            ThreeBodyState copy = p.sim().state();
            EXPECT_EQ(quessel::CreateExampleRecord(copy), *tessmoor::exampleValues<quessel::ExampleRecord>(basic));
        },
        88,
    },
    {
        "lindaro",
        [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views) {
            return std::make_unique<LindaroProgram>(ctx, std::move(views));
        },
        lindaro::kSetFiles.basic,
        lindaro::ExampleFormat,
        100,
        100,
        1,  // the accept's, kept by the start-up
        [](ThreeBodyProgram& p) {
            const LindaroState& own = AsLindaro(p).lindaroSim().lindaro();
            EXPECT_EQ(own.TimeMarksFlag, kTrue);
            EXPECT_EQ(own.CurrentHelpContext, 8);
            EXPECT_EQ(own.SatelliteUnitsFlag, kTrue);
            // The run keeps the mass ratio 1/3 the load set, not its box's 0.33333: the satellite
            // 0.3 above the planet, V = sqrt(muL/0.3) across plus the planet's 1.08 muH.
            const double muH = 0.75, muL = 0.25;
            const ThreeBodyState& s = p.sim().state();
            ExpectNear(s.TestBodyStart, {0, muH + 0.3, std::sqrt(muL / 0.3) + 1.08 * muH, 0}, 1e-12);
            // The worked sum: sqrt(0.25 / 0.3) = 0.91287 plus 1.08 × 0.75 = 0.81 gives 1.72287.
            EXPECT_NEAR(s.TestBodyStart.vx, 1.72287, 1e-5);
        },
        {
            {"Text_Mass", "Scroll_Mass", "0.33333", 3333},
            {"Text_Velpl", "Scroll_Velpl", "1.08", 10800},
            {"Text_Distance", "Scroll_Distance", "0.3", 3000},
            {"Text_Angle", "Scroll_Angle", "0.0", 0},
            {"Text_Velsat", "Scroll_Velsat", "1.0", 10000},
            {"Text_Angvel", "Scroll_Angvel", "90.0", 9000},
            {"Text_StarRadius", "Scroll_StarRadius", "0.025", 2500},
            {"Text_PlanetRadius", "Scroll_PlanetRadius", "0.015", 1500},
        },
        Inputs{1.0 / 3, 1.08, 0.3, 0, 1, 90, 0.025, 0.015},
        "Расст. спутник - планета:",
        "(в ед. круговой скор. спутника)",
        " lindaro -- ввод",
        [](ThreeBodyProgram& p) {
            EXPECT_TRUE(Control<QRadioButton>(p, "Option_Velgeo").isChecked());
            EXPECT_FALSE(Control<QWidget>(p, "Frame_Units").isVisible());
            EXPECT_EQ(Control<QLabel>(p, "Label2").text(), QStringLiteral("Масса планеты"));
            EXPECT_TRUE(Control<QAction>(p, "Mnu_Marks").isChecked());
        },
        {QStringLiteral("Mnu_Dark=&Черное небо"), QStringLiteral("Mnu_Stars=&Звезды на небе"),
         QStringLiteral("Mnu_Head=&Яркая точка"), QStringLiteral("Mnu_Marks=&Метки времени"),
         QStringLiteral("Mnu_Oscul=&Оскулир. орбита"), QStringLiteral("Mnu_Traces=&Следы"),
         QStringLiteral("Mnu_Thick=&Жирные следы"), QStringLiteral("Mnu_Sounds=З&вуки")},
        {"Mnu_Help"},
        {100},
        {"Mnu_m12", "Mnu_Physics"},
        [](ThreeBodyProgram& p, const tessmoor::Example& basic) {
            // The example's stored record is the reference, except for the help context, which the
            // start-up sets to 8 whatever the example holds (the same 8 ownState expects).
            lindaro::ExampleRecord expected = *tessmoor::exampleValues<lindaro::ExampleRecord>(basic);
            expected.CurrentHelpContext = 8;
            EXPECT_EQ(lindaro::CreateExampleRecord(AsLindaro(p).lindaroSim()), expected);
            // Running the example keeps the start-up's 100 ticks per mark.
            EXPECT_EQ(p.sim().state().TicksPerMark, 100);
        },
        8,
    },
};

// Does not start in SetUp, so a test can first set the context (decimal comma, arguments, shipped
// files, queued answers) that the start-up reads.
class ProgramStartUp : public StartedProgram, public ::testing::WithParamInterface<StartUpCase> {
protected:
    void start() { StartedProgram::start(GetParam().make); }
};

class StartedEachProgram : public ProgramStartUp {
protected:
    // Every test of this suite sees a program that has already run its start-up.
    void SetUp() override { start(); }
};

TEST_P(StartedEachProgram, OpensTheFirstViewWithBothMagnifiedWindowsWantedBehindThePanel) {
    const StartUpCase& c = GetParam();
    const ThreeBodyState& s = state();
    // Only the first view is wanted at start; the other five flags stay cleared.
    EXPECT_EQ(s.ViewFlags, (std::array<Flag, view::Count>{kTrue, kFalse, kFalse, kFalse, kFalse, kFalse}));
    EXPECT_EQ(s.LightAuxFlag, kTrue);
    EXPECT_EQ(s.HeavyAuxFlag, kTrue);
    EXPECT_EQ(s.OriginLightFlag, kTrue);
    EXPECT_EQ(s.OriginHeavyFlag, kFalse);
    EXPECT_EQ(s.OriginCentreFlag, kFalse);
    EXPECT_EQ(s.MarksStyle, 12);
    EXPECT_EQ(s.MarksPerPeriod, 12);
    EXPECT_EQ(s.SubstepsPerTick, c.substepsPerTick);
    EXPECT_EQ(s.TicksPerMark, c.ticksPerMark);
    EXPECT_EQ(s.AutoOkFlag, kTrue);
    EXPECT_EQ(s.NewParamsFlag, kTrue);
    // quessel's 0 and lindaro's 1 differ because quessel's start-up clears the flag after its
    // accept and lindaro's keeps it.
    EXPECT_EQ(s.PreRunFlag, c.preRunFlag);
    EXPECT_GT(s.ScreenWidth, 0);
    EXPECT_GT(s.ScreenHeight, 0);
    if (c.ownState) c.ownState(*program_);

    // The calls the test views recorded during the start-up must match the start-up's expected
    // sequence exactly, order included.
    EXPECT_EQ(views_->calls(), startUpViewCalls());
    EXPECT_EQ(views_->pictureBackColor(), tessmoor::colors::black);
    EXPECT_EQ(views_->pictureForeColor(), tessmoor::colors::white);
    EXPECT_TRUE(panel().isVisible()) << "shown again in front of the view";
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_P(StartedEachProgram, FillsThePanelWithTheDefaults) {
    const StartUpCase& c = GetParam();
    for (const Entry& e : c.entries) {
        SCOPED_TRACE(e.box);
        EXPECT_EQ(box(e.box).text(), QString::fromLatin1(e.text));
        EXPECT_EQ(bar(e.bar).value(), e.position);
    }
    EXPECT_TRUE(find<QCheckBox>("Check_Helio").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Geo").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Center").isChecked());
    EXPECT_TRUE(find<QRadioButton>("Option_Geo").isChecked());
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QString::fromUtf8(c.distanceLabel));
    EXPECT_EQ(find<QLabel>("Label_Units").text(), QString::fromUtf8(c.unitsLabel));
    EXPECT_EQ(panel().windowTitle(), QString::fromUtf8(c.title));
    // Both what the run holds and what the panel has entered must equal the row's defaults.
    EXPECT_EQ(InputsOf(state()), c.inputs);
    EXPECT_EQ(InputsOf(entered()), c.inputs);
    if (c.ownPanel) c.ownPanel(*program_);
}

TEST_P(StartedEachProgram, OptionsAndHelpMenusHoldTheProgramsItems) {
    const StartUpCase& c = GetParam();
    QMenu* options = nullptr;
    // Finds the Options menu by its title's text; if no title matches, options stays null and the
    // ASSERT ends the test.
    for (QAction* title : panel().findChild<QMenuBar*>()->actions()) {
        if (title->text() == QStringLiteral("&Опции")) options = title->menu();
    }
    ASSERT_NE(options, nullptr);
    QStringList items;
    // A submenu's action has an empty objectName, which gives the "=caption" item in quessel's
    // row.
    for (QAction* item : options->actions()) items << item->objectName() + QLatin1Char('=') + item->text();
    EXPECT_EQ(items, c.options);
    for (const char* absent : c.absentItems) {
        EXPECT_EQ(panel().findChild<QAction*>(QString::fromLatin1(absent)), nullptr) << absent;
    }
    // Each help item records a topic in the context, so after the loop the recorded list is
    // quessel's 100, 88 or lindaro's 100.
    for (const char* help : c.helpItems) item(help).trigger();
    EXPECT_EQ(ctx_.helpTopics(), c.helpTopics);
}

// The panel is the window in front at start: F1 there, wherever the focus is, opens the topic
// its last help item chose (the physics topic before any), with what the help items give.
TEST_P(StartedEachProgram, F1OnThePanelOpensTheTopicOfItsLastHelpItem) {
    const StartUpCase& c = GetParam();
    // Sends F1 to the distance box rather than the panel itself, showing the key works wherever
    // the focus is; it answers -1 when no topic has been recorded yet, so a missing help call
    // shows as -1.
    const auto pressF1 = [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(&box("Text_Distance"), &f1);
        return ctx_.helpTopics().empty() ? -1 : ctx_.helpTopics().back();
    };
    // Before any help item is triggered, F1 opens the physics topic, 88 in both rows.
    EXPECT_EQ(pressF1(), c.physicsTopic);
    for (std::size_t i = 0; i < c.helpItems.size(); ++i) {
        item(c.helpItems[i]).trigger();
        EXPECT_EQ(pressF1(), c.helpTopics[i]) << c.helpItems[i];
    }
    QStringList items;
    for (const char* help : c.helpItems) items << QString::fromLatin1(help);
    tessmoor::expectF1AnswersAsTheHelpItems({&ctx_, &panel(), items});
}

TEST_P(StartedEachProgram, ClosingThePanelEndsTheProgram) {
    panel().close();
    EXPECT_TRUE(ctx_.quitRequested());
    EXPECT_TRUE(panel().isVisible()) << "the close is refused; the program ends instead";
}

TEST_P(StartedEachProgram, ExitItemEndsTheProgram) {
    item("Mnu_Exit").trigger();
    EXPECT_TRUE(ctx_.quitRequested());
}

TEST_P(StartedEachProgram, AboutBoxIsAnInformationBoxTitledAboutTheProgram) {
    // The OK answer is queued before the about box asks, so the scripted dialog has a reply ready.
    answerOk();
    program_->ShowAboutBox();
    expectMessage(tessmoor::aboutText(), QStringLiteral("О программе"), tessmoor::Dialogs::Icon::Information);
}

// Showing the panel accepts nothing; its Закрыть then goes back to what the run holds, a
// distance another command took meanwhile included.
TEST_P(StartedEachProgram, ShowingThePanelAgainAcceptsNothingAndItsCancelKeepsWhatRuns) {
    // Changes the distance behind the panel's back, as another command would.
    state().InputDistance = 0.3125;
    // Clears the recorded view calls so the check below sees only what showing the panel caused.
    views_->clear();
    program_->ShowSettingsPanel();
    EXPECT_TRUE(views_->calls().empty());
    find<QPushButton>("Command_Cancel").click();
    EXPECT_EQ(state().InputDistance, 0.3125);
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("0.3125"));
}

TEST_P(StartedEachProgram, DoorbellAcceptsOnlyWhileAutoOkIsCleared) {
    views_->clear();
    // With AutoOkFlag still set from the start-up, a refresh must leave the views alone.
    panel().RefreshSettingsPanel();
    EXPECT_TRUE(views_->calls().empty());
    // Once the flag is cleared, the refresh accepts: it shows the Helio view, sets the flag again
    // and hides the panel.
    state().AutoOkFlag = kFalse;
    panel().RefreshSettingsPanel();
    EXPECT_EQ(views_->shownView(), view::Helio);
    EXPECT_EQ(state().AutoOkFlag, kTrue);
    EXPECT_FALSE(panel().isVisible());
}

TEST_P(ProgramStartUp, DecimalCommaLocaleWritesTheBoxesWithCommas) {
    const StartUpCase& c = GetParam();
    // Set before start, because the start-up reads the locale when it writes the boxes.
    ctx_.setDecimalComma(true);
    start();
    EXPECT_TRUE(state().Print.DecimalCommaFlag);
    for (const Entry& e : c.entries) {
        // Every dot becomes a comma, e.g. "0.015" is expected as "0,015".
        EXPECT_EQ(box(e.box).text(), QString::fromLatin1(e.text).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    EXPECT_EQ(state().TicksPerMark, c.ticksPerMark);
}

TEST_P(ProgramStartUp, CommandLineNumberStartsOnThatExampleOfTheBasicSet) {
    const StartUpCase& c = GetParam();
    // Copies the shipped basic set into the context and parses it with the row's format, giving
    // the examples to compare against.
    const tessmoor::ExampleSet basic = copiedShippedSet(c.basicSet, c.format());
    // The argument "3" names the third example, which is index 2, so the set needs at least three.
    ASSERT_GE(basic.examples.size(), 3u);
    ctx_.setArguments({QStringLiteral("3")});
    start();
    c.runsExample(*program_, basic.examples[2]);
    EXPECT_EQ(state().AutoOkFlag, kTrue) << "the example was accepted at once";
    EXPECT_FALSE(panel().isVisible()) << "the example's view runs without the panel in front";
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_P(ProgramStartUp, CommandLineNumberBeyondTheSetSaysSoAndShowsThePanel) {
    const StartUpCase& c = GetParam();
    ASSERT_TRUE(copyShippedFiles(ctx_, {QString::fromLatin1(c.basicSet)}));
    // A number far beyond the size of the set, to hit the out-of-range path.
    ctx_.setArguments({QStringLiteral("999")});
    // The answer is queued before start, since the start-up shows its message during start().
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    start();
    // Exactly one message, the one that reports the number beyond the set.
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(state().PreRunFlag, c.preRunFlag);
    EXPECT_EQ(InputsOf(state()), c.inputs) << "the defaults stay";
}

// Leaving with a new example unsaved, from the panel's Выход and its close box.
class LeavingWithAnUnsavedSet : public StartedProgram {
protected:
    // Builds the description the shared unsaved-set quit checks work from: the context, how to
    // open the example manager, how to quit and which window's close box to use.
    tessmoor::ProgramWithExampleSets declaration(const StartUpCase& c) {
        EXPECT_TRUE(copyShippedFiles(ctx_, {QString::fromLatin1(c.basicSet)}));
        start(c.make);
        tessmoor::ProgramWithExampleSets p;
        p.ctx = &ctx_;
        // Triggers the examples item and returns the first visible ExampleManager among the
        // top-level widgets; it throws when there is none, since it must return a reference.
        p.openManager = [this]() -> tessmoor::ExampleManager& {
            item("Mnu_Examples").trigger();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* manager = dynamic_cast<tessmoor::ExampleManager*>(w); manager && manager->isVisible())
                    return *manager;
            throw std::runtime_error("the examples command shows no manager");
        };
        p.quit = [this] { item("Mnu_Exit").trigger(); };
        // The panel is the window whose close box the shared checks press.
        p.closeBoxWindow = &panel();
        return p;
    }
};
// Each program needs its own fixture type, because the macro instantiates its checks on a fixture
// together with a declaration expression.
class QuesselLeaving : public LeavingWithAnUnsavedSet,
                       public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {};
// kPrograms[0] is the quessel row.
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Quessel, QuesselLeaving, declaration(kPrograms[0]));
class LindaroLeaving : public LeavingWithAnUnsavedSet,
                       public ::testing::WithParamInterface<tessmoor::UnsavedSetQuitCase> {};
// kPrograms[1] is the lindaro row.
TESSMOOR_UNSAVED_SET_QUIT_CHECKS(Lindaro, LindaroLeaving, declaration(kPrograms[1]));

// Both suites run over the same rows, and each test takes the row's name as its suffix.
INSTANTIATE_TEST_SUITE_P(ThreeBodyPrograms, StartedEachProgram, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ThreeBodyPrograms, ProgramStartUp, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace threebody::testing

// The panel as a whole: the frames chosen, the accept's step counts, the origin change,
// Cancel, and the menu items.

#include <cmath>

#include "common/ui/picture_box.h"
#include "threebody/model/view_selection.h"
#include "threebody/quessel/ui/tests/quessel_test_support.h"

namespace threebody::testing {
namespace {

using Op = RecordingViewsPort::Op;
using Call = RecordingViewsPort::Call;

// The refusal when all three frames are checked.
const char* const kTooMany = "Вы можете выбрать одновременно не более двух систем отсчета!";
// The refusal when no frame is checked.
const char* const kNoFrame = "Вы должны выбрать какую-либо одну либо две системы отсчета для отображения движения.";

class PanelFrames : public StartedQuessel {
protected:
    // Sets the three frame checks directly, without going through the accept.
    void check(bool helio, bool geo, bool center) {
        find<QCheckBox>("Check_Helio").setChecked(helio);
        find<QCheckBox>("Check_Geo").setChecked(geo);
        find<QCheckBox>("Check_Center").setChecked(center);
    }
    // The views record is cleared first, so expectations see only the calls the accept makes.
    void ok() {
        views_->clear();
        find<QPushButton>("Command_Ok").click();
    }
};

// Refusing a frame choice keeps ViewFlags as they were, shows the heavy-star window again and
// hides the panel.
TEST_F(PanelFrames, ThreeFramesOrNoneAreRefusedAndThePreviousViewReopens) {
    struct Case {
        const char* name;
        bool center;
        bool helio;
        const char* message;
    };
    for (const Case& c : {Case{"three", true, true, kTooMany}, Case{"none", false, false, kNoFrame}}) {
        SCOPED_TRACE(c.name);
        // helio is passed for both the helio and the geo checks: the "three" case checks all three
        // boxes and the "none" case clears them all.
        check(c.helio, c.helio, c.center);
        answerOk();
        ok();
        expectMessage(QString::fromUtf8(c.message), QStringLiteral("Reference Frame"),
                      tessmoor::Dialogs::Icon::Critical);
        EXPECT_EQ(state().ViewFlags, (std::array<Flag, view::Count>{kTrue, kFalse, kFalse, kFalse, kFalse, kFalse}));
        EXPECT_EQ(views_->shownView(), view::Helio);
        EXPECT_FALSE(panel().isVisible());
        // The refusal hid the panel, so it is shown again for the next case.
        program_->ShowSettingsPanel();
    }
}

// Each of the six check combinations opens its own view; the two-pane ones also hide the aux
// windows and clear both aux flags.
TEST_F(PanelFrames, EachChoiceOpensItsWindow) {
    struct Case {
        const char* name;
        bool helio, geo, center;
        int view;
        bool twoPane;
        bool normalState;
    };
    const Case cases[] = {
        {"Heavy", true, false, false, view::Helio, false, true},
        {"Light", false, true, false, view::Planet, false, true},
        {"Centre", false, false, true, view::Cen, false, true},
        {"HeavyAndCentre", true, false, true, view::HelCen, true, true},
        {"HeavyAndLight", true, true, false, view::HelGeo, true, false},
        {"LightAndCentre", false, true, true, view::GeoCen, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both aux flags are set again on each pass, so their clearing is seen case by case.
        state().LightAuxFlag = kTrue;
        state().HeavyAuxFlag = kTrue;
        // The previous accept hid the panel, so it is shown again before the checks are set.
        program_->ShowSettingsPanel();
        check(c.helio, c.geo, c.center);
        ok();
        // Calls in order: hide the main windows, hide the aux windows (two-pane only), show the
        // chosen window, start its view, enable the step items.
        std::vector<Call> expected{{Op::HideMainWindows}};
        if (c.twoPane) expected.push_back({Op::HideAuxWindows});
        // normalState is false only for the heavy-and-light and light-and-centre pairs.
        expected.push_back({Op::ShowMainWindow, c.view, c.normalState});
        expected.push_back({Op::StartView, c.view});
        expected.push_back({Op::EnableStepItems});
        EXPECT_EQ(views_->calls(), expected);
        EXPECT_EQ(FirstSelectedView(state()), c.view);
        EXPECT_EQ(state().LightAuxFlag, AsFlag(!c.twoPane));
        EXPECT_EQ(state().HeavyAuxFlag, AsFlag(!c.twoPane));
        EXPECT_FALSE(panel().isVisible());
    }
}

// With only the sixth view flag set, the panel shows the geo and centre checks on and the helio
// check off.
TEST_F(PanelFrames, PanelShowsTheSelectedViewAsItsChecks) {
    state().ViewFlags = {kFalse, kFalse, kFalse, kFalse, kFalse, kTrue};
    program_->ShowSettingsPanel();
    EXPECT_FALSE(find<QCheckBox>("Check_Helio").isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check_Geo").isChecked());
    EXPECT_TRUE(find<QCheckBox>("Check_Center").isChecked());
}

// A finished print figure leaves no view selected and NoViewFlag set, so the panel shows the
// heavy-star frame once; the frames the user then chooses are the ones that open, every time.
TEST_F(PanelFrames, FramesChosenAfterAPrintedFigureAreTheOnesThatOpen) {
    struct Case {
        const char* name;
        bool geo, center;
        int view;
    };
    // Each case resets the view flags and NoViewFlag, as a finished print figure would leave them.
    for (const Case& c : {Case{"Centre", false, true, view::Cen}, Case{"LightAndCentre", true, true, view::GeoCen}}) {
        SCOPED_TRACE(c.name);
        state().ViewFlags = {};
        state().Print.NoViewFlag = true;
        program_->ShowSettingsPanel();
        // With no view selected, the panel falls back to the helio check once.
        EXPECT_TRUE(find<QCheckBox>("Check_Helio").isChecked());
        check(false, c.geo, c.center);
        ok();
        EXPECT_EQ(views_->shownView(), c.view);
        // Two more rounds of showing the panel and accepting keep the chosen view, with no helio
        // check coming back.
        for (int again = 0; again < 2; ++again) {
            program_->ShowSettingsPanel();
            EXPECT_FALSE(find<QCheckBox>("Check_Helio").isChecked());
            ok();
            EXPECT_EQ(views_->shownView(), c.view);
            EXPECT_FALSE(panel().isVisible());
        }
    }
}

// With no previous view to reopen, the refusal shows no window and the panel stays open.
TEST_F(PanelFrames, NoSelectedViewAtAllKeepsThePanelOpen) {
    state().ViewFlags = {};
    check(false, false, false);
    answerOk();
    ok();
    EXPECT_FALSE(views_->shownView().has_value());
    EXPECT_TRUE(panel().isVisible());
}

// From the centre at distance 3, the accept turns the pre-run off and drops to 2 marks a
// revolution.
TEST_F(PanelFrames, FarPlanetGetsTwoMarksAndNoPreRun) {
    find<QRadioButton>("Option_Center").click();
    typeAndEnter("Text_Distance", QStringLiteral("3"));
    ok();
    EXPECT_EQ(state().PreRunFlag, 0);
    EXPECT_EQ(state().MarksPerPeriod, 2);
    // round(800/3^1.5) = 154 ticks a revolution.
    EXPECT_EQ(state().TicksPerMark, 77);
}

// At distance 2 from the centre, the accept keeps the pre-run and the 12 marks.
TEST_F(PanelFrames, PlanetAtTwoFromTheCentreKeepsMarksAndPreRun) {
    find<QRadioButton>("Option_Center").click();
    typeAndEnter("Text_Angle", QStringLiteral("0"));
    typeAndEnter("Text_Distance", QStringLiteral("2"));
    ok();
    EXPECT_EQ(state().PreRunFlag, 1);
    EXPECT_EQ(state().MarksPerPeriod, 12);
    // round(800/2^1.5) = 283 over 12 marks.
    EXPECT_EQ(state().TicksPerMark, 24);
}

// choose clicks an origin radio button; shown reads a box's text.
class PanelOrigin : public StartedQuessel {
protected:
    void choose(const char* option) { find<QRadioButton>(option).click(); }
    QString shown(const char* name) { return box(name).text(); }
};

// The start is taken under the light-star origin that the panel starts on, so converting away and
// back must reproduce it.
TEST_F(PanelOrigin, ConversionToTheCentreAndBackKeepsThePlanetsStart) {
    const PhasePoint start = entered().TestBodyStart;
    choose("Option_Center");
    EXPECT_EQ(shown("Text_Distance"), QStringLiteral("0.906667"));
    EXPECT_EQ(shown("Text_Angle"), QStringLiteral("0.0"));
    EXPECT_EQ(shown("Text_Velsat"), QStringLiteral("1.845178"));
    EXPECT_EQ(shown("Text_Angvel"), QStringLiteral("90.0"));
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QStringLiteral("Расст. планета - центр м.:"));
    EXPECT_EQ(entered().OriginCentreFlag, kTrue);
    EXPECT_EQ(entered().OriginLightFlag, kFalse);
    // The distance bar holds 907 for 0.906667.
    EXPECT_EQ(bar("Scroll_Distance").value(), 907);
    // The speed 1.845178 is past the bar's range, so the bar sits at its top, 15000, as the Cancel
    // test below also shows.
    EXPECT_EQ(bar("Scroll_Velsat").value(), 15000);

    choose("Option_Geo");
    EXPECT_EQ(shown("Text_Distance"), QStringLiteral("0.24"));
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QStringLiteral("Расст. планета -- звезда:"));
    const PhasePoint back = entered().TestBodyStart;
    // The boxes hold six decimals, so the start comes back to about that.
    EXPECT_NEAR(back.x, start.x, 1e-6);
    EXPECT_NEAR(back.y, start.y, 1e-6);
    EXPECT_NEAR(back.vx, start.vx, 1e-6);
    EXPECT_NEAR(back.vy, start.vy, 1e-6);
    // Origin conversions show no message box.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// The converted values are long ("1.050001875"): each box written shows their leading digits.
TEST_F(PanelOrigin, ConvertedBoxesShowTheStartOfTheirText) {
    // The panel is shown, so the boxes' cursor positions behave as they do on screen.
    panel().show();
    const char* converted[] = {"Text_Distance", "Text_Angle", "Text_Velsat", "Text_Angvel"};
    for (const char* option : {"Option_Center", "Option_Helio", "Option_Geo"}) {
        SCOPED_TRACE(option);
        // The cursors are moved to the end first, so a position of 0 after the choice proves that
        // writing the box moved them.
        for (const char* name : converted) box(name).end(false);
        choose(option);
        for (const char* name : converted) EXPECT_EQ(box(name).cursorPosition(), 0) << name;
    }
}

TEST_F(PanelOrigin, ConversionToTheHeavyStar) {
    choose("Option_Helio");
    // 0.24 above the light star is 1.24 above the heavy one; the speed relative to it over
    // sqrt(HeavyShare/1.24).
    EXPECT_EQ(shown("Text_Distance"), QStringLiteral("1.24"));
    EXPECT_EQ(shown("Text_Velsat"), QStringLiteral("2.971093"));
    EXPECT_EQ(shown("Text_Angvel"), QStringLiteral("90.0"));
    EXPECT_EQ(entered().OriginHeavyFlag, kTrue);
}

// A mass ratio of 0.005 is below 0.01: choosing the light-star origin is refused and the previous
// origin and distance stay.
TEST_F(PanelOrigin, LightStarOriginNeedsAMassRatioAboveOneHundredth) {
    struct Case {
        const char* name;
        const char* before;
        const char* fallback;
    };
    for (const Case& c : {Case{"FromTheCentre", "Option_Center", "Option_Center"},
                          Case{"FromTheHeavyStar", "Option_Helio", "Option_Helio"}}) {
        SCOPED_TRACE(c.name);
        choose(c.before);
        typeAndEnter("Text_Mass", QStringLiteral("0.005"));
        const double distance = entered().InputDistance;
        // The refusal's message box is answered before the click that raises it.
        answerOk();
        choose("Option_Geo");
        expectMessage(QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01."),
                      QStringLiteral("Reference Frame"), tessmoor::Dialogs::Icon::Critical);
        EXPECT_FALSE(find<QRadioButton>("Option_Geo").isChecked());
        EXPECT_TRUE(find<QRadioButton>(c.fallback).isChecked());
        EXPECT_EQ(entered().OriginLightFlag, kFalse);
        EXPECT_NEAR(entered().InputDistance, distance, 1e-6);
    }
}

// The light star chosen first and the ratio typed after it: Ok refuses the ratio as the choice of
// the origin refuses it, told over the mass box, and the run keeps the ratio it had.
TEST_F(PanelOrigin, OkRefusesARatioTypedBelowTheLightOriginsLeastAfterTheOriginWasChosen) {
    // The light-star origin is chosen while the ratio is still allowed, and only then is 0.005
    // typed; typing alone raises no message.
    choose("Option_Center");
    choose("Option_Geo");
    typeAndEnter("Text_Mass", QStringLiteral("0.005"));
    ASSERT_TRUE(ctx_.scripted().calls().empty());
    ASSERT_EQ(entered().OriginLightFlag, kTrue);
    const double ratio = state().MassRatio;
    // The views record is cleared, so a view started with the refused ratio would show.
    views_->clear();
    answerOk();
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Ok"));
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    expectMessage(QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01."),
                  QStringLiteral("Reference Frame"), tessmoor::Dialogs::Icon::Critical);
    EXPECT_DOUBLE_EQ(state().MassRatio, ratio);
    EXPECT_TRUE(views_->calls().empty()) << "a view started with the refused ratio";
    EXPECT_TRUE(panel().isVisible());
    // After the refusal, focus goes to the mass box.
    EXPECT_EQ(panel().focusWidget(), &box("Text_Mass"));
}

// From the light-star origin the panel starts on, a too-small ratio makes the Geo click refused
// and the centre of mass is taken instead.
TEST_F(PanelOrigin, RefusedLightOriginFallsBackToTheCentre) {
    typeAndEnter("Text_Mass", QStringLiteral("0.005"));
    answerOk();
    choose("Option_Geo");
    EXPECT_TRUE(find<QRadioButton>("Option_Center").isChecked());
    EXPECT_EQ(entered().OriginCentreFlag, kTrue);
    EXPECT_EQ(find<QLabel>("Label_Distance").text(), QStringLiteral("Расст. планета - центр м.:"));
}

// A value typed and the panel hidden by the program before anything took it: shown again, the
// panel shows what the run holds, and its Ok takes that without a word.
TEST_F(StartedQuessel, APanelHiddenByTheProgramShowsTheRunsValuesAgain) {
    // The text is typed without Enter, so nothing has taken it before the panel is hidden.
    typeInThePanel("Text_StarRadius", QStringLiteral("0.5"));
    panel().hide();
    program_->ShowSettingsPanel();
    // Shown again, the box and bar hold the run's 0.015, not the typed 0.5.
    EXPECT_EQ(box("Text_StarRadius").text(), QStringLiteral("0.015"));
    EXPECT_EQ(bar("Scroll_StarRadius").value(), 1500);
    EXPECT_DOUBLE_EQ(entered().HeavyRadius, 0.015);
    find<QPushButton>("Command_Ok").click();
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_DOUBLE_EQ(state().HeavyRadius, 0.015);
}

// Cancel goes back to what the run took, not to what was typed when the panel was opened again.
TEST_F(StartedQuessel, CancelAfterTheViewsInputItemGoesBackToTheRunsValues) {
    // 0.25 is typed without Enter, so the run keeps 0.5.
    typeInThePanel("Text_Mass", QStringLiteral("0.25"));
    program_->ShowSettingsPanel();
    EXPECT_EQ(box("Text_Mass").text(), QStringLiteral("0.25")) << "the typed text stays in its box";
    find<QPushButton>("Command_Cancel").click();
    // Cancel restores the run's ratio, 0.5, not the 0.25 still in the box.
    EXPECT_DOUBLE_EQ(state().MassRatio, 0.5);
    EXPECT_EQ(box("Text_Mass").text(), QStringLiteral("0.5"));
}

// Values entered with Enter reach the panel's entries, yet Cancel puts back the run's radii and
// ratio and accepts again.
TEST_F(StartedQuessel, CancelShowsTheRunsInputsAgainAndAccepts) {
    typeAndEnter("Text_StarRadius", QStringLiteral("0.05"));
    typeAndEnter("Text_PlanetRadius", QStringLiteral("0.02"));
    typeAndEnter("Text_Mass", QStringLiteral("0.25"));
    views_->clear();
    find<QPushButton>("Command_Cancel").click();
    EXPECT_DOUBLE_EQ(state().HeavyRadius, 0.015);
    EXPECT_DOUBLE_EQ(state().LightRadius, 0.015);
    EXPECT_DOUBLE_EQ(state().MassRatio, 0.5);
    EXPECT_EQ(box("Text_StarRadius").text(), QStringLiteral("0.015"));
    EXPECT_EQ(bar("Scroll_StarRadius").value(), 1500);
    EXPECT_EQ(bar("Scroll_PlanetRadius").value(), 1500);
    // The mass bar is 5000 for the run's ratio of 0.5.
    EXPECT_EQ(bar("Scroll_Mass").value(), 5000);
    EXPECT_EQ(views_->shownView(), view::Helio);
    EXPECT_FALSE(panel().isVisible());
    // The re-accept recomputes 136 ticks a mark from the run's inputs.
    EXPECT_EQ(state().TicksPerMark, 136);
}

// Закрыть drops the whole of what the panel holds, the origin and frames chosen with the typed
// values: the run starts again as it was, the planet where it started, in the view it had.
TEST_F(StartedQuessel, CancelAfterAnOriginAndAFrameChosenKeepsTheRunAsItWas) {
    const PhasePoint start = state().TestBodyStart;
    find<QRadioButton>("Option_Center").click();
    find<QCheckBox>("Check_Helio").setChecked(false);
    find<QCheckBox>("Check_Center").setChecked(true);
    views_->clear();
    find<QPushButton>("Command_Cancel").click();
    // Cancel shows no message box.
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_EQ(state().OriginLightFlag, kTrue);
    EXPECT_EQ(state().OriginCentreFlag, kFalse);
    EXPECT_DOUBLE_EQ(state().InputDistance, 0.24);
    EXPECT_EQ(state().TestBodyStart, start);
    EXPECT_EQ(views_->shownView(), view::Helio);
    EXPECT_TRUE(find<QCheckBox>("Check_Helio").isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check_Center").isChecked());
}

// Out-of-range values are clamped on the bars (40 → 30000, 5 → 15000, 0.2 → 10000, 0.001 → 500),
// while the boxes and the state keep the full values.
TEST_F(StartedQuessel, CancelHoldsBarsWithinTheirRangeForValuesBeyondThem) {
    // Values an example may bring, beyond what the bars show.
    state().InputDistance = 40;
    state().InputSpeed = 5;
    state().HeavyRadius = 0.2;
    state().LightRadius = 0.001;
    program_->ShowSettingsPanel();
    find<QPushButton>("Command_Cancel").click();
    EXPECT_EQ(bar("Scroll_Distance").value(), 30000);
    EXPECT_EQ(bar("Scroll_Velsat").value(), 15000);
    EXPECT_EQ(bar("Scroll_StarRadius").value(), 10000);
    EXPECT_EQ(bar("Scroll_PlanetRadius").value(), 500);
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("40.0"));
    EXPECT_DOUBLE_EQ(state().InputDistance, 40);
    EXPECT_DOUBLE_EQ(state().InputSpeed, 5);
}

// Cancel-free Ok with a stars' speed of 1.5 is refused with a message; no view is touched and the
// step count stays at 136.
TEST_F(StartedQuessel, InputsThatCannotStartARunAreRefusedWithAMessage) {
    // A stars' speed past sqrt(2) (no bound binary), as only an example could bring it.
    state().StarSpeed = 1.5;
    // RefreshSettingsPanel loads the state's value into the panel before Ok is pressed.
    panel().RefreshSettingsPanel();
    views_->clear();
    answerOk();
    find<QPushButton>("Command_Ok").click();
    expectMessage(QStringLiteral("Введенные значения не позволяют начать расчет. Проверьте параметры."),
                  QStringLiteral("Ввод параметров"), tessmoor::Dialogs::Icon::Critical);
    EXPECT_TRUE(views_->calls().empty());
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(state().TicksPerMark, 136);
}

// Counts before and after one marks item, and the MarksStyle that item must leave.
struct MarksCase {
    const char* name;
    const char* item;
    std::int32_t ticks, marks, substeps;  // before
    std::int32_t ticksAfter, marksAfter, substepsAfter;
    std::int16_t style;
};

// Ticks a revolution (136·12 = 1632) are kept over the new marks: 1632/6 = 272. Substeps scale by
// new/old marks and are cut down: 85·6/12 = 42.5 → 42. 5·1/12 ≈ 0.42 is held at 1. 30000·12 =
// 360000 still fits. The no-marks item keeps the counts and only sets style 0.
const MarksCase kMarksCases[] = {
    // 136 x 12 ticks a revolution kept over 2 marks; 85 substeps / 6 = 14.17.
    {"HalfRevolution", "Mnu_m2", 136, 12, 85, 816, 2, 14, 2},
    {"SameMarksChangeNothing", "Mnu_m12", 136, 12, 85, 136, 12, 85, 12},
    {"NoMarksKeepsTheCounts", "Mnu_m0", 136, 12, 85, 136, 12, 85, 0},
    {"SubstepsNeverReachZero", "Mnu_m1", 136, 12, 5, 1632, 1, 1, 1},
    {"LongRevolutionDoesNotOverflow", "Mnu_m1", 30000, 12, 85, 360000, 1, 7, 1},
    {"SixthOfARevolution", "Mnu_m6", 136, 12, 85, 272, 6, 42, 6},
};

class PanelMarks : public StartedQuessel, public ::testing::WithParamInterface<MarksCase> {};

// A marks item rescales the counts with no view calls, so the run is not restarted.
TEST_P(PanelMarks, RescaleTicksAndSubstepsWithoutRestart) {
    const MarksCase& c = GetParam();
    state().TicksPerMark = c.ticks;
    state().MarksPerPeriod = c.marks;
    state().SubstepsPerTick = c.substeps;
    views_->clear();
    item(c.item).trigger();
    EXPECT_EQ(state().TicksPerMark, c.ticksAfter);
    EXPECT_EQ(state().MarksPerPeriod, c.marksAfter);
    EXPECT_EQ(state().SubstepsPerTick, c.substepsAfter);
    EXPECT_EQ(state().MarksStyle, c.style);
    EXPECT_TRUE(views_->calls().empty()) << "no restart";
    // The marks items are plain commands and carry no check mark.
    EXPECT_FALSE(item(c.item).isCheckable());
}

INSTANTIATE_TEST_SUITE_P(MarksItems, PanelMarks, ::testing::ValuesIn(kMarksCases),
                         [](const ::testing::TestParamInfo<MarksCase>& info) { return info.param.name; });

// flag reads, from the state, the setting that the item controls.
struct OptionCase {
    const char* name;
    const char* item;
    bool checkedAtStart;
    bool (*flag)(const ThreeBodyState&);
};

// Thick is read as a trace width of 2 and Sounds from Print.SoundsFlag, since neither setting is a
// Flag in the state.
const OptionCase kOptionCases[] = {
    {"Dark", "Mnu_Dark", true, [](const ThreeBodyState& s) { return IsSet(s.DarkSkyFlag); }},
    {"Stars", "Mnu_Stars", true, [](const ThreeBodyState& s) { return IsSet(s.StarsFlag); }},
    {"Head", "Mnu_Head", false, [](const ThreeBodyState& s) { return IsSet(s.BrightPointFlag); }},
    {"Oscul", "Mnu_Oscul", true, [](const ThreeBodyState& s) { return IsSet(s.OsculOrbitsFlag); }},
    {"Traces", "Mnu_Traces", true, [](const ThreeBodyState& s) { return IsSet(s.TracesFlag); }},
    {"Thick", "Mnu_Thick", false, [](const ThreeBodyState& s) { return s.TraceWidth == 2; }},
    {"Sounds", "Mnu_Sounds", true, [](const ThreeBodyState& s) { return s.Print.SoundsFlag; }},
};

class PanelOptions : public StartedQuessel, public ::testing::WithParamInterface<OptionCase> {};

// Two triggers flip the check mark and the flag together, then bring both back to where they
// started.
TEST_P(PanelOptions, ItemFlipsItsMarkAndTheFlag) {
    const OptionCase& c = GetParam();
    QAction& option = item(c.item);
    EXPECT_EQ(option.isChecked(), c.checkedAtStart);
    EXPECT_EQ(c.flag(state()), c.checkedAtStart);
    option.trigger();
    EXPECT_EQ(option.isChecked(), !c.checkedAtStart);
    EXPECT_EQ(c.flag(state()), !c.checkedAtStart);
    option.trigger();
    EXPECT_EQ(option.isChecked(), c.checkedAtStart);
    EXPECT_EQ(c.flag(state()), c.checkedAtStart);
}

INSTANTIATE_TEST_SUITE_P(OptionItems, PanelOptions, ::testing::ValuesIn(kOptionCases),
                         [](const ::testing::TestParamInfo<OptionCase>& info) { return info.param.name; });

// The flag is cleared while the item still shows a check; the trigger unchecks the item and writes
// that mark, so the flag stays kFalse instead of flipping to kTrue.
TEST_F(StartedQuessel, PanelItemWritesItsOwnMarkIntoTheFlag) {
    state().TracesFlag = kFalse;  // as a view window's item would
    item("Mnu_Traces").trigger();
    EXPECT_FALSE(item("Mnu_Traces").isChecked());
    EXPECT_EQ(state().TracesFlag, kFalse);
}

// The bright-point item switches the planet between white and red.
TEST_F(StartedQuessel, BrightPointItemSetsThePlanetColour) {
    item("Mnu_Head").trigger();
    EXPECT_EQ(state().PlanetColor, tessmoor::colors::white);
    item("Mnu_Head").trigger();
    EXPECT_EQ(state().PlanetColor, tessmoor::colors::red);
}

// The dark-sky item starts checked, so one trigger turns it off: the sky becomes white with a
// black pen, the views get a single recolour call and the preview picture follows.
TEST_F(StartedQuessel, DarkSkyItemRecoloursTheViewsAndThePreview) {
    views_->clear();
    item("Mnu_Dark").trigger();
    EXPECT_EQ(state().SkyColor, tessmoor::colors::white);
    EXPECT_EQ(views_->calls(), (std::vector<Call>{{Op::ApplySkyColors}}));
    EXPECT_EQ(views_->pictureBackColor(), tessmoor::colors::white);
    EXPECT_EQ(views_->pictureForeColor(), tessmoor::colors::black);
    auto& picture = find<tessmoor::PictureBox>("Pic_Settings");
    EXPECT_EQ(picture.state().backColor, tessmoor::colors::white);
}

}  // namespace
}  // namespace threebody::testing

// The entry rows of the panel: every limit with its message, the box and the bar after it, and
// the keys and pastes the boxes refuse.

#include <QApplication>
#include <QClipboard>

#include <optional>

#include "common/testing/message_numbers_checks.h"
#include "threebody/quessel/ui/quessel_panel_profile.h"
#include "threebody/quessel/ui/tests/quessel_test_support.h"
#include "threebody/ui/settings_panel.h"

namespace threebody::testing {
namespace {

// One entry row to check. The typed text goes into `box`. A null `message` and `title` mean the
// value is accepted, and the test then requires that no scripted dialog call happened at all.
struct LimitCase {
    const char* name;
    const char* box;
    const char* bar;
    bool aboutCentre;  // the centre of mass as origin instead of the light star
    const char* typed;
    const char* message;  // none when the value is accepted
    const char* title;
    const char* shown;
    // The bar value expected after Enter. Where the value fits, it is the value scaled per row:
    // mass ×10000, so 0.12346 gives 1235 after rounding; star speed 1.3 gives 13000; angle -160
    // gives -16000; distance 0.05 gives 50. The planet speeds 3 and 10 both give 15000, the bar's
    // end, since 15000 on that bar reads 1.5.
    int position;
    PanelField field;
    // The value read back from the entered parameters through `PanelFieldValue`. It is rounded
    // like the box text, so 0.123456 is stored as 0.12346.
    double stored;
};

const char* const kMassText =
    "Допустимые значения лежат в интервале от  0 до 1 (в последнем случае массы звезд одинаковы). ";
const char* const kStarSpeedText =
    "Допустимые значения лежат в интервале от 0.3 до 1.3 единиц невозмущенной круговой скорости.";
const char* const kFarText =
    "Допустимые значения расстояния не должны превышать 10 (в единицах расстояния между звездами).";
const char* const kNearText = "Admissible values are between 0.05 and 10 (in units of the Planet -- Star distance).";
const char* const kPlanetSpeedText =
    "Допустимые значения лежат в интервале от  0 до 10 единиц невозмущенной круговой скорости.";
const char* const kHeavyRadiusText =
    "Допустимые значения лежат в интервале от  0.01 до 0.1 (в единицах расстояния между звездами).";
const char* const kLightRadiusText =
    "Допустимые значения лежат в интервале от  0.005 до 0.1 (в единицах расстояния между звездами).";

// Refused values come back at the limit they crossed, for example 1.5 for the star speed becomes
// 1.3 and 0.001 for the light radius becomes 0.005. Angles and directions wrap silently instead:
// 200 becomes -160 and -270 becomes 90. A distance of 0.01 is refused about a star but accepted
// when the centre of mass is the origin.
const LimitCase kLimitCases[] = {
    {"MassAboveOne", "Text_Mass", "Scroll_Mass", false, "1.5", kMassText, "Масса второй звезды", "1.0", 10000,
     PanelField::Mass, 1},
    {"MassKeepsFiveDecimals", "Text_Mass", "Scroll_Mass", false, "0.123456", nullptr, nullptr, "0.12346", 1235,
     PanelField::Mass, 0.12346},
    {"StarSpeedAbove", "Text_Velpl", "Scroll_Velpl", false, "1.5", kStarSpeedText, "Скорость планеты", "1.3", 13000,
     PanelField::StarSpeed, 1.3},
    {"StarSpeedBelow", "Text_Velpl", "Scroll_Velpl", false, "0.1", kStarSpeedText, "Скорость планеты", "0.3", 3000,
     PanelField::StarSpeed, 0.3},
    {"DistanceAboveTenKeepsTheBar", "Text_Distance", "Scroll_Distance", false, "12", kFarText,
     "Расстояние до планеты", "10.0", 240, PanelField::Distance, 10},
    {"DistanceNearAStar", "Text_Distance", "Scroll_Distance", false, "0.01", kNearText, "Distance of the Satellite",
     "0.05", 50, PanelField::Distance, 0.05},
    {"DistanceNearTheCentreIsAccepted", "Text_Distance", "Scroll_Distance", true, "0.01", nullptr, nullptr, "0.01",
     10, PanelField::Distance, 0.01},
    {"DistanceBeyondTheBarHoldsItAtItsEnd", "Text_Distance", "Scroll_Distance", false, "35", kFarText,
     "Расстояние до планеты", "10.0", 240, PanelField::Distance, 10},
    {"PlanetSpeedAboveTen", "Text_Velsat", "Scroll_Velsat", false, "12", kPlanetSpeedText, "Скорость планеты",
     "10.0", 15000, PanelField::PlanetSpeed, 10},
    {"PlanetSpeedBeyondTheBar", "Text_Velsat", "Scroll_Velsat", false, "3", nullptr, nullptr, "3.0", 15000,
     PanelField::PlanetSpeed, 3},
    {"AngleWrapsWithoutMessage", "Text_Angle", "Scroll_Angle", false, "200", nullptr, nullptr, "-160.0", -16000,
     PanelField::Angle, -160},
    {"DirectionWrapsWithoutMessage", "Text_Angvel", "Scroll_Angvel", false, "-270", nullptr, nullptr, "90.0", 9000,
     PanelField::Direction, 90},
    {"HeavyRadiusAbove", "Text_StarRadius", "Scroll_StarRadius", false, "0.2", kHeavyRadiusText, "Радиус звезды",
     "0.1", 10000, PanelField::HeavyRadius, 0.1},
    {"HeavyRadiusBelow", "Text_StarRadius", "Scroll_StarRadius", false, "0.001", kHeavyRadiusText, "Радиус звезды",
     "0.01", 1000, PanelField::HeavyRadius, 0.01},
    {"LightRadiusBelow", "Text_PlanetRadius", "Scroll_PlanetRadius", false, "0.001", kLightRadiusText,
     "Радиус звезды", "0.005", 500, PanelField::LightRadius, 0.005},
    {"LightRadiusAbove", "Text_PlanetRadius", "Scroll_PlanetRadius", false, "0.5", kLightRadiusText,
     "Радиус звезды", "0.1", 10000, PanelField::LightRadius, 0.1},
};

// Runs each `LimitCase` against an already started program.
class PanelLimits : public StartedQuessel, public ::testing::WithParamInterface<LimitCase> {};

// Each row is entered into its box and confirmed with Enter. Then the test checks four things: the
// dialog (or that none appeared), the box text, the bar position, and the stored value.
// `answerOk()` comes before the typing so the warning raised during Enter already has its answer.
TEST_P(PanelLimits, ClampsWithItsMessageAndMovesTheBar) {
    const LimitCase& c = GetParam();
    // The origin is switched before typing, so the distance is judged against the centre of mass
    // rather than a star.
    if (c.aboutCentre) find<QRadioButton>("Option_Center").click();
    if (c.message) answerOk();
    typeAndEnter(c.box, QString::fromUtf8(c.typed));
    if (c.message) {
        expectMessage(QString::fromUtf8(c.message), QString::fromUtf8(c.title), tessmoor::Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(ctx_.scripted().calls().empty());
    }
    EXPECT_EQ(box(c.box).text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(bar(c.bar).value(), c.position);
    // Checks the stored value as well as the text, so a box that only displays the clamp would
    // fail.
    EXPECT_DOUBLE_EQ(PanelFieldValue(entered(), c.field), c.stored);
}

// Each instance takes its test name from the case's `name` field.
INSTANTIATE_TEST_SUITE_P(EntryRows, PanelLimits, ::testing::ValuesIn(kLimitCases),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// The panel's boxes under its Ok, and under the commands of the view windows that run with them.
class QuesselEntryCommands : public QuesselBeforeStart,
                             public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    // The run as an accept of the panel leaves it: a start without an example turns the pre-run
    // off, and every accept of the same values (Закрыть's too) turns it on again.
    void SetUp() override {
        startWithItsViews();
        panel().ApplyParameters();
    }
    // Describes the panel's entry-command checks from its profile and adds the view windows'
    // commands reached through `Mnu_m6`. It also adds one written refusal and one refusal that
    // must stop several commands together.
    tessmoor::EntryCommandWindow quesselEntryCommands() {
        tessmoor::EntryCommandWindow u = entryCommandWindow(QuesselPanelProfile());
        addViewWindowCommands(u, "Mnu_m6");
        // The light star, of half the heavy one's mass, stands 2/3 above the centre of mass: a planet
        // 0.7 above the centre is 0.033333 from it, nearer than the 0.05 a distance about a star keeps.
        u.writtenRefusals = {
            {.name = "0.7 above the centre of mass, converted to the light star",
             .box = QStringLiteral("Text_Distance"),
             .enter = convertedStart("Option_Center", {{"Text_Distance", "0.7"}, {"Text_Angle", "0"}}, "Option_Geo"),
             .message = QString::fromUtf8(kNearText),
             .bound = 0.05},
        };
        // The light star takes no ratio below a hundredth as its origin: typed after the origin was
        // chosen, the ratio stops the view's commands at the message the choice itself gives.
        u.refusedTogether = tessmoor::RefusedTogether{
            .enter =
                [this] {
                    // `convertedStart` returns a callable, and the trailing call runs it at once.
                    // The mass-0.5 start about the centre is therefore converted to `Option_Geo`
                    // before the too-small ratio 0.005 is typed.
                    convertedStart("Option_Center", {{"Text_Mass", "0.5"}}, "Option_Geo")();
                    enterRows({{"Text_Mass", "0.005"}});
                },
            .message = QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0.01."),
            .commands = {QStringLiteral("Command_Restart"), QStringLiteral("Command_Go")}};
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form_Settings, QuesselEntryCommands, quesselEntryCommands());

class QuesselBarsReturn : public QuesselBeforeStart, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    // Unlike the entry-command fixture, this one only starts with its views and never accepts the
    // panel first.
    void SetUp() override { startWithItsViews(); }
};

TESSMOOR_BAR_RETURN_CHECKS(Form_Settings, QuesselBarsReturn, barReturnWindow(QuesselPanelProfile()));

// The distance the view's Restart takes says whether the start lies too far out for a pre-run:
// a 5 typed beyond 3 and corrected to 0.5 key by key, the box not left, keeps it.
TEST_F(QuesselBeforeStart, ADistanceTakenBeyondThreeAloneClearsThePreRun) {
    // `preRun` is the `PreRunFlag` expected after the view's Restart has taken the distance in the
    // box.
    struct Case {
        const char* name;
        const char* typed;    // before the erasing, or the whole text
        const char* then;     // typed after the box was erased, or none
        double distance;
        int preRun;
    };
    // In the first case, 5 stays in the box, so Restart takes 5 and the pre-run goes off. In the
    // second, 5 is erased and replaced by 0.5 without leaving the box, so Restart takes 0.5 and
    // the pre-run stays on. The flag follows only the value Restart reads.
    const Case cases[] = {{"taken beyond three", "5", nullptr, 5, 0},
                          {"corrected on the way", "5", "0.5", 0.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the program, so the typing and flag left by the previous case cannot
        // carry over.
        program_.reset();
        startWithItsViews();
        panel().ApplyParameters();
        ViewWindow& view = heavyStarViewWithThePanel();
        // Precondition: the accepted start has turned the pre-run on, so a 0 afterwards can only
        // come from the typed distance.
        ASSERT_EQ(state().PreRunFlag, 1);
        typeInThePanel("Text_Distance", QString::fromLatin1(c.typed));
        if (c.then) {
            QLineEdit& distance = box("Text_Distance");
            // Moves the caret to the end without selecting, so the backspaces erase the text one
            // character at a time. The count is taken from the text length before the loop starts.
            distance.end(false);
            for (int n = distance.text().size(); n > 0; --n) QTest::keyClick(&distance, Qt::Key_Backspace);
            QTest::keyClicks(&distance, QString::fromLatin1(c.then));
        }
        // The box is left only by activating another window, not by Enter, so Restart sees
        // whatever value the keys alone stored.
        view.activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&view));
        tessmoor::clickAsTeacher(ctx_.scripted(), tessmoor::testing::requireChild<QPushButton>(view, "Command_Restart"));
        EXPECT_EQ(state().InputDistance, c.distance);
        EXPECT_EQ(state().PreRunFlag, c.preRun);
    }
}

// Moving focus to another box validates the one being left. 1.5 is refused with the mass message,
// clamped to 1.0, and focus goes back to the mass box.
TEST_F(StartedQuessel, LeavingABoxForAnotherControlValidatesIt) {
    typeInThePanel("Text_Mass", QStringLiteral("1.5"));
    QLineEdit& mass = box("Text_Mass");
    // The answer is queued before the focus change, because the warning is raised as the focus
    // moves.
    answerOk();
    box("Text_Velpl").setFocus(Qt::MouseFocusReason);
    expectMessage(QString::fromUtf8(kMassText), QStringLiteral("Масса второй звезды"),
                  tessmoor::Dialogs::Icon::Warning);
    EXPECT_EQ(mass.text(), QStringLiteral("1.0"));
    EXPECT_TRUE(mass.hasFocus()) << "back to the box";
}

// Dragging a bar writes both its box and the stored value. The distance bar is scaled ×1000, so
// 30000 reads 30.0, and a distance beyond 3 clears the pre-run. The planet-speed bar is scaled
// ×10000, so 15000 reads 1.5.
TEST_F(StartedQuessel, DraggingABarWritesItsBoxAndTheStoredValue) {
    bar("Scroll_Distance").setValue(30000);
    EXPECT_EQ(box("Text_Distance").text(), QStringLiteral("30.0"));
    EXPECT_DOUBLE_EQ(entered().InputDistance, 30);
    EXPECT_EQ(state().PreRunFlag, 0) << "a distance beyond 3 gets no pre-run";
    bar("Scroll_Velsat").setValue(15000);
    EXPECT_EQ(box("Text_Velsat").text(), QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(entered().InputSpeed, 1.5);
}

TEST_F(StartedQuessel, TypingChangesTheStartAtOnce) {
    const PhasePoint before = state().TestBodyStart;
    QLineEdit& angle = box("Text_Angle");
    angle.selectAll();
    QTest::keyClicks(&angle, QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(entered().InputAngle, 90);
    // A quarter turn about the light star at (0, 2/3): the planet moves from above it to its right.
    EXPECT_NEAR(entered().TestBodyStart.x, before.x + 0.24, 1e-12);
    EXPECT_NEAR(entered().TestBodyStart.y, before.y - 0.24, 1e-12);
}

// While typing, a star speed of 1.4 is stored but the binary orbit is left as it was. After Enter
// clamps it to 1.3, the semi-major axis becomes 1/(2 - 1.69) = 1/0.31, about 3.2258.
TEST_F(StartedQuessel, FastStarsAreStoredButNotRecomputedUntilValidated) {
    QLineEdit& starSpeed = box("Text_Velpl");
    starSpeed.selectAll();
    QTest::keyClicks(&starSpeed, QStringLiteral("1.4"));
    EXPECT_DOUBLE_EQ(entered().StarSpeed, 1.4);
    EXPECT_DOUBLE_EQ(entered().BinarySemiMajor, 1) << "from 1.35 on nothing is recomputed";
    answerOk();
    QTest::keyClick(&starSpeed, Qt::Key_Return);
    // Clamped to 1.3: a = 1/(2 - 1.69).
    EXPECT_NEAR(entered().BinarySemiMajor, 1 / (2 - 1.69), 1e-12);
}

// A box left empty, or holding only a minus, keeps the stored value (mass 0.5, angle 0, star speed
// 1). Enter then rewrites the box from that stored value, and the star speed does so without any
// message.
TEST_F(StartedQuessel, EmptiedBoxesKeepTheStoredValue) {
    QLineEdit& mass = box("Text_Mass");
    mass.selectAll();
    QTest::keyClick(&mass, Qt::Key_Backspace);
    EXPECT_EQ(mass.text(), QString());
    EXPECT_DOUBLE_EQ(entered().MassRatio, 0.5);
    QTest::keyClick(&mass, Qt::Key_Return);
    EXPECT_EQ(mass.text(), QStringLiteral("0.5"));

    QLineEdit& angle = box("Text_Angle");
    angle.selectAll();
    QTest::keyClicks(&angle, QStringLiteral("-"));
    EXPECT_EQ(angle.text(), QStringLiteral("-"));
    EXPECT_DOUBLE_EQ(entered().InputAngle, 0);
    QTest::keyClick(&angle, Qt::Key_Return);
    EXPECT_EQ(angle.text(), QStringLiteral("0.0"));

    QLineEdit& starSpeed = box("Text_Velpl");
    starSpeed.selectAll();
    QTest::keyClick(&starSpeed, Qt::Key_Backspace);
    EXPECT_EQ(starSpeed.text(), QString());
    EXPECT_DOUBLE_EQ(entered().StarSpeed, 1);
    QTest::keyClick(&starSpeed, Qt::Key_Return);
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_EQ(starSpeed.text(), QStringLiteral("1.0"));
    EXPECT_DOUBLE_EQ(entered().StarSpeed, 1);
}

// The teacher clicks the stars' speed, empties it and types 1.2: the box reads 1.2 (nothing the
// program wrote into the emptied box is there for the keys to go into), and Enter and Ok take it.
TEST_F(StartedQuessel, AnEmptiedStarSpeedTakesTheKeysThatFollow) {
    // The text is selected and erased, so the digits that follow must land in an empty box with
    // nothing written back into it.
    QLineEdit& starSpeed = clickIntoAndSelectAll("Text_Velpl");
    QTest::keyClick(&starSpeed, Qt::Key_Backspace);
    EXPECT_EQ(starSpeed.text(), QString());
    QTest::keyClicks(&starSpeed, QStringLiteral("1.2"));
    EXPECT_EQ(starSpeed.text(), QStringLiteral("1.2"));
    QTest::keyClick(&starSpeed, Qt::Key_Return);
    // 1.2 lies inside the star-speed range, so neither Enter nor Ok may raise a dialog.
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "a message for an allowed speed";
    EXPECT_EQ(starSpeed.text(), QStringLiteral("1.2"));
    tessmoor::clickAsTeacher(ctx_.scripted(), find<QPushButton>("Command_Ok"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_DOUBLE_EQ(state().StarSpeed, 1.2);
}

// A lone decimal point is treated like an empty box. The stored speed stays 1, and Enter restores
// the box to 1.0.
TEST_F(StartedQuessel, LoneSeparatorIsSkippedAndRestoredOnEnter) {
    QLineEdit& speed = box("Text_Velsat");
    speed.selectAll();
    QTest::keyClick(&speed, Qt::Key_Backspace);
    QTest::keyClicks(&speed, QStringLiteral("."));
    EXPECT_EQ(speed.text(), QStringLiteral("."));
    EXPECT_DOUBLE_EQ(entered().InputSpeed, 1);
    QTest::keyClick(&speed, Qt::Key_Return);
    EXPECT_EQ(speed.text(), QStringLiteral("1.0"));
}

// `start` is set directly, `caret` is the cursor position before the keys are sent, and `result`
// is the text after them.
struct KeyCase {
    const char* name;
    const char* box;
    const char* start;
    int caret;
    const char* keys;
    const char* result;
};

// Keys are filtered one at a time. On 0.5 the extra point in ".1" is dropped while the 1 is kept,
// giving 0.51. A minus is taken only in the angle and direction boxes, only at position 0, and
// only when none is there yet, and nothing may be typed in front of an existing minus.
const KeyCase kKeyCases[] = {
    {"LetterRefused", "Text_Mass", "0.5", 3, "a", "0.5"},
    {"CommaRefusedInAPointLocale", "Text_Mass", "0", 1, ",", "0"},
    {"SecondSeparatorRefused", "Text_Distance", "0.5", 3, ".1", "0.51"},
    {"MinusRefusedInUnsignedBox", "Text_Velsat", "1", 0, "-", "1"},
    {"MinusAcceptedAtTheStartOfTheAngle", "Text_Angle", "45", 0, "-", "-45"},
    {"MinusAcceptedAtTheStartOfTheDirection", "Text_Angvel", "45", 0, "-", "-45"},
    {"MinusRefusedInsideTheAngle", "Text_Angle", "45", 1, "-", "45"},
    {"SecondMinusRefused", "Text_Angle", "-45", 0, "-", "-45"},
    {"DigitRefusedInFrontOfTheMinus", "Text_Angvel", "-45", 0, "1", "-45"},
};

class PanelKeys : public StartedQuessel, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PanelKeys, KeyFilter) {
    const KeyCase& c = GetParam();
    QLineEdit& b = box(c.box);
    // `setText` puts the starting text in without passing through the key filter; only the keys
    // that follow are filtered.
    b.setText(QString::fromLatin1(c.start));
    b.setCursorPosition(c.caret);
    QTest::keyClicks(&b, QString::fromLatin1(c.keys));
    EXPECT_EQ(b.text(), QString::fromLatin1(c.result));
    // Refused keys are dropped silently, so the beep count must stay 0.
    EXPECT_EQ(ctx_.beeps(), 0) << "the panel never beeps";
}

INSTANTIATE_TEST_SUITE_P(EntryRows, PanelKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A paste is taken whole or not at all. "0.3x" fails on the letter and "-0.3" fails on the minus
// the mass box refuses, and both leave 0.5 in place. "0.3" is accepted and stored at once.
TEST_F(StartedQuessel, PastedTextIsTakenOnlyWhenItCouldHaveBeenTyped) {
    QLineEdit& mass = box("Text_Mass");
    mass.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0.3x"));
    mass.paste();
    EXPECT_EQ(mass.text(), QStringLiteral("0.5"));
    QApplication::clipboard()->setText(QStringLiteral("-0.3"));
    mass.selectAll();
    mass.paste();
    EXPECT_EQ(mass.text(), QStringLiteral("0.5"));
    QApplication::clipboard()->setText(QStringLiteral("0.3"));
    mass.selectAll();
    mass.paste();
    EXPECT_EQ(mass.text(), QStringLiteral("0.3"));
    EXPECT_DOUBLE_EQ(entered().MassRatio, 0.3);
}

// With the decimal comma, the panel's messages name the values to type as the boxes take them:
// the rows' ranges, the distance's least, and the mass ratio the light star as origin needs.
TEST_F(QuesselBeforeStart, MessagesWriteTheirNumbersWithTheDecimalComma) {
    // The decimal comma is set before the start, so the panel is built under it and its messages
    // use it.
    ctx_.setDecimalComma(true);
    start();
    const tessmoor::RefusedTyping cases[] = {
        {"Text_Velpl", "1,5", "Допустимые значения лежат в интервале от 0,3 до 1,3 единиц невозмущенной круговой скорости."},
        {"Text_Distance", "0,01", "Admissible values are between 0,05 and 10 (in units of the Planet -- Star distance)."},
        {"Text_StarRadius", "0,2", "Допустимые значения лежат в интервале от  0,01 до 0,1 (в единицах расстояния между звездами)."},
        {"Text_PlanetRadius", "0,5", "Допустимые значения лежат в интервале от  0,005 до 0,1 (в единицах расстояния между звездами)."},
    };
    // Each case types a refused value written with the comma, and its message must show the row's
    // limits with the comma as well.
    for (const tessmoor::RefusedTyping& c : cases) tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, box(c.box), c);

    // 0,005 lies within the mass row's range, so Enter accepts it. The refusal comes only when
    // `Option_Geo` is chosen, with a critical message naming 0,01 in the comma form.
    typeAndEnter("Text_Mass", QStringLiteral("0,005"));
    answerOk();
    find<QRadioButton>("Option_Geo").click();
    expectMessage(QStringLiteral("You can use this frame of reference if the ratio of masses exceeds 0,01."),
                  QStringLiteral("Reference Frame"), tessmoor::Dialogs::Icon::Critical);
}

// Under the comma locale the point key is refused, so "0.3" becomes "03". "0,3" is taken as 0.3,
// Enter keeps the comma in the box, and the ×1000 distance bar moves to 300.
TEST_F(QuesselBeforeStart, CommaLocaleTakesACommaAndRefusesAPoint) {
    ctx_.setDecimalComma(true);
    start();
    QLineEdit& distance = box("Text_Distance");
    distance.selectAll();
    QTest::keyClicks(&distance, QStringLiteral("0.3"));
    EXPECT_EQ(distance.text(), QStringLiteral("03"));
    distance.selectAll();
    QTest::keyClicks(&distance, QStringLiteral("0,3"));
    EXPECT_DOUBLE_EQ(entered().InputDistance, 0.3);
    QTest::keyClick(&distance, Qt::Key_Return);
    EXPECT_EQ(distance.text(), QStringLiteral("0,3"));
    EXPECT_EQ(bar("Scroll_Distance").value(), 300);
}

}  // namespace
}  // namespace threebody::testing

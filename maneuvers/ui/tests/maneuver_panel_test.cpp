#include <QTest>

#include <cmath>
#include <functional>
#include <string>

#include "common/core/numbers.h"
#include "common/core/uniform_random.h"
#include "common/testing/bar_return_checks.h"
#include "common/testing/entry_command_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"
#include "common/testing/scroll_bar_gestures.h"
#include "common/ui/window_program.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/panel_rules.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::Dialogs;
using tessmoor::IsSet;

struct PanelCase {
    const char* name;
    bool natural;
    const char* box;
    const char* typed;
    const char* message;  // null when the value is taken
    const char* title;
    const char* boxAfter;
    const char* bar;  // the scroll bar beside the box, or null
    int barAfter;
};
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

// A number of 400 digits, pasted: far past every range.
const std::string kFourHundredDigits(400, '9');

class PanelInputs : public ManeuverWindowTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelInputs, HoldTheValueToItsRangeWithTheMessageOfTheUnits) {
    const PanelCase& c = GetParam();
    openPanel();
    find<QRadioButton>(c.natural ? "Option_Natural" : "Option_SI")->click();
    ctx_.scripted().clearCalls();
    if (c.message) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    type(c.box, utf8(c.typed));
    const auto& calls = ctx_.scripted().calls();
    if (c.message) {
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].text, utf8(c.message));
        EXPECT_EQ(calls[0].title, utf8(c.title));
        EXPECT_EQ(calls[0].icon, Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(find<QLineEdit>(c.box)->text(), utf8(c.boxAfter));
    if (c.bar) {
        EXPECT_EQ(find<QScrollBar>(c.bar)->value(), c.barAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothUnits, PanelInputs,
    ::testing::Values(
        PanelCase{"HeightSevenRadii", true, "Text_Height", "7", "Допустимые значения лежат в интервале от 0.01 до 5.0",
                  "Initial Height", "5.0", "Scroll_Height", 10000},
        PanelCase{"HeightBelowTheLeastKm", false, "Text_Height", "20",
                  "Допустимые значения лежат в интервале от 63.7 до 31 850", "Начальная высота", "63.7",
                  "Scroll_Height", 0},
        // Above the shown maximum of 8.75 radii as well: the range is still held.
        PanelCase{"HeightNineAboveTheMaximumShown", true, "Text_Height", "9",
                  "Допустимые значения лежат в интервале от 0.01 до 5.0", "Initial Height", "5.0", "Scroll_Height",
                  10000},
        PanelCase{"HeightTaken", true, "Text_Height", "0.5", nullptr, nullptr, "0.5", "Scroll_Height", 1000},
        PanelCase{"MaxHeightElevenRadii", true, "Text_MaxHeight", "11",
                  "Допустимые значения лежат в интервале от 0.01 до 10", "Максимальная высота", "10.0",
                  "Scroll_MaxHeight", 10000},
        PanelCase{"MaxHeight70000Km", false, "Text_MaxHeight", "70000",
                  "Допустимые значения лежат в интервале от 63.7 до 63 700", "Максимальная высота", "63700",
                  "Scroll_MaxHeight", 10000},
        PanelCase{"DeltaVAboveOne", true, "Text_Velocity", "1.2", "Допустимые значения лежат в интервале от  0.0 до 1.0",
                  "Начальная скорость:", "1.0", "Scroll_Velocity", 20000},
        PanelCase{"DeltaVAboveTheStationsSpeed", false, "Text_Velocity", "6",
                  "Допустимые значения лежат в интервале от 0.0 до 5.5902 км/с", "Начальная скорость:", "5.58967911",
                  "Scroll_Velocity", 20000},
        PanelCase{"Time150Periods", true, "Text_Time", "150",
                  "Допустимое время не должно превышать 100 периодов обращения.", "Время маневра", "100.0", nullptr, 0},
        PanelCase{"TimeOf400Digits", true, "Text_Time", kFourHundredDigits.c_str(),
                  "Допустимое время не должно превышать 100 периодов обращения.", "Время маневра", "100.0", nullptr, 0},
        PanelCase{"Time500000Seconds", false, "Text_Time", "500000",
                  "Допустимое время не должно превышать 400000 секунд.", "Время маневра", "400000", nullptr, 0},
        PanelCase{"AtmosphereOfTwoTenths", true, "Text_Atmosphere", "0.2",
                  "Допустимые значения лежат в интервале от 0 до 0.1", "Высота атмосферы", "0.1", "Scroll_Atmosphere",
                  10000},
        PanelCase{"Atmosphere1300Km", false, "Text_Atmosphere", "1300",
                  "Допустимые значения лежат в интервале от 0 до 1274 км", "Высота атмосферы", "1274",
                  "Scroll_Atmosphere", 10000},
        PanelCase{"ResistanceTwelve", true, "Text_Resistance", "12", "Допустимые значения лежат в интервале от 0 до 10",
                  "Сопротивление воздуха:", "10.0", "Scroll_Resistance", 10000}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

// With the decimal comma, a message names both ends of a range as the boxes take them typed: the
// station's speed in km/s that the panel works out and the ends its texts give alike.
TEST_F(ManeuverWindowTest, RangeMessagesWriteTheirNumbersWithTheDecimalComma) {
    ctx_.setDecimalComma(true);
    start();
    openPanel();
    const struct {
        bool natural;
        tessmoor::RefusedTyping typing;
    } cases[] = {
        // The station's speed at its first height of one radius, before a height is held.
        {false, {"Text_Velocity", "6", "Допустимые значения лежат в интервале от 0,0 до 5,5902 км/с"}},
        {false, {"Text_Height", "20", "Допустимые значения лежат в интервале от 63,7 до 31 850"}},
        {true, {"Text_Height", "7", "Допустимые значения лежат в интервале от 0,01 до 5,0"}},
        {true, {"Text_MaxHeight", "11", "Допустимые значения лежат в интервале от 0,01 до 10"}},
        {true, {"Text_Velocity", "1,2", "Допустимые значения лежат в интервале от  0,0 до 1,0"}},
        {true, {"Text_Atmosphere", "0,2", "Допустимые значения лежат в интервале от 0 до 0,1"}},
    };
    for (const auto& c : cases) {
        find<QRadioButton>(c.natural ? "Option_Natural" : "Option_SI")->click();
        tessmoor::expectMessageNamesNumbersWithTheComma(ctx_, *find<QLineEdit>(c.typing.box), c.typing);
    }
}

// A message naming a bound the panel works out in the units shown keeps its word: the number named
// is taken typed, and one unit of its last digit past it is refused. The impulse in km/s at the
// heights of one radius and of 63.7 km (where the station's own speed, 7.8656 km/s, was named and
// the box took up to 7.8665), and the atmosphere in whole kilometres.
TEST_F(ManeuverWindowTest, ComputedBoundsNamedInMessagesHoldWhenTypedBack) {
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "point");
        ctx_.setDecimalComma(comma);
        start();
        openPanel();
        find<QRadioButton>("Option_SI")->click();
        const tessmoor::NamedBoundTyping upper[] = {
            {"Text_Velocity", "6", tessmoor::NamedEnd::upper},
            {"Text_Atmosphere", "1300", tessmoor::NamedEnd::upper},
        };
        for (const tessmoor::NamedBoundTyping& c : upper)
            tessmoor::expectNamedBoundHolds(ctx_, *find<QLineEdit>(c.box), c);
        // A station at 0.01 radii, 63.7 km.
        QLineEdit& height = *find<QLineEdit>("Text_Height");
        height.selectAll();
        QTest::keyClicks(&height, comma ? QStringLiteral("63,7") : QStringLiteral("63.7"));
        QTest::keyClick(&height, Qt::Key_Return);
        tessmoor::expectNamedBoundHolds(ctx_, *find<QLineEdit>("Text_Velocity"),
                                        {"Text_Velocity", "8", tessmoor::NamedEnd::upper});
    }
}

struct BarCase {
    const char* bar;
    bool natural;
    int position;      // where the bar is dragged
    const char* text;  // what its box then shows
    int pageStep;      // one click beside the thumb
};

TEST_F(ManeuverWindowTest, ADraggedBarWritesItsBoxInThePresentUnits) {
    // Each bar's position is the natural value x its factor. The speed's and the atmosphere's
    // kilometres are those of the station at one radius, before its own bar moves it.
    const BarCase cases[] = {
        {"Scroll_Velocity", true, 10000, "0.5", 200},    {"Scroll_Velocity", false, 20000, "5.59", 200},
        {"Scroll_Atmosphere", true, 1000, "0.01", 100},  {"Scroll_Atmosphere", false, 1000, "127", 100},
        {"Scroll_Resistance", true, 2500, "2.5", 100},   {"Scroll_MaxHeight", false, 5000, "31850", 200},
        {"Scroll_Height", true, 4000, "2.0", 200},       {"Scroll_Height", false, 4000, "12740", 200},
    };
    openPanel();
    for (const BarCase& c : cases) {
        find<QRadioButton>(c.natural ? "Option_Natural" : "Option_SI")->click();
        QScrollBar& bar = *find<QScrollBar>(c.bar);
        bar.setValue(c.position);
        const QString box = QString::fromLatin1(c.bar).replace(QLatin1String("Scroll_"), QLatin1String("Text_"));
        EXPECT_EQ(find<QLineEdit>(box.toLatin1().constData())->text(), utf8(c.text)) << c.bar << " " << c.natural;
        bar.triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(bar.value(), c.position - c.pageStep) << c.bar;
    }
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

TEST_F(ManeuverWindowTest, TheAtmospheresKilometresFollowTheStationsHeight) {
    // The drag law reads the atmosphere's height in the station's orbit radii.
    openPanel();
    type("Text_Atmosphere", utf8("0.01"));
    EXPECT_EQ(find<QLabel>("Label_Atmosphere")->text(), utf8("127.4 km"));
    type("Text_Height", utf8("0.1"));
    EXPECT_EQ(find<QLabel>("Label_Atmosphere")->text(), utf8("70.1 km"));
    EXPECT_DOUBLE_EQ(window().panel().draft().AtmosphereHeight, 0.01);
    find<QRadioButton>("Option_SI")->click();
    EXPECT_EQ(find<QLineEdit>("Text_Atmosphere")->text(), utf8("70"));
    EXPECT_NEAR(window().panel().draft().AtmosphereHeight, 0.01, 1e-4);
}

TEST_F(ManeuverWindowTest, EnterOnAnEmptyOrUnreadableBoxShowsItsStoredValueAgain) {
    openPanel();
    struct Stored {
        const char* box;
        const double* value;  // the panel's draft, in natural units, as the box shows it
    };
    const PanelDraftValues& d = window().panel().draft();
    for (const Stored b : {Stored{"Text_Height", &d.InitialHeight}, Stored{"Text_MaxHeight", &d.MaxHeight},
                           Stored{"Text_Atmosphere", &d.AtmosphereHeight},
                           Stored{"Text_Resistance", &d.DragCoefficient}, Stored{"Text_Velocity", &d.DeltaV}}) {
        const double before = *b.value;
        for (const QString& typed : {QString(), utf8("."), utf8("-"), utf8("nan"), utf8("..5")}) {
            type(b.box, typed);
            const std::optional<double> shown = tessmoor::parseLocaleNumber(find<QLineEdit>(b.box)->text().toStdString(), false);
            ASSERT_TRUE(shown.has_value()) << b.box << " after \"" << typed.toStdString() << "\"";
            EXPECT_NEAR(*shown, before, 1e-9) << b.box;
            EXPECT_EQ(*b.value, before) << b.box;
        }
    }
}

TEST_F(ManeuverWindowTest, TheHeightStaysInItsRangeWhenItPassesTheMaximumShown) {
    openPanel();
    type("Text_MaxHeight", utf8("8"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    type("Text_Height", utf8("9"));
    EXPECT_DOUBLE_EQ(window().panel().draft().InitialHeight, 5);
    EXPECT_DOUBLE_EQ(window().panel().draft().MaxHeight, 8);
    EXPECT_LE(find<QScrollBar>("Scroll_Height")->value(), find<QScrollBar>("Scroll_Height")->maximum());
}

TEST_F(ManeuverWindowTest, SiUnitsRewriteTheDefaultsInKilometres) {
    openPanel();
    find<QRadioButton>("Option_SI")->click();
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("6370"));
    EXPECT_EQ(find<QLineEdit>("Text_MaxHeight")->text(), utf8("6969"));
    EXPECT_NEAR(s().InitialHeight, 1, 1e-12);
    // The rows follow the units: 0.11214 of 5.5897 km/s, 0.1 of the station's period one Earth
    // radius up is 0:23:52.
    EXPECT_EQ(rows().first(), utf8("0.6268     0:23:52     Вперед"));
    find<QRadioButton>("Option_Natural")->click();
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("1.0"));
    EXPECT_EQ(rows().first(), utf8("0.1121     0.1000     Вперед"));
}

// A height typed in km reads in km as typed wherever it is shown again: the natural units' label
// beside the box, and the box itself when the units come back to km, before and after Ok.
TEST_F(ManeuverWindowTest, AHeightTypedInKmReadsAsTypedAfterTheUnitsChangeAndBack) {
    openPanel();
    find<QRadioButton>("Option_SI")->click();
    type("Text_Height", utf8("7000"));
    find<QRadioButton>("Option_Natural")->click();
    EXPECT_EQ(find<QLabel>("Label_Height")->text(), utf8("7000 km"));
    find<QRadioButton>("Option_SI")->click();
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("7000"));
    find<QRadioButton>("Option_Natural")->click();
    QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
    EXPECT_NEAR(s().InitialHeight * 6370, 7000, 1e-9);
    openPanel();
    find<QRadioButton>("Option_SI")->click();
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("7000"));
}

TEST_F(ManeuverWindowTest, AMaxHeightBelowTheStationsIsLiftedWithoutAWord) {
    openPanel();
    find<QLineEdit>("Text_MaxHeight")->setText(utf8("0.5"));
    EXPECT_DOUBLE_EQ(window().panel().draft().MaxHeight, 1);
    EXPECT_EQ(find<QLabel>("Label_MaxHeight")->text(), utf8("6370 km"));
    EXPECT_TRUE(ctx_.scripted().calls().empty());
}

// OK's check that the station flies at least twice as high as the atmosphere reaches, in the
// kilometres the two labels show.
struct ClearanceCase {
    const char* height;
    const char* atmosphere;
    bool accepted;
    const char* raised = nullptr;  // the height box after a refusal
    int raisedBar = 0;             // and its bar
};
void PrintTo(const ClearanceCase& c, std::ostream* os) { *os << "h0 " << c.height << ", H " << c.atmosphere; }

class OkChecksTheStationClearsTheAtmosphere : public ManeuverWindowTest,
                                              public ::testing::WithParamInterface<ClearanceCase> {
protected:
    double km(const char* label) { return find<QLabel>(label)->text().section(QLatin1Char(' '), 0, 0).toDouble(); }
};

TEST_P(OkChecksTheStationClearsTheAtmosphere, AsTheLabelsKilometresSay) {
    const ClearanceCase& c = GetParam();
    openPanel();
    type("Text_Atmosphere", utf8(c.atmosphere));
    type("Text_Resistance", utf8("1"));
    type("Text_Height", utf8(c.height));
    EXPECT_EQ(km("Label_Height") >= 2 * km("Label_Atmosphere"), c.accepted) << "the case's own labels";
    if (!c.accepted) ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    find<QPushButton>("Command_OK")->click();
    EXPECT_EQ(window().panel().isVisible(), !c.accepted);
    if (c.accepted) return;
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text,
              utf8("Высота орбиты станции должна по меньшей мере вдвое превышать высоту атмосферы!"));
    EXPECT_EQ(ctx_.scripted().calls()[0].title, utf8("Начальная высота"));
    // The height is moved up to the lowest the bar gives whose labels clear the air, and the
    // next OK takes it.
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8(c.raised));
    EXPECT_DOUBLE_EQ(window().panel().draft().InitialHeight, std::stod(c.raised));
    EXPECT_DOUBLE_EQ(s().InitialHeight, 1) << "the refused heights reached the flight";
    EXPECT_EQ(find<QScrollBar>("Scroll_Height")->value(), c.raisedBar);
    EXPECT_GE(km("Label_Height"), 2 * km("Label_Atmosphere") - 1) << "within the labels' rounding";
    find<QPushButton>("Command_OK")->click();
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Heights, OkChecksTheStationClearsTheAtmosphere,
                         ::testing::Values(ClearanceCase{"0.08", "0.05", false, "0.112", 223},
                                           ClearanceCase{"0.1", "0.05", false, "0.112", 223},
                                           ClearanceCase{"0.12", "0.05", true}, ClearanceCase{"0.5", "0.1", true},
                                           ClearanceCase{"0.2", "0.1", false, "0.25", 500}));

// The height bar left with the station under the air: the message, and the height raised to the
// lowest the bar gives that clears twice the air (0.112 at bar 223 under an air of 0.05).
class LeavingTheHeightBar : public ManeuverWindowTest {
protected:
    // The panel of an active window, with an air 0.05 high that drags and the station at `height`.
    void openWithAirAndHeight(const char* height) {
        window().show();
        window().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
        openPanel();
        type("Text_Atmosphere", utf8("0.05"));
        type("Text_Resistance", utf8("1"));
        type("Text_Height", utf8(height));
    }
    void expectWarnedAndRaised() {
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        EXPECT_EQ(ctx_.scripted().calls()[0].text, utf8("The height of the initial orbit (orbit of the station) must be "
                                                         "greater than the height of the atmosphere!"));
        EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("0.112"));
        EXPECT_DOUBLE_EQ(window().panel().draft().InitialHeight, 0.112);
        EXPECT_EQ(find<QScrollBar>("Scroll_Height")->value(), 223);
    }
};

// The station at 331 km under an air 335 km high (0.052 Earth radii against 0.05 orbit radii): the
// height compared with the air in one unit is below it, as the labels' kilometres say.
TEST_F(LeavingTheHeightBar, ComparesTheHeightsAsTheLabelsKilometresDo) {
    const auto km = [this](const char* label) {
        return find<QLabel>(label)->text().section(QLatin1Char(' '), 0, 0).toDouble();
    };
    openWithAirAndHeight("0.052");
    ASSERT_LT(km("Label_Height"), km("Label_Atmosphere"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    find<QScrollBar>("Scroll_Height")->setFocus(Qt::TabFocusReason);
    find<QLineEdit>("Text_Atmosphere")->setFocus(Qt::TabFocusReason);
    expectWarnedAndRaised();
    EXPECT_GE(km("Label_Height"), 2 * km("Label_Atmosphere") - 1) << "within the labels' rounding";
}

// The teacher's path: six clicks on the height bar's left arrow bring the station from 0.112 down
// to 0.052, then a click into the impulse box leaves the bar.
TEST_F(LeavingTheHeightBar, AfterClicksOnItsArrowByAClickIntoAnotherBox) {
    openWithAirAndHeight("0.112");
    QScrollBar& bar = *find<QScrollBar>("Scroll_Height");
    const QPoint arrow = tessmoor::scrollBarPartRect(bar, QStyle::SC_ScrollBarSubLine).center();
    for (int i = 0; i < 6; ++i) QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, arrow);
    ASSERT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("0.052"));
    ASSERT_DOUBLE_EQ(window().panel().draft().InitialHeight, 0.052);
    EXPECT_TRUE(ctx_.scripted().calls().empty()) << "the bar is still being worked";
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    QTest::mouseClick(find<QLineEdit>("Text_Velocity"), Qt::LeftButton);
    expectWarnedAndRaised();
    // The raised height clears twice the air: Ok takes it without a word.
    QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_EQ(ctx_.scripted().calls().size(), 1u);
}

// In km every time counts the station's period at its height, 2 pi 6370 km (1 + h0)^1.5 / 7.905
// km/s: the status line, the panel's time box (a moment of its own, or one a maneuver holds) and
// the time box after a period.
TEST_F(ManeuverWindowTest, TimesInKmRunOnTheStationsPeriodAtItsHeight) {
    const auto clock = [](double seconds) { return tessmoor::formatNumber(seconds / 86400, "h:nn:ss", false); };
    for (const double h0 : {0.0, 1.0, 3.0}) {
        SCOPED_TRACE(::testing::Message() << "h0 " << h0);
        const double period = 2 * tessmoor::kPi * 6370 * std::pow(1 + h0, 1.5) / 7.905;
        LoadDefaultManeuvers(s());
        s().InitialHeight = h0;
        s().NaturalUnitsFlag = tessmoor::kFalse;
        window().FillPanel();
        window().Restart();
        const std::string& status = window().figure().statusText();
        EXPECT_NE(status.find(",  Время " + clock(0.1 * period) + ", Вперед"), std::string::npos) << status;

        openPanel();
        QLineEdit& time = *find<QLineEdit>("Text_Time");
        time.setText(QString::number(std::round(period / 2)));
        QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
        EXPECT_TRUE(ctx_.scripted().calls().empty()) << "half a period is a moment of its own";
        const int row = find<QListWidget>("List1")->currentRow();
        ASSERT_GE(row, 0);
        EXPECT_EQ(s().ManeuverList[static_cast<std::size_t>(row)].Time, kStepsPerPeriod / 2);
        EXPECT_TRUE(rows()[row].contains(QString::fromStdString(clock(period / 2)))) << rows()[row].toStdString();
        time.setText(QString::number(std::round(period / 10)));
        ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
        QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u) << "a tenth of the period is the first maneuver's";
        EXPECT_EQ(ctx_.scripted().calls()[0].text, utf8("Для этого момента маневр уже задан! Выберите другое время маневра."));
        ctx_.scripted().clearCalls();
        time.setText(QString());

        window().Restart();
        window().Go();
        for (int i = 0; i < s().TicksPerRevolution; ++i) window().timer().tick();
        window().Go();
        // The clock adds its steps in single precision: within a second of the period.
        const QStringList hms = find<QLabel>("Label_time")->text().split(QLatin1Char(':'));
        ASSERT_EQ(hms.size(), 3);
        EXPECT_NEAR(hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt(), period, 1.0)
            << find<QLabel>("Label_time")->text().toStdString();
    }
}

TEST_F(ManeuverWindowTest, OkAcceptsRestartsAndShowsTheRelativeWindow) {
    openPanel();
    type("Text_Height", utf8("0.5"));
    find<QPushButton>("Command_OK")->click();
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_FALSE(tessmoor::IsSet(s().InputsChanged));
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_TRUE(relative().isVisible());
    // The default scale after a change: 0.4 of the picture's smaller side shows (1 + 1.094)/1.5.
    const tessmoor::PictureBox& p = window().picture();
    EXPECT_NEAR(window().figure().geometry().Scale, 0.4 * std::min(p.width(), p.height()) / (2.094 / 1.5), 1e-3);
}

TEST_F(ManeuverWindowTest, ThePanelListsTheFlightAndEditsIt) {
    openPanel();
    EXPECT_EQ(rows(), (QStringList{utf8("0.1121     0.1000     Вперед"), utf8("0.1121     1.6000     Назад"),
                                   utf8("0.1120     3.0000     Вперед"), utf8("0.1120     4.5000     Назад")}));

    // A time already taken is refused, and the list stays.
    find<QLineEdit>("Text_Time")->setText(utf8("0.1"));
    ctx_.scripted().answerMessage(Dialogs::Answer::Ok);
    find<QPushButton>("Command_Add")->click();
    EXPECT_EQ(ctx_.scripted().calls().back().text,
              utf8("Для этого момента маневр уже задан! Выберите другое время маневра."));
    EXPECT_EQ(ctx_.scripted().calls().back().title, utf8("Маневр"));
    EXPECT_EQ(rows().size(), 4);

    // Without a time the new entry is manual and goes at the end.
    find<QLineEdit>("Text_Time")->setText(QString());
    find<QPushButton>("Command_Add")->click();
    ASSERT_EQ(rows().size(), 5);
    EXPECT_TRUE(rows().last().endsWith(utf8("Неопред.     Ручной")));

    // An earlier time goes in order.
    find<QLineEdit>("Text_Time")->setText(utf8("1"));
    find<QPushButton>("Command_Add")->click();
    ASSERT_EQ(rows().size(), 6);
    EXPECT_TRUE(rows()[1].contains(utf8("1.0000")));

    // Remove with nothing chosen drops the last; Clear keeps the first.
    find<QListWidget>("List1")->clearSelection();
    find<QListWidget>("List1")->setCurrentRow(-1);
    find<QPushButton>("Command_Remove")->setEnabled(true);
    find<QPushButton>("Command_Remove")->click();
    EXPECT_EQ(rows().size(), 5);
    find<QPushButton>("Command_Clear")->click();
    EXPECT_EQ(rows(), QStringList{utf8("0.1121     0.1000     Вперед")});
}

TEST_F(ManeuverWindowTest, ThePrintMenuStopsAtTheWarningOfTheBoxBeingEdited) {
    openPanel();
    tessmoor::expectPrintStopsAtTheBoxsWarning(ctx_, window(), QStringLiteral("Text_Height"), QStringLiteral("7"),
                                               utf8("Допустимые значения лежат в интервале от 0.01 до 5.0"));
}

TEST_F(ManeuverWindowTest, TheDefaultsButtonBringsTheDefaultFlightBackWithItsOptionsMarked) {
    find<QAction>("Mnu_Theory")->trigger();
    find<QAction>("Mnu_Bright")->trigger();
    ASSERT_FALSE(tessmoor::IsSet(s().TheoryCurveFlag));
    ASSERT_TRUE(tessmoor::IsSet(s().BrightPointFlag));
    openPanel();
    find<QPushButton>("Command_Clear")->click();
    type("Text_Height", utf8("2"));
    find<QPushButton>("Command_Default")->click();
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), utf8("1.00"));
    EXPECT_DOUBLE_EQ(s().InitialHeight, 1);
    // The defaults turn the theoretical trajectory on and the bright point off: the marks say so.
    EXPECT_TRUE(tessmoor::IsSet(s().TheoryCurveFlag));
    EXPECT_FALSE(tessmoor::IsSet(s().BrightPointFlag));
    EXPECT_TRUE(find<QAction>("Mnu_Theory")->isChecked());
    EXPECT_FALSE(find<QAction>("Mnu_Bright")->isChecked());
}

TEST_F(ManeuverWindowTest, AfterANewHeightTheKmSImpulseBoxShowsTheImpulseAddStores) {
    window().show();
    window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    openPanel();
    find<QRadioButton>("Option_SI")->click();
    const auto retype = [this](const char* name, const char* keys) {
        QLineEdit& box = *find<QLineEdit>(name);
        box.setFocus(Qt::MouseFocusReason);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(keys));
        QTest::keyClick(&box, Qt::Key_Tab);
    };
    // 2 km/s at one Earth radius up are 2 / (7.905 / sqrt 2) station circular speeds, which at two
    // radii up are 2 sqrt(2 / 3) km/s.
    retype("Text_Velocity", "2");
    retype("Text_Height", "12740");
    EXPECT_EQ(find<QLineEdit>("Text_Velocity")->text(), QStringLiteral("1.63299316"));
    QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
    const int row = find<QListWidget>("List1")->currentRow();
    ASSERT_GE(row, 0);
    EXPECT_DOUBLE_EQ(s().ManeuverList[static_cast<std::size_t>(row)].DeltaV, 2 / 7.905 * std::sqrt(2.0));
}

// A back push of 0.4 at 0.2 periods from a station at height 3, flown by Restart with the panel
// open: the Earth of radius 1/4 station radii (not the 1/2 of the height before), and a perigee
// near 0.35 that stays above it for a whole period.
TEST_F(ManeuverWindowTest, ARestartWithThePanelOpenFliesTheEarthOfTheHeightItShows) {
    window().show();
    window().activateWindow();
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    openPanel();
    find<QPushButton>("Command_Clear")->click();
    type("Text_Velocity", QStringLiteral("0.4"));
    find<QRadioButton>("Option_Direction3")->click();
    type("Text_Time", QStringLiteral("0.2"));
    QTest::mouseClick(find<QPushButton>("Command_Add"), Qt::LeftButton);
    type("Text_Height", QStringLiteral("3"));
    ASSERT_TRUE(ctx_.scripted().calls().empty());
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Restart"));
    EXPECT_DOUBLE_EQ(s().EarthRadius, 0.25) << "the Earth drawn and flown is not that of height 3";
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Go"));
    ASSERT_TRUE(window().running());
    for (int ticks = 0; ticks < 20000 && window().running() && s().ElapsedTime < 1; ++ticks) window().timer().tick();
    EXPECT_GE(s().ElapsedTime, 1);
    EXPECT_FALSE(IsSet(s().RunEnded)) << window().figure().statusText();
    EXPECT_DOUBLE_EQ(s().EarthRadius, 0.25);
}

// The panel's five barred boxes (in natural units) with the commands that take them: Ok, Add, and
// Start, Erase and a push of the window, which accept an open panel, and the option items that
// restart the flight from it. Each case starts from the default flight with the panel open.
class PellizoPanelOpen : public ManeuverWindowTest {
protected:
    void defaultFlightWithThePanelOpen() {
        if (window().running()) window().Go();
        LoadDefaultManeuvers(s());
        window().FillPanel();
        window().SyncOptionMarks();
        openPanel();
    }
};

class PellizoEntryCommands : public PellizoPanelOpen,
                             public ::testing::WithParamInterface<tessmoor::EntryCommandCheck> {
protected:
    tessmoor::EntryCommandWindow entryCommandWindow() {
        ManeuverShared& m = s();
        const auto box = [](const char* name, double minimum, double maximum, const char* below, const char* above,
                            double& value, double inRange, double otherInRange) {
            tessmoor::EntryBox b = tessmoor::rangeBox(QString::fromLatin1(name), minimum, maximum, QString::fromUtf8(above),
                                                      [&value] { return value; }, inRange, otherInRange, 1e-6);
            b.belowMessage = QString::fromUtf8(below);
            return b;
        };
        tessmoor::EntryCommandWindow u{.ctx = &ctx_, .window = &window(), .boxes = {}, .commands = {}, .prepare = {}};
        u.boxes = {
            box("Text_Height", 0.01, 5, "Допустимые значения лежат в интервале от 0.01 до 5.0",
                "Допустимые значения лежат в интервале от 0.01 до 5.0", m.InitialHeight, 2, 3),
            // A largest height below the station's is raised to it without a message: only its
            // upper side is declared.
            box("Text_MaxHeight", 0, 10, "", "Допустимые значения лежат в интервале от 0.01 до 10", m.MaxHeight, 6, 8),
            box("Text_Atmosphere", 0, 0.1, "", "Допустимые значения лежат в интервале от 0 до 0.1", m.AtmosphereHeight,
                0.01, 0.02),
            box("Text_Resistance", 0, 10, "", "Допустимые значения лежат в интервале от 0 до 10", m.DragCoefficient, 2,
                4),
        };
        // The boxes below take no minus, and their ranges start at 0. After a warning the focus
        // goes where the teacher's click sent it (the panel's rule).
        for (tessmoor::EntryBox& b : u.boxes) {
            b.takesFocusBack = false;
            if (b.minimum <= 0)
                b.notApplicable = {{tessmoor::EntryCase::BelowRange, "the box takes no minus and its range starts at 0"}};
        }
        for (const char* name : {"Command_OK", "Command_Add", "Command_Go", "Command_Erase", "Command_Push0",
                                 "Mnu_Theory", "Mnu_Bright", "Command_Restart", "Option_Reproduce", "Mnu_Out",
                                 "Mnu_Dark"})
            u.commands.push_back({.name = QString::fromLatin1(name)});
        u.commandsCheckFurther = true;
        // A bar writes its box, and so the panel's draft: what the flight runs once a command takes it.
        const PanelDraftValues& d = window().panel().draft();
        const auto bar = [](const char* name, const char* boxName, const double& value) {
            return tessmoor::EntryBar{.name = QString::fromLatin1(name), .box = QString::fromLatin1(boxName),
                                      .model = [&value] { return value; }, .tolerance = 1e-6};
        };
        u.bars = {bar("Scroll_Height", "Text_Height", d.InitialHeight),
                  bar("Scroll_MaxHeight", "Text_MaxHeight", d.MaxHeight),
                  bar("Scroll_Atmosphere", "Text_Atmosphere", d.AtmosphereHeight),
                  bar("Scroll_Resistance", "Text_Resistance", d.DragCoefficient)};
        u.runState = [this] {
            return QStringLiteral("running %1 maneuvers %2").arg(window().running()).arg(s().ManeuverList.size());
        };
        // Every field of the record that the flight and the pictures read, but for what time moves,
        // and the Earth and the scale each picture took from it.
        u.record = [this] { return flightRecord(); };
        u.tick = [this] {
            s().RunningFlag = tessmoor::kTrue;
            for (int i = 0; i < 5; ++i) window().timer().tick();
        };
        // Both pictures drawn again from the record (the relative window's own items redraw its
        // picture with the panel open), their star fields from the same seed each time, so that
        // an image differs only by what the record holds.
        u.redraw = [this] {
            program_->random() = tessmoor::UniformRandom();
            window().drawPictures();
        };
        // The teacher drags the window's edge out and back: the first resize closes the panel
        // without its checks, and the pictures come back to the scale of the size they had. The
        // window's Start then flies what the panel's commands took.
        u.hidePanel = [this] {
            const QSize size = window().size();
            window().resize(size + QSize(40, 30));
            QApplication::processEvents();
            window().resize(size);
            QApplication::processEvents();
        };
        u.noCancelPanel = "the panel has no cancel: Ok and Добавить take its values, and a window event closes it "
                          "without them (the route that hides it)";
        u.noWrittenRefusals = "a units change and a new height write the boxes with the same values in other units, "
                              "and the boxes check the value, not its units; the height the panel raises to clear "
                              "the atmosphere and the maximum height raised to the station's stay within their ranges";
        u.prepare = [this] { defaultFlightWithThePanelOpen(); };
        // The print dialog's Start; the relative window's own items redraw its picture only, and its
        // context menu is the main window's.
        u.commandsElsewhere = {tessmoor::printDialogStart(ctx_, window(), false)};
        // A station at 0.06 with an atmosphere of 0.1 and a resistance of 1: each box takes its value,
        // Ok refuses them together (the station's height must be twice the atmosphere's at least).
        u.refusedTogether = tessmoor::RefusedTogether{
            .enter = [this] {
                type("Text_Height", QStringLiteral("0.06"));
                type("Text_Resistance", QStringLiteral("1"));
                type("Text_Atmosphere", QStringLiteral("0.1"));
                ASSERT_TRUE(ctx_.scripted().calls().empty()) << "a box refused its own value";
                ASSERT_DOUBLE_EQ(window().panel().draft().InitialHeight, 0.06);
                ASSERT_DOUBLE_EQ(window().panel().draft().AtmosphereHeight, 0.1);
            },
            .message = utf8(kAtmosphereHalfStation),
            .commands = {QStringLiteral("Command_Go"), QStringLiteral("Command_Restart"),
                         QStringLiteral("Option_Reproduce"), QStringLiteral("Mnu_Out"), QStringLiteral("Mnu_Dark"),
                         QStringLiteral("Mnu_Theory"), QStringLiteral("Command_Print")}};
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, PellizoEntryCommands, entryCommandWindow());

// The panel's five bars (in natural units) moved and moved back keep the draft's values, every digit.
class PellizoBars : public PellizoPanelOpen, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {
protected:
    tessmoor::WindowWithBars bars() {
        using tessmoor::barOverItsBox;
        return {.ctx = &ctx_,
                .window = &window(),
                .bars = {barOverItsBox("Height", "2.123456"), barOverItsBox("MaxHeight", "6.123456"),
                         barOverItsBox("Atmosphere", "0.0123456"), barOverItsBox("Resistance", "2.123456"),
                         barOverItsBox("Velocity", "0.1234567")},
                .prepare = [this] { defaultFlightWithThePanelOpen(); },
                .values = [this] {
                    const PanelDraftValues& d = window().panel().draft();
                    return tessmoor::namedValues({{"h", d.InitialHeight},
                                                  {"h_max", d.MaxHeight},
                                                  {"h_atm", d.AtmosphereHeight},
                                                  {"k", d.DragCoefficient},
                                                  {"dv", d.DeltaV},
                                                  {"dv_chosen", static_cast<double>(d.deltaVChosen)}},
                                                 17);
                },
                // The heights and the delta-v shown in kilometres after the natural units.
                .switches = {tessmoor::optionSwitch(ctx_, window(), "the units: natural, then km and km/s",
                                                    "Option_Natural", "Option_SI")}};
    }
};

TESSMOOR_BAR_RETURN_CHECKS(Form1, PellizoBars, bars());

// "Выполнить" chosen with the real mouse while "Запомнить" is marked and the panel holds what its
// Ok refuses: a box's own warning (on the press) or the panel's check of its values together (on
// the click) stops the mode's change, and the marks still show "Запомнить", the mode the flight
// keeps.
class ReproduceStopped;

struct ReproduceStopCase {
    const char* name;
    std::function<void(ReproduceStopped&)> enter;
    const char* message;
};

class ReproduceStopped : public ManeuverWindowTest, public ::testing::WithParamInterface<ReproduceStopCase> {
public:
    // Typed and left: the box's own check takes it.
    void typeLeaving(const char* box, const QString& text) { type(box, text); }
    // Typed key by key, the focus left in the box.
    void typeStaying(const char* box, const QString& text) { tessmoor::typeAsTeacher(*find<QLineEdit>(box), text); }
};

TEST_P(ReproduceStopped, LeavesTheModeAndItsMarksAsTheyWere) {
    openPanel();
    find<QRadioButton>("Option_Store")->click();
    ASSERT_FALSE(IsSet(s().ExecuteMode));
    GetParam().enter(*this);
    ctx_.scripted().clearCalls();
    ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok);
    auto& reproduce = *find<QRadioButton>("Option_Reproduce");
    ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(reproduce.window()));
    tessmoor::clickAsTeacher(ctx_.scripted(), reproduce);

    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, utf8(GetParam().message));
    EXPECT_FALSE(IsSet(s().ExecuteMode));
    EXPECT_TRUE(find<QRadioButton>("Option_Store")->isChecked());
    EXPECT_FALSE(reproduce.isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, ReproduceStopped,
    ::testing::Values(
        ReproduceStopCase{"ABoxsWarning",
                          [](ReproduceStopped& t) { t.typeStaying("Text_Height", QStringLiteral("9")); },
                          "Допустимые значения лежат в интервале от 0.01 до 5.0"},
        ReproduceStopCase{"ThePanelsCheckOfItsValuesTogether",
                          [](ReproduceStopped& t) {
                              t.typeLeaving("Text_Height", QStringLiteral("0.06"));
                              t.typeLeaving("Text_Resistance", QStringLiteral("1"));
                              t.typeLeaving("Text_Atmosphere", QStringLiteral("0.1"));
                          },
                          kAtmosphereHalfStation}),
    [](const ::testing::TestParamInfo<ReproduceStopCase>& info) { return std::string(info.param.name); });

// The impulse's box feeds the maneuver Add puts into the list (a restart takes the current
// maneuver from the list again): what Add stores is what the box shows.
class PellizoImpulseEntryCommands : public PellizoEntryCommands {
protected:
    tessmoor::EntryCommandWindow impulseEntryCommandWindow() {
        tessmoor::EntryCommandWindow u = entryCommandWindow();
        auto* list = find<QListWidget>("List1");
        // The maneuver Add chose in the list; before Add, the one being entered (the panel's).
        const auto added = [this, list] {
            const int row = list->currentRow();
            return row >= 0 ? s().ManeuverList[static_cast<std::size_t>(row)].DeltaV : window().panel().draft().DeltaV;
        };
        u.boxes = {tessmoor::rangeBox(QStringLiteral("Text_Velocity"), 0, 1,
                                      QString::fromUtf8("Допустимые значения лежат в интервале от  0.0 до 1.0"), added,
                                      0.3, 0.6, 1e-6)};
        u.boxes[0].takesFocusBack = false;
        u.boxes[0].notApplicable = {{tessmoor::EntryCase::BelowRange, "the impulse takes no minus and starts at 0"}};
        u.commands = {{.name = QStringLiteral("Command_Add")}};
        // The impulse's bar writes the maneuver being entered, which only Add puts in the list;
        // the panel's other bars are checked with its other boxes.
        u.bars.clear();
        u.noBars = "the impulse's value runs only through Add";
        u.commandsElsewhere.clear();
        u.noCommandsElsewhere = "the impulse's value runs only through Add, in the panel";
        u.refusedTogether.reset();
        u.noRefusedTogether = "Add takes the impulse into the list; the panel's values together are Ok's";
        u.hidePanel = {};
        u.noHidePanel = "the impulse runs only through Add, in the panel: hidden, nothing runs it; the panel's "
                        "resize is checked with its other boxes, and its next opening shows the list's impulse";
        return u;
    }
};

TESSMOOR_ENTRY_COMMAND_CHECKS(Form1, PellizoImpulseEntryCommands, impulseEntryCommandWindow());

}  // namespace
}  // namespace maneuvers

// The input panel: its read-outs, the boxes' limits and messages, the panel's checks, and the
// paths that take its values without leaving a box.

#include "twobody/vaunder/ui/tests/precession_test_support.h"

#include "common/testing/entry_command_checks.h"
#include "common/testing/message_numbers_checks.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/patient_wait.h"
#include "common/testing/scripted_dialogs.h"
#include "common/ui/numeric_entry.h"
#include "twobody/vaunder/model/precession_inputs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include <cmath>
#include <stdexcept>
#include <string>

namespace vaunder {
namespace {

using Answer = tessmoor::Dialogs::Answer;

class PrecessionPanelTest : public PrecessionWindowTest {
protected:
    void SetUp() override {
        start();
        find<QAction>("Mnu_Input")->trigger();
    }
    // The box's validation, as leaving it for another control runs it.
    void leave(const char* box) {
        entryOf(box).validate();
    }
    tessmoor::NumericEntry& entryOf(const char* boxName) {
        QLineEdit* box = find<QLineEdit>(boxName);
        for (QObject* o : box->children())
            if (auto* e = dynamic_cast<tessmoor::NumericEntry*>(o); e && &e->box() == box) return *e;
        ADD_FAILURE() << "no entry on " << boxName;
        throw std::runtime_error("no entry");
    }
    const tessmoor::DialogCall& lastCall() { return ctx_.scripted().calls().back(); }
};

TEST_F(PrecessionPanelTest, ThePrintMenuStopsAtTheWarningOfTheBoxBeingEdited) {
    tessmoor::expectPrintStopsAtTheBoxsWarning(ctx_, window(), QStringLiteral("Text_Distance"), QStringLiteral("30"),
                                               QStringLiteral("Допустимые значения лежат в интервале от 2 до 20"));
    EXPECT_TRUE(panelShown());
}

TEST_F(PrecessionPanelTest, ShowsTheDefaultsWithTheirSpeedsAndDistances) {
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(boxText("Text_Oblat"), QStringLiteral("0.5"));
    EXPECT_EQ(boxText("Text_Distance"), QStringLiteral("8.0"));
    EXPECT_EQ(boxText("Text_Velocity"), QStringLiteral("0.55"));
    EXPECT_EQ(text("Label_circ"), QStringLiteral("1.0039"));
    EXPECT_EQ(text("Label_esc"), QStringLiteral("1.4161"));
    EXPECT_EQ(text("Label_min"), QStringLiteral("0.4463"));
    EXPECT_EQ(text("Label_MaxDist"), QStringLiteral("8.000"));
    EXPECT_EQ(text("Label_MinDist"), QStringLiteral("1.239"));
}

TEST_F(PrecessionPanelTest, WithoutDeformationTheMinimumSpeedIsHidden) {
    type("Text_Oblat", QStringLiteral("0"));
    EXPECT_TRUE(find<QLabel>("Label_min")->isHidden());
    EXPECT_TRUE(find<QLabel>("Label_M")->isHidden());
    // The read-outs are the panel's own: the run keeps the deformed planet's minimum speed.
    EXPECT_GT(run().MinimumSpeed, 0);
}

struct LimitCase {
    const char* name;
    const char* box;
    const char* typed;
    const char* message;  // null: none
    const char* title;
    const char* bar;
    int barValue;
    double value;
    const char* shown;
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PanelLimits : public PrecessionPanelTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PanelLimits, ClampWithTheirMessageOrKeepTheExactValue) {
    const LimitCase& c = GetParam();
    type(c.box, QString::fromUtf8(c.typed));
    if (c.message) ctx_.scripted().answerMessage(Answer::Ok);
    leave(c.box);
    if (c.message) {
        ASSERT_FALSE(ctx_.scripted().calls().empty());
        EXPECT_EQ(lastCall().text, QString::fromUtf8(c.message));
        EXPECT_EQ(lastCall().title, QString::fromUtf8(c.title));
        EXPECT_EQ(lastCall().icon, tessmoor::Dialogs::Icon::Warning);
    } else {
        EXPECT_TRUE(ctx_.scripted().calls().empty());
    }
    EXPECT_EQ(find<QScrollBar>(c.bar)->value(), c.barValue);
    const PrecessionWindow::PanelValues& draft = window().panelDraft();
    const double stored = std::string(c.box) == "Text_Oblat"      ? draft.oblateness
                          : std::string(c.box) == "Text_Distance" ? draft.startDistance
                                                                  : draft.startSpeed;
    EXPECT_DOUBLE_EQ(stored, c.value);
    EXPECT_EQ(boxText(c.box), QString::fromUtf8(c.shown));
    // Left, the box holds the panel's draft; the run's record waits for the panel's checks.
    EXPECT_EQ(shared().Oblateness, 0.5);
    EXPECT_EQ(shared().StartDistance, 8);
    EXPECT_EQ(shared().StartSpeed, 0.55);
}

INSTANTIATE_TEST_SUITE_P(
    Precession, PanelLimits,
    ::testing::Values(
        LimitCase{"DistanceAbove", "Text_Distance", "25", "Допустимые значения лежат в интервале от 2 до 20",
                  "Начальное расстояние", "Scroll_Distance", 20000, 20, "20.0"},
        LimitCase{"DistanceZero", "Text_Distance", "0", "Допустимые значения лежат в интервале от 2 до 20",
                  "Начальное расстояние", "Scroll_Distance", 2000, 2, "2.0"},
        LimitCase{"OblatenessInside", "Text_Oblat", "0.75", nullptr, nullptr, "Scroll_Oblat", 15000, 0.75, "0.75"},
        LimitCase{"OblatenessExactKept", "Text_Oblat", "0.1234567", nullptr, nullptr, "Scroll_Oblat", 2469, 0.1234567,
                  "0.12346"},
        LimitCase{"OblatenessBelow", "Text_Oblat", "-3", "Допустимые значения лежат в интервале от  -1 до 1",
                  "Деформация планеты", "Scroll_Oblat", -20000, -1, "-1.0"},
        LimitCase{"SpeedAbove", "Text_Velocity", "2", "Допустимые значения лежат в интервале от 0.35 до 1.35",
                  "Начальная скорость", "Scroll_Velocity", 13500, 1.35, "1.35"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the decimal comma, the speed's message names both ends of its range as the box takes them.
TEST_F(PrecessionWindowTest, TheSpeedsMessageNamesItsRangeWithTheDecimalComma) {
    ctx_.setDecimalComma(true);
    start();
    find<QAction>("Mnu_Input")->trigger();
    tessmoor::expectMessageNamesNumbersWithTheComma(
        ctx_, *find<QLineEdit>("Text_Velocity"),
        {"Text_Velocity", "2", "Допустимые значения лежат в интервале от 0,35 до 1,35"});
}

// At b = 1, r0 = 2 the least speed is 1.01744: 1.0172 is refused, and the message names 1.018,
// which Enter in the speed box takes, as it does 1.019, while 1.017 is refused. With b = 0.997
// (least speed 1.01673) the message names 1.017 and 1.0172 is taken.
class LeastSpeedMessage : public PrecessionWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LeastSpeedMessage, NamesASpeedThePanelTakesAndRefusesTheOneBelow) {
    const bool comma = GetParam();
    ctx_.setDecimalComma(comma);
    start();
    find<QAction>("Mnu_Input")->trigger();
    const auto local = [comma](const char* text) {
        QString t = QString::fromUtf8(text);
        return comma ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
    };
    type("Text_Oblat", QStringLiteral("1"));
    type("Text_Distance", QStringLiteral("2"));
    QLineEdit& speed = *find<QLineEdit>("Text_Velocity");
    // Enter in the speed box runs the panel's checks; a speed they take closes the panel, which
    // opens again for the next speed.
    const auto enter = [&] {
        QTest::keyClick(&speed, Qt::Key_Return);
        if (!panelShown()) find<QAction>("Mnu_Input")->trigger();
    };
    const std::string refused = local("1.0172").toStdString();
    tessmoor::expectNamedBoundHolds(ctx_, speed, {"Text_Velocity", refused.c_str(), tessmoor::NamedEnd::lower},
                                    enter);

    type("Text_Oblat", local("0.997"));
    ctx_.scripted().answerEveryFurtherMessage(Answer::Cancel);
    QApplication::setActiveWindow(speed.window());
    speed.setFocus();
    speed.selectAll();
    QTest::keyClicks(&speed, local("1.0172"));
    ctx_.scripted().clearCalls();
    QTest::keyClick(&speed, Qt::Key_Return);
    for (const tessmoor::DialogCall& call : ctx_.scripted().calls())
        EXPECT_FALSE(call.text.startsWith(QString::fromUtf8("Если начальная скорость меньше"))) << call.text.toStdString();
    ctx_.scripted().answerEveryFurtherMessage(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Precession, LeastSpeedMessage, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("DecimalComma") : std::string("Point"); });

struct OkCase {
    const char* name;
    const char* b;
    const char* r0;
    const char* v0;
    const char* message;
    tessmoor::Dialogs::Icon icon;
    Answer answer;
    bool panelStays;
    int speedBar;  // 0: not moved by the check
};
void PrintTo(const OkCase& c, std::ostream* os) { *os << c.name; }

class PanelChecksOnOk : public PrecessionPanelTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(PanelChecksOnOk, RefuseCorrectOrAsk) {
    const OkCase& c = GetParam();
    type("Text_Oblat", QString::fromUtf8(c.b));
    type("Text_Distance", QString::fromUtf8(c.r0));
    type("Text_Velocity", QString::fromUtf8(c.v0));
    if (c.message) ctx_.scripted().answerMessage(c.answer);
    find<QPushButton>("Command_Ok")->click();
    if (c.message) {
        ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
        EXPECT_EQ(lastCall().text, QString::fromUtf8(c.message));
        EXPECT_EQ(lastCall().title, QString::fromUtf8("Ввод параметров"));
        EXPECT_EQ(lastCall().icon, c.icon);
    }
    EXPECT_EQ(panelShown(), c.panelStays);
    if (c.speedBar) {
        EXPECT_EQ(find<QScrollBar>("Scroll_Velocity")->value(), c.speedBar);
        EXPECT_DOUBLE_EQ(window().panelDraft().startSpeed, c.speedBar / 10000.0);
    }
    if (c.panelStays) {
        // Refused together, the values never reach the run's record.
        EXPECT_EQ(shared().Oblateness, 0.5);
        EXPECT_EQ(shared().StartDistance, 8);
        EXPECT_EQ(shared().StartSpeed, 0.55);
    }
    if (!c.panelStays) {
        EXPECT_DOUBLE_EQ(run().satellite.vx,
                         QString::fromUtf8(c.v0).toDouble() / std::sqrt(QString::fromUtf8(c.r0).toDouble()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Precession, PanelChecksOnOk,
    ::testing::Values(
        OkCase{"Defaults", "0.5", "8", "0.55", nullptr, {}, Answer::Ok, false, 0},
        OkCase{"BelowMinimumSpeed", "1", "2", "1",
               "Если начальная скорость меньше значения 1.018, спутник упадет на силовой центр. Но на малых "
               "расстояниях до силового центра принятая математическая модель не соответствует реальности. "
               "Следует выбрать начальную скорость, превышающую значение 1.018.",
               tessmoor::Dialogs::Icon::Critical, Answer::Ok, true, 10274},
        OkCase{"OrbitTooLarge", "0", "20", "1.35",
               "При заданном значении начальной скорости орбита слишком велика для правильного отображения "
               "движения на экране.  Выберите меньшее значение начальной скорости.",
               tessmoor::Dialogs::Icon::Critical, Answer::Ok, true, 0},
        OkCase{"FallsAndTheUserCancels", "-1", "8", "0.35",
               "При заданном значении начальной скорости спутник упадет на планету. ",
               tessmoor::Dialogs::Icon::Information, Answer::Cancel, true, 0},
        OkCase{"FallsAndTheUserGoesOn", "-1", "8", "0.35",
               "При заданном значении начальной скорости спутник упадет на планету. ",
               tessmoor::Dialogs::Icon::Information, Answer::Ok, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PathCase {
    const char* name;
    void (*take)(PrecessionWindow&);
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class PanelPaths : public PrecessionPanelTest, public ::testing::WithParamInterface<PathCase> {};

void TriggerContextItem(PrecessionWindow& w, const char* name) {
    w.kit().contextMenu().findChild<QAction*>(QString::fromUtf8(name))->trigger();
}

TEST_P(PanelPaths, TakeTheValuesOnlyThroughTheChecks) {
    // A distance of 0 left in its box, taken without leaving the box: its check clamps it to 2
    // with its warning, and the command stops there; taken once more, the panel's check refuses
    // v0 = 0.55 below v_min = 0.866 at r0 = 2. No reset ever divides by r0 = 0.
    type("Text_Distance", QStringLiteral("0"));
    const PrecessionRun before = run();
    ctx_.scripted().answerMessage(Answer::Ok);
    GetParam().take(window());
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(ctx_.scripted().calls()[0].text, QString::fromUtf8("Допустимые значения лежат в интервале от 2 до 20"));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(window().running());
    ctx_.scripted().answerMessage(Answer::Ok);
    GetParam().take(window());
    ASSERT_EQ(ctx_.scripted().calls().size(), 2u);
    EXPECT_TRUE(ctx_.scripted().calls()[1].text.startsWith(QString::fromUtf8("Если начальная скорость меньше значения 0.867")));
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(window().running());
    EXPECT_EQ(window().panelDraft().startDistance, 2);
    EXPECT_EQ(shared().StartDistance, 8) << "the distance the panel refused reached the run's record";
    EXPECT_EQ(run().Period, before.Period);
    EXPECT_TRUE(std::isfinite(run().satellite.x) && std::isfinite(run().satellite.y));
}

INSTANTIATE_TEST_SUITE_P(
    Precession, PanelPaths,
    ::testing::Values(
        PathCase{"Ok", [](PrecessionWindow& w) { w.AcceptPanel(); }},
        PathCase{"ContextStartPause", [](PrecessionWindow& w) { TriggerContextItem(w, "Menu_StartPause"); }},
        PathCase{"ContextRestart", [](PrecessionWindow& w) { TriggerContextItem(w, "Menu_Restart"); }},
        PathCase{"Go", [](PrecessionWindow& w) { w.Go(); }},
        PathCase{"EnterInTheSpeedBox",
                 [](PrecessionWindow& w) {
                     QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                     QCoreApplication::sendEvent(&tessmoor::testing::requireChild<QLineEdit>(w, "Text_Velocity"),
                                                 &press);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrecessionPanelTest, ASpeedOfFiveTakenByEnterIsClampedAndTheOrbitRefused) {
    // v0 = 5 would make r1 negative and T = 2 pi (negative)^1.5 a NaN.
    // The box's warning stops Restart there; Restart once more refuses the orbit of the bound.
    type("Text_Velocity", QStringLiteral("5"));
    ctx_.scripted().answerMessage(Answer::Ok);
    window().Restart();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(window().panelDraft().startSpeed, 1.35);
    ctx_.scripted().answerMessage(Answer::Ok);
    window().Restart();
    ASSERT_EQ(ctx_.scripted().calls().size(), 2u);
    EXPECT_TRUE(ctx_.scripted().calls()[1].text.startsWith(QString::fromUtf8("При заданном значении начальной скорости орбита")));
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(std::isfinite(run().Period));
    EXPECT_EQ(shared().StartSpeed, 0.55);
}

// Масштаб > Пересчитать with the panel open, as the teacher reaches it: a speed of 3 typed into
// its box, the menu opened and the item clicked. The box's warning stops the item there, the box
// holding 1.35; the item clicked again meets the panel's refusal of that orbit (too large for the
// screen at the defaults), as Ok would. The run stays where it was, paused, with the panel open,
// until a speed the checks take.
TEST_F(PrecessionPanelTest, RescaleStopsAtTheTypedSpeedsWarningThenAtThePanelsCheck) {
    find<QPushButton>("Command_Ok")->click();
    window().Go();
    ticks(20);
    find<QAction>("Mnu_Input")->trigger();
    const PrecessionRun before = run();
    ASSERT_GT(before.Time, 0);
    QLineEdit* speed = find<QLineEdit>("Text_Velocity");
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("3"));
    ASSERT_EQ(speed->text(), QStringLiteral("3"));
    const auto clickRescale = [this] {
        auto* zoom = find<QMenu>("Mnu_Zoom");
        zoom->popup(window().mapToGlobal(QPoint(40, 40)));
        QTest::mouseClick(zoom, Qt::LeftButton, {}, zoom->actionGeometry(find<QAction>("Mnu_Rescale")).center());
    };
    const auto expectRunKept = [this, &before] {
        EXPECT_EQ(run().Time, before.Time);
        EXPECT_EQ(run().satellite.x, before.satellite.x);
        EXPECT_EQ(run().satellite.y, before.satellite.y);
        EXPECT_FALSE(window().running());
        EXPECT_TRUE(panelShown());
    };

    ctx_.scripted().answerMessage(Answer::Ok);
    clickRescale();
    ASSERT_EQ(ctx_.scripted().calls().size(), 1u);
    EXPECT_EQ(lastCall().text, QString::fromUtf8("Допустимые значения лежат в интервале от 0.35 до 1.35"));
    EXPECT_EQ(boxText("Text_Velocity"), QStringLiteral("1.35"));
    EXPECT_EQ(window().panelDraft().startSpeed, 1.35);
    EXPECT_EQ(shared().StartSpeed, 0.55);
    expectRunKept();

    ctx_.scripted().answerMessage(Answer::Ok);
    clickRescale();
    ASSERT_EQ(ctx_.scripted().calls().size(), 2u);
    EXPECT_EQ(lastCall().title, QString::fromUtf8("Ввод параметров"));
    EXPECT_EQ(lastCall().text.toStdString(), PanelMessage(PanelVerdict::orbitTooLarge));
    EXPECT_EQ(shared().StartSpeed, 0.55) << "the speed the panel refused reached the run's record";
    expectRunKept();

    // A speed the checks take: the run starts again from it.
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("1"));
    clickRescale();
    EXPECT_EQ(ctx_.scripted().calls().size(), 2u);
    EXPECT_EQ(run().Time, 0);
    EXPECT_EQ(run().satellite.vx, 1 / std::sqrt(8.0));
}

TEST_F(PrecessionPanelTest, GoAcceptsTheValuesAndStartsAtOnce) {
    type("Text_Oblat", QStringLiteral("-0.5"));
    window().Go();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(window().running());
    EXPECT_EQ(text("Label_oblateness"), QStringLiteral("-0.500"));
}

TEST_F(PrecessionPanelTest, InputStopsARunWithTheCaptionGo) {
    find<QPushButton>("Command_Ok")->click();
    window().Go();
    ticks(3);
    find<QAction>("Mnu_Input")->trigger();
    EXPECT_FALSE(window().running());
    EXPECT_EQ(goCaption(), QStringLiteral("&Go"));
    EXPECT_TRUE(panelShown());
}

TEST_F(PrecessionPanelTest, DefaultsComeBackFromThePresetButton) {
    type("Text_Oblat", QStringLiteral("-0.7"));
    type("Text_Distance", QStringLiteral("12"));
    find<QPushButton>("Command_Default")->click();
    EXPECT_EQ(boxText("Text_Oblat"), QStringLiteral("0.5"));
    EXPECT_EQ(boxText("Text_Distance"), QStringLiteral("8.0"));
    EXPECT_EQ(boxText("Text_Velocity"), QStringLiteral("0.55"));
    EXPECT_EQ(window().panelDraft().startDistance, 8);
}

}  // namespace
}  // namespace vaunder

namespace vaunder {
namespace {

// A value that ends where it began changes nothing: after each example, Ввод and then Ok with
// nothing typed, or with a key typed at the end of a box and erased, keep the example's values,
// every digit (the panel shows the closed orbits' speeds rounded by their bars).
TEST_F(PrecessionWindowTest, InputThenOkAfterAnExampleKeepsItsExactValues) {
    start();
    const auto record = [this] {
        return tessmoor::namedValues(
            {{"b", shared().Oblateness}, {"r0", shared().StartDistance}, {"v0", shared().StartSpeed}});
    };
    for (const PrecessionExample& example : kExamples) {
        for (const char* box : {"", "Text_Oblat", "Text_Distance", "Text_Velocity"}) {
            SCOPED_TRACE(std::string(example.item) + (*box ? std::string(", a key typed and erased in ") + box : ""));
            find<QAction>(std::string(example.item).c_str())->trigger();
            const QString taken = record();
            find<QAction>("Mnu_Input")->trigger();
            ASSERT_TRUE(panelShown());
            if (*box) {
                QLineEdit& edited = *find<QLineEdit>(box);
                window().activateWindow();
                ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
                tessmoor::clickAsTeacher(ctx_.scripted(), edited, QPoint(edited.width() - 2, edited.height() / 2));
                const QString shown = edited.text();
                QTest::keyClick(&edited, Qt::Key_5);
                QTest::keyClick(&edited, Qt::Key_Backspace);
                ASSERT_EQ(edited.text(), shown);
            }
            tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Ok"));
            ASSERT_FALSE(panelShown());
            EXPECT_EQ(record().toStdString(), taken.toStdString());
            EXPECT_TRUE(ctx_.scripted().calls().empty());
        }
    }
}

}  // namespace
}  // namespace vaunder

namespace vaunder {
namespace {

// A value that ends where it began changes nothing: after example 3 (its speed tuned so that the
// orbit closes, more digits than the box shows), Ввод, the speed bar's right arrow and then its
// left arrow bring the box back to the text it showed for the example; Ok keeps the example's
// speed, every digit, as Ctrl+A and the same text typed over the box do.
TEST_F(PrecessionWindowTest, TheSpeedBarMovedAndMovedBackKeepsTheExamplesExactSpeed) {
    start();
    const PrecessionExample& closed = kExamples[2];
    find<QAction>(std::string(closed.item).c_str())->trigger();
    const double speed = shared().StartSpeed;
    find<QAction>("Mnu_Input")->trigger();
    ASSERT_TRUE(panelShown());
    QLineEdit& box = *find<QLineEdit>("Text_Velocity");
    QScrollBar& bar = *find<QScrollBar>("Scroll_Velocity");
    const QString shown = box.text();
    ASSERT_NE(shown.toDouble(), speed) << "the box shows every digit: nothing to keep";
    // The bar's arrows, clicked with the mouse at either end of the bar.
    const int arrow = bar.height() / 2;
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() - arrow, arrow));
    ASSERT_NE(box.text(), shown);
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(arrow, arrow));
    ASSERT_EQ(box.text(), shown);
    tessmoor::clickAsTeacher(ctx_.scripted(), *find<QPushButton>("Command_Ok"));
    ASSERT_FALSE(panelShown());
    EXPECT_EQ(shared().StartSpeed, speed) << "the run flies the bar's rounding " << shown.toStdString();
}

}  // namespace
}  // namespace vaunder

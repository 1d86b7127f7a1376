// What pellizo draws is what it flies: every way back to the start of a flight works the pictures'
// Earth out again from the record at the scale they show, restarts the relative window's trace,
// and shows the time and Go's caption of the new flight; the panel's typed values reach the record
// only through a command whose checks passed.

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

#include <cmath>
#include <functional>

#include "common/testing/patient_wait.h"
#include "common/testing/pdf_page.h"
#include "common/testing/scripted_dialogs.h"
#include "common/ui/print_dialog.h"
#include "common/ui/tests/print_dialog_fakes.h"
#include "maneuvers/model/maneuver_list.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::Dialogs;
using tessmoor::IsSet;

class ManeuverRestartTest : public ManeuverWindowTest {
public:
    // For the routes of the tables.
    using ManeuverWindowTest::find;
    using ManeuverWindowTest::openPanel;
    using ManeuverWindowTest::window;
    void click(QWidget& widget) { tessmoor::clickAsTeacher(ctx_.scripted(), widget); }
    tessmoor::PrintDialog& printDialog() { return program_->printDialog(); }
    QPushButton& dialogButton(const char* name) {
        return tessmoor::testing::requireChild<QPushButton>(printDialog(), name);
    }

protected:
    void SetUp() override { startShown(); }
    void startShown() {
        start();
        program_->setPrinterProbe([] { return true; });
        pdfPath = ctx_.programFolder() + QStringLiteral("/pellizo.pdf");
        tessmoor::testing::setUpPdfPrinter(program_->printDialog().printer(), pdfPath);
        window().show();
        window().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    }
    void showRelativeGlobally() {
        find<QAction>("Mnu_Global")->trigger();
        ASSERT_TRUE(relative().isVisible());
    }
    // The Earth each picture draws is the Earth the flight flies, in that picture's scale.
    void expectEachPictureDrawsTheEarthThatFlies() {
        const MainGeometry& g = window().figure().geometry();
        EXPECT_NEAR(g.EarthRadiusPx, g.Scale * s().EarthRadius, 1e-3 * g.EarthRadiusPx) << "the main picture";
        const RelativeGeometry& r = relative().figure().geometry();
        EXPECT_NEAR(r.EarthRadiusPx, r.Scale * s().EarthRadius, 1e-3 * r.EarthRadiusPx) << "the relative window";
    }
    // Opens the panel, types `text` into the height box and presses Enter, without Ok.
    void enterHeight(const QString& text) {
        openPanel();
        QLineEdit& box = *find<QLineEdit>("Text_Height");
        tessmoor::typeAsTeacher(box, text);
        QTest::keyClick(&box, Qt::Key_Return);
        ASSERT_TRUE(ctx_.scripted().calls().empty());
        ASSERT_TRUE(window().panel().isVisible());
    }
    void runPeriods(double periods) {
        if (!window().running()) window().Go();
        while (window().running() && s().ElapsedTime < periods) window().timer().tick();
    }
    QString pdfPath;
};

struct RestartRoute {
    const char* name;
    std::function<void(ManeuverRestartTest&)> prepare;  // before the panel opens
    std::function<void(ManeuverRestartTest&)> take;     // with 0.2 entered in the open panel
};
void PrintTo(const RestartRoute& r, std::ostream* os) { *os << r.name; }

class EveryRestartRoute : public ManeuverRestartTest, public ::testing::WithParamInterface<RestartRoute> {};

// The teacher's path: a height of 0.2 entered in the panel, no Ok, and a command that restarts.
TEST_P(EveryRestartRoute, DrawsTheEarthOfTheHeightThatFliesInBothWindows) {
    showRelativeGlobally();
    if (GetParam().prepare) GetParam().prepare(*this);
    enterHeight(QStringLiteral("0.2"));
    GetParam().take(*this);
    ASSERT_TRUE(ctx_.scripted().calls().empty());
    EXPECT_DOUBLE_EQ(s().EarthRadius, 1 / 1.2);
    expectEachPictureDrawsTheEarthThatFlies();
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, EveryRestartRoute,
    ::testing::Values(
        RestartRoute{"Restart", {}, [](ManeuverRestartTest& t) { t.click(*t.find<QPushButton>("Command_Restart")); }},
        RestartRoute{"Reproduce",
                     [](ManeuverRestartTest& t) { t.find<QRadioButton>("Option_Store")->click(); },
                     [](ManeuverRestartTest& t) { t.click(*t.find<QRadioButton>("Option_Reproduce")); }},
        RestartRoute{"TheoryOption", {}, [](ManeuverRestartTest& t) { t.find<QAction>("Mnu_Theory")->trigger(); }},
        RestartRoute{"DarkSkyOption", {}, [](ManeuverRestartTest& t) { t.find<QAction>("Mnu_Dark")->trigger(); }},
        RestartRoute{"StarsOption", {}, [](ManeuverRestartTest& t) { t.find<QAction>("Mnu_Stars")->trigger(); }},
        RestartRoute{"PrintDialogsStart",
                     [](ManeuverRestartTest& t) {
                         t.find<QAction>("Mnu_Print")->trigger();
                         ASSERT_TRUE(t.printDialog().isVisible());
                     },
                     [](ManeuverRestartTest& t) { t.click(t.dialogButton("Command_Print")); }},
        RestartRoute{"ThePanelsOk", {}, [](ManeuverRestartTest& t) { t.click(*t.find<QPushButton>("Command_OK")); }},
        RestartRoute{"PrintMenu", {}, [](ManeuverRestartTest& t) { t.find<QAction>("Mnu_Print")->trigger(); }}),
    [](const ::testing::TestParamInfo<RestartRoute>& info) { return std::string(info.param.name); });

// Height 0.2 restarted with the panel open, then a push back: the ship comes down on the Earth the
// picture draws, not inside it or above it.
TEST_F(ManeuverRestartTest, AfterARestartWithANewHeightTheShipLandsOnTheDrawnSurface) {
    enterHeight(QStringLiteral("0.2"));
    click(*find<QPushButton>("Command_Restart"));
    ASSERT_FALSE(window().panel().isVisible());
    click(*find<QPushButton>("Command_Push3"));
    runPeriods(5);
    ASSERT_TRUE(IsSet(s().RunEnded));
    ASSERT_EQ(window().figure().statusText(), "Корабль достиг поверхности ...");
    const MainGeometry& g = window().figure().geometry();
    const tessmoor::CanvasPoint ship = window().figure().shipPoint();
    EXPECT_NEAR(std::hypot(ship.x - g.OriginX, ship.y - g.OriginY), g.EarthRadiusPx, 2.0)
        << "the ship stopped off the drawn surface";
}

// Height 3 taken, two periods flown, "Предуст.", then the window resized: the default flight flies.
TEST_F(ManeuverRestartTest, DefaultsThenAResizeFlyTheDefaultFlight) {
    openPanel();
    type("Text_Height", QStringLiteral("3"));
    click(*find<QPushButton>("Command_OK"));
    ASSERT_DOUBLE_EQ(s().InitialHeight, 3);
    runPeriods(2);
    openPanel();
    click(*find<QPushButton>("Command_Default"));
    window().resize(window().size() + QSize(40, 30));
    QApplication::processEvents();
    ASSERT_FALSE(window().panel().isVisible());
    EXPECT_DOUBLE_EQ(s().InitialHeight, 1);
    EXPECT_DOUBLE_EQ(s().MaxHeight, 1.094);
    EXPECT_DOUBLE_EQ(s().EarthRadius, 0.5);
    expectEachPictureDrawsTheEarthThatFlies();
    EXPECT_NE(window().figure().statusText().find("Время 0.1000"), std::string::npos) << window().figure().statusText();
    openPanel();
    EXPECT_EQ(find<QLineEdit>("Text_Height")->text(), QStringLiteral("1.00"));
    EXPECT_EQ(find<QLineEdit>("Text_MaxHeight")->text(), QStringLiteral("1.094"));
    // The maneuvers at 0.1 and 1.6 periods fire.
    find<QPushButton>("Command_OK")->click();
    runPeriods(1.7);
    EXPECT_GE(s().CurrentManeuver.Index, 2);
}

// Height 3 entered lifts the largest height shown to it (19110 km, the box keeps 1.094); the panel
// written again from a largest height of 1.094 says 6969 km, though the box's text did not change.
struct LabelRoute {
    const char* name;
    std::function<void(ManeuverRestartTest&)> writeAgain;
};
void PrintTo(const LabelRoute& r, std::ostream* os) { *os << r.name; }

class TheMaxHeightsLabel : public ManeuverRestartTest, public ::testing::WithParamInterface<LabelRoute> {};

TEST_P(TheMaxHeightsLabel, FollowsItsValueWhenTheTextStaysTheSame) {
    enterHeight(QStringLiteral("3"));
    ASSERT_EQ(find<QLineEdit>("Text_MaxHeight")->text(), QStringLiteral("1.094"));
    ASSERT_EQ(text("Label_MaxHeight"), QStringLiteral("19110 km"));
    GetParam().writeAgain(*this);
    ASSERT_TRUE(window().panel().isVisible());
    EXPECT_EQ(find<QLineEdit>("Text_MaxHeight")->text(), QStringLiteral("1.094"));
    EXPECT_EQ(text("Label_MaxHeight"), QStringLiteral("6969 km"));
    EXPECT_EQ(text("Label_Height"), QStringLiteral("6370 km"));
}

INSTANTIATE_TEST_SUITE_P(
    Routes, TheMaxHeightsLabel,
    ::testing::Values(LabelRoute{"Defaults",
                                 [](ManeuverRestartTest& t) { t.click(*t.find<QPushButton>("Command_Default")); }},
                      LabelRoute{"AResizeAndThePanelOpenedAgain",
                                 [](ManeuverRestartTest& t) {
                                     t.window().resize(t.window().size() + QSize(40, 30));
                                     QApplication::processEvents();
                                     t.openPanel();
                                 }}),
    [](const ::testing::TestParamInfo<LabelRoute>& info) { return std::string(info.param.name); });

// A period flown with the relative window shown; the print menu with the panel open restarts the
// flight in both windows: the relative ship back at the station, the time at 0 and Go's caption.
TEST_F(ManeuverRestartTest, ThePrintMenuWithThePanelOpenRestartsTheRelativeWindowToo) {
    showRelativeGlobally();
    runPeriods(1);
    ASSERT_GT(s().ElapsedTime, 0.9);
    openPanel();
    find<QAction>("Mnu_Print")->trigger();
    ASSERT_TRUE(printDialog().isVisible());
    EXPECT_FALSE(window().panel().isVisible());
    EXPECT_EQ(s().StepCount, 0);
    const tessmoor::CanvasPoint ship = relative().figure().shipPoint();
    const tessmoor::CanvasPoint station = relative().figure().geometry().Station();
    EXPECT_NEAR(ship.x, station.x, 0.5);
    EXPECT_NEAR(ship.y, station.y, 0.5);
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
}

// "Предуст." with the panel open restarts the flight under the panel: the time and Go's caption are
// the new flight's while the panel stays.
TEST_F(ManeuverRestartTest, DefaultsWithThePanelOpenShowTheRestartedFlightsTimeAndCaption) {
    runPeriods(0.5);
    openPanel();
    ASSERT_NE(text("Label_time"), QStringLiteral("0.000"));
    click(*find<QPushButton>("Command_Default"));
    EXPECT_TRUE(window().panel().isVisible());
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.000"));
    EXPECT_EQ(goCaption(), utf8("&Старт"));
    EXPECT_EQ(s().StepCount, 0);
}

// A stretch recorded with the theoretical trajectory on is printed with it, whether the second press
// or the option's item ends it.
class ARecordedStretch : public ManeuverRestartTest {
protected:
    // Dark pixels of the page's figure.
    int darkPixels(const QString& pdf) {
        const QImage page = tessmoor::testing::PdfPageImage(pdf, 150);
        EXPECT_FALSE(page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) ++dark;
        return dark;
    }
    // A fresh program's first figure: begun, the first impulse flown at 0.1 periods, and `end` ends
    // the stretch at 0.3 periods; the sheet sent to `pdf`.
    int printedStretch(const QString& pdf, const std::function<void()>& end) {
        program_.reset();
        startShown();
        tessmoor::testing::setUpPdfPrinter(printDialog().printer(), pdf);
        find<QAction>("Mnu_Print")->trigger();
        EXPECT_TRUE(printDialog().isVisible());
        QTest::mouseClick(&dialogButton("Command_Print"), Qt::LeftButton);
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
        runPeriods(0.3);
        EXPECT_GE(s().CurrentManeuver.Index, 1) << "no impulse flown";
        end();
        EXPECT_FALSE(IsSet(s().PrintActive));
        QTest::mouseClick(&dialogButton("Command_Eject"), Qt::LeftButton);
        return darkPixels(pdf);
    }
};

TEST_F(ARecordedStretch, EndedByTheTheoryOptionIsPrintedWithTheOrbitItWasFlownWith) {
    ASSERT_TRUE(IsSet(s().TheoryCurveFlag));
    const int pressed = printedStretch(ctx_.programFolder() + QStringLiteral("/pressed.pdf"), [this] {
        QTest::mouseClick(find<QPushButton>("Command_Begin"), Qt::LeftButton);
    });
    const int optionEnded = printedStretch(ctx_.programFolder() + QStringLiteral("/option.pdf"),
                                           [this] { find<QAction>("Mnu_Theory")->trigger(); });
    EXPECT_FALSE(IsSet(s().TheoryCurveFlag));
    ASSERT_GT(pressed, 0);
    EXPECT_EQ(optionEnded, pressed) << "the page is not the one the teacher saw recorded";
}

// A value the panel's checks refuse, typed and not left: a running flight and a redraw of both
// pictures read the record, which keeps what was accepted, and the box keeps the typed text.
struct RefusedTyping {
    PanelInput box;
    const char* text;
};

TEST_F(ManeuverRestartTest, ATypedRefusedValueReachesNeitherTheRunningFlightNorThePictures) {
    showRelativeGlobally();
    // An air that drags, so that a station under twice its height is refused together.
    openPanel();
    type("Text_Atmosphere", QStringLiteral("0.05"));
    type("Text_Resistance", QStringLiteral("1"));
    click(*find<QPushButton>("Command_OK"));
    ASSERT_TRUE(ctx_.scripted().calls().empty());
    const RefusedTyping cases[] = {{PanelInput::height, "9"},       {PanelInput::height, "0.06"},
                                   {PanelInput::maxHeight, "11"},   {PanelInput::atmosphere, "0.2"},
                                   {PanelInput::resistance, "12"},  {PanelInput::deltaV, "1.2"}};
    for (const RefusedTyping& c : cases) {
        openPanel();
        tessmoor::NumericEntry& entry = window().panel().entry(c.box);
        QLineEdit& box = entry.box();
        SCOPED_TRACE(box.objectName().toStdString() + " " + c.text);
        const QString record = flightRecord();
        const QString before = box.text();
        tessmoor::typeAsTeacher(box, QString::fromLatin1(c.text));
        s().RunningFlag = tessmoor::kTrue;
        for (int i = 0; i < 20; ++i) window().timer().tick();
        window().drawPictures();
        relative().Redraw();
        EXPECT_EQ(flightRecord().toStdString(), record.toStdString());
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
        EXPECT_TRUE(ctx_.scripted().calls().empty());
        s().RunningFlag = tessmoor::kFalse;
        entry.setText(before);
    }
}

}  // namespace
}  // namespace maneuvers

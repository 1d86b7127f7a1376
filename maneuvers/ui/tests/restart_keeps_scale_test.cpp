// A restart erases the flight and draws both pictures at the scale they show: the extents the
// erased flight widened choose no new scale. Only Ok, the pictures' own scale commands, a resize
// and an applied example choose one; the first Ok after start-up with nothing changed keeps the
// scale from the recorded extents as every later one does.

#include <QTest>

#include <functional>
#include <vector>

#include "common/testing/patient_wait.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

// What a teacher sees of a picture's scale: where its Earth stands and how large it is drawn.
struct ShownScale {
    float scale = 0, originX = 0, originY = 0, earthPx = 0;
    int earthPixels = 0;  // pixels of the Earth's colour in the picture
};

int PixelsOfColour(const tessmoor::PictureBox& picture, tessmoor::Color colour) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == colour) ++n;
    return n;
}

template <class Geometry>
ShownScale ShownBy(const Geometry& g, const tessmoor::PictureBox& picture, tessmoor::Color earth) {
    return {g.Scale, g.OriginX, g.OriginY, g.EarthRadiusPx, PixelsOfColour(picture, earth)};
}

void ExpectSameScale(const ShownScale& before, const ShownScale& after, const char* picture) {
    SCOPED_TRACE(picture);
    EXPECT_FLOAT_EQ(after.scale, before.scale);
    EXPECT_FLOAT_EQ(after.originX, before.originX);
    EXPECT_FLOAT_EQ(after.originY, before.originY);
    EXPECT_FLOAT_EQ(after.earthPx, before.earthPx);
    // The flight's trace and markers may cover a little of the Earth before the restart.
    EXPECT_NEAR(after.earthPixels, before.earthPixels, 0.05 * before.earthPixels) << "the drawn Earth";
}

class RestartScaleTest : public ManeuverWindowTest {
public:
    using ManeuverWindowTest::find;
    using ManeuverWindowTest::s;
    using ManeuverWindowTest::window;
    void click(QWidget& widget) { tessmoor::clickAsTeacher(ctx_.scripted(), widget); }
    // Runs the flight until `done` or the flight stops.
    void runUntil(const std::function<bool()>& done) {
        while (window().running() && !done()) window().timer().tick();
    }

protected:
    void startShown() {
        start();
        window().show();
        window().activateWindow();
        ASSERT_TRUE(tessmoor::testing::waitPatientlyForActive(&window()));
    }
    void pressOk() {
        click(*find<QPushButton>("Command_OK"));
        ASSERT_FALSE(window().panel().isVisible());
    }
    // The panel's values as the record holds them, every digit.
    std::vector<double> exactInputs() {
        return {s().InitialHeight, s().MaxHeight, s().AtmosphereHeight, s().DragCoefficient, s().CurrentManeuver.DeltaV};
    }
    tessmoor::Color earthColour() { return window().figure().palette().Earth; }
    ShownScale mainShown() { return ShownBy(window().figure().geometry(), window().picture(), earthColour()); }
    ShownScale relativeShown() { return ShownBy(relative().figure().geometry(), relative().picture(), earthColour()); }
};

// Ввод and Ok with nothing typed keep both pictures' scale; so does Ok after a key typed into the
// station's height and erased: a value that ends where it began changes no input, and the station
// keeps its height, every digit.
TEST_F(RestartScaleTest, OkAfterAKeyTypedAndErasedKeepsBothPicturesScale) {
    startShown();
    find<QAction>("Mnu_Input")->trigger();
    pressOk();
    ASSERT_TRUE(relative().isVisible());
    const QString caption = relative().windowTitle();
    const ShownScale main = mainShown();
    const ShownScale rel = relativeShown();
    const double height = s().InitialHeight;

    find<QAction>("Mnu_Input")->trigger();
    QLineEdit& box = *find<QLineEdit>("Text_Height");
    click(box);
    box.end(false);
    const QString shown = box.text();
    QTest::keyClick(&box, Qt::Key_5);
    ASSERT_EQ(box.text().toStdString(), (shown + QLatin1Char('5')).toStdString());
    QTest::keyClick(&box, Qt::Key_Backspace);
    ASSERT_EQ(box.text().toStdString(), shown.toStdString());
    pressOk();
    EXPECT_FALSE(IsSet(s().InputsChanged));
    EXPECT_EQ(s().InitialHeight, height);
    EXPECT_EQ(relative().windowTitle().toStdString(), caption.toStdString());
    ExpectSameScale(main, mainShown(), "orbit picture");
    ExpectSameScale(rel, relativeShown(), "relative window");
}

// A change of units and back, then Ok: the same heights in other units change no input, and the
// flight keeps every digit and its scale.
TEST_F(RestartScaleTest, OkAfterTheUnitsSwitchedAndBackKeepsEveryHeight) {
    startShown();
    find<QAction>("Mnu_Input")->trigger();
    pressOk();
    const QString record = flightRecord();
    const std::vector<double> heights = exactInputs();

    find<QAction>("Mnu_Input")->trigger();
    click(*find<QRadioButton>("Option_SI"));
    click(*find<QRadioButton>("Option_Natural"));
    pressOk();
    EXPECT_EQ(flightRecord().toStdString(), record.toStdString());
    EXPECT_EQ(exactInputs(), heights) << "height, largest height, atmosphere, drag, impulse";
}

// A way from a paused flight back to its start.
struct RestartingRoute {
    const char* name;
    std::function<void(RestartScaleTest&)> restart;
};
// How the pictures got their scale before the flight.
struct ScaleStart {
    const char* name;
    std::function<void(RestartScaleTest&)> choose;
};

class ARestartAfterAnImpulse : public RestartScaleTest,
                               public ::testing::WithParamInterface<std::tuple<ScaleStart, RestartingRoute>> {};

// Старт, the first impulse flown with its osculating orbit, Пауза, a push up that lifts the
// apogee past the default flight's extents, then the route.
TEST_P(ARestartAfterAnImpulse, KeepsBothPicturesScaleAndEarth) {
    const auto& [scaleStart, route] = GetParam();
    startShown();
    scaleStart.choose(*this);
    ASSERT_TRUE(relative().isVisible());
    click(*find<QPushButton>("Command_Go"));
    runUntil([this] { return s().StepCount > 220; });
    click(*find<QPushButton>("Command_Go"));
    ASSERT_FALSE(window().running());
    ASSERT_GE(s().CurrentManeuver.Index, 1) << "the first impulse flew";
    click(*find<QPushButton>("Command_Push0"));
    ASSERT_TRUE(find<QRadioButton>("Option_Store")->isChecked());
    const QString caption = relative().windowTitle();
    ASSERT_TRUE(caption.startsWith(utf8("Относительное движение ("))) << caption.toStdString();
    const ShownScale main = mainShown();
    const ShownScale rel = relativeShown();
    ASSERT_GT(rel.earthPixels, 0) << "the relative window shows its Earth";

    route.restart(*this);
    ASSERT_EQ(s().StepCount, 0) << "the flight restarted";
    EXPECT_EQ(relative().windowTitle().toStdString(), caption.toStdString());
    ExpectSameScale(main, mainShown(), "orbit picture");
    ExpectSameScale(rel, relativeShown(), "relative window");
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ARestartAfterAnImpulse,
    ::testing::Combine(
        ::testing::Values(ScaleStart{"HeightAccepted",
                                     [](RestartScaleTest& t) {
                                         t.find<QAction>("Mnu_Input")->trigger();
                                         QLineEdit& box = *t.find<QLineEdit>("Text_Height");
                                         tessmoor::typeAsTeacher(box, QStringLiteral("0.3"));
                                         QTest::keyClick(&box, Qt::Key_Return);
                                         t.click(*t.find<QPushButton>("Command_OK"));
                                         ASSERT_FALSE(IsSet(t.s().ScaleFromExtentsFlag));
                                     }},
                          ScaleStart{"AsStarted",
                                     [](RestartScaleTest& t) {
                                         t.find<QAction>("Mnu_Global")->trigger();
                                         ASSERT_TRUE(IsSet(t.s().ScaleFromExtentsFlag));
                                     }}),
        ::testing::Values(
            RestartingRoute{"Restart", [](RestartScaleTest& t) { t.click(*t.find<QPushButton>("Command_Restart")); }},
            RestartingRoute{"GoAfterALanding",
                            [](RestartScaleTest& t) {
                                // Five pushes back, about 0.56 in all, bring the ship down.
                                for (int i = 0; i < 5; ++i) t.click(*t.find<QPushButton>("Command_Push3"));
                                t.click(*t.find<QPushButton>("Command_Go"));
                                t.runUntil([&t] { return IsSet(t.s().RunEnded); });
                                ASSERT_EQ(t.window().figure().statusText(), "Корабль достиг поверхности ...");
                                t.click(*t.find<QPushButton>("Command_Go"));
                                t.click(*t.find<QPushButton>("Command_Go"));
                            }},
            RestartingRoute{"BrightPoint", [](RestartScaleTest& t) { t.find<QAction>("Mnu_Bright")->trigger(); }},
            RestartingRoute{"TheoryCurve", [](RestartScaleTest& t) { t.find<QAction>("Mnu_Theory")->trigger(); }},
            // The push recorded the entry due then: the next one has no time, so "Выполнить"
            // restarts.
            RestartingRoute{"Reproduce",
                            [](RestartScaleTest& t) { t.click(*t.find<QRadioButton>("Option_Reproduce")); }})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Ввод and Ok right after start-up, nothing changed: both pictures keep the scale the default
// flight's extents gave them.
TEST_F(RestartScaleTest, TheFirstOkWithoutChangesKeepsTheScaleFromTheRecordedExtents) {
    startShown();
    const ShownScale main = mainShown();
    const RelativeGeometry rel = relative().figure().geometry();
    find<QAction>("Mnu_Input")->trigger();
    pressOk();
    ASSERT_TRUE(relative().isVisible());
    ExpectSameScale(main, mainShown(), "orbit picture");
    EXPECT_FLOAT_EQ(relative().figure().geometry().Scale, rel.Scale) << "relative window";
    EXPECT_FLOAT_EQ(relative().figure().geometry().OriginY, rel.OriginY) << "relative window";
}

}  // namespace
}  // namespace maneuvers

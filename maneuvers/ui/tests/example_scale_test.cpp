// An example created in the manager comes back in the scale its pictures had when it was made:
// the drawn Earth against the picture's size, in the orbit picture and in the relative window,
// whether the pictures were scaled by default (new values just accepted, a period flown or not)
// or from what the flight had shown.

#include <QPlainTextEdit>
#include <QTest>

#include "common/ui/example_manager.h"
#include "maneuvers/model/maneuver_example.h"
#include "maneuvers/ui/tests/maneuver_window_fixture.h"

namespace maneuvers {
namespace {

using tessmoor::IsSet;

// Where a picture puts the Earth, in shares of its size: what a teacher sees, whatever the
// window's size.
struct EarthInPicture {
    double radius = 0;  // the Earth's radius over the picture's smaller side
    double x = 0, y = 0;  // its centre over the picture's width and height

    static EarthInPicture of(const MainGeometry& g) {
        const double side = std::min(g.Width, g.Height);
        return {g.EarthRadiusPx / side, g.OriginX / g.Width, g.OriginY / g.Height};
    }
    static EarthInPicture of(const RelativeGeometry& g) {
        const double side = std::min(g.Width, g.Height);
        return {g.EarthRadiusPx / side, g.OriginX / g.Width, g.OriginY / g.Height};
    }
};

void ExpectSamePlace(const EarthInPicture& made, const EarthInPicture& back, const char* picture) {
    SCOPED_TRACE(picture);
    EXPECT_NEAR(back.radius, made.radius, 1e-3 * made.radius) << "the Earth's radius";
    EXPECT_NEAR(back.x, made.x, 1e-3);
    EXPECT_NEAR(back.y, made.y, 1e-3);
}

struct MadeCase {
    const char* name;
    const char* box;  // the panel's box typed before Ok
    const char* value;
    int steps;        // flown after Ok, before the example is made
    bool rescaled;    // "Пересчитать" chosen before the example is made
};

void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.name; }

class ExampleMadeInTheManager : public ManeuverWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(copyShippedFiles(ctx_, {utf8(kSetFiles.basic), utf8(kSetFiles.extended)})); }
    void fly(int steps) {
        find<QPushButton>("Command_Go")->click();
        while (window().running() && s().StepCount < steps) window().timer().tick();
        if (window().running()) find<QPushButton>("Command_Go")->click();
    }
    EarthInPicture mainEarth() { return EarthInPicture::of(window().figure().geometry()); }
    EarthInPicture relativeEarth() { return EarthInPicture::of(relative().figure().geometry()); }
    // Правка > Создать новый пример in the custom set (chosen unless the manager shows it already),
    // named and commented, and its row double-clicked.
    void createAndApply(bool chooseCustom = true) {
        find<QAction>("Mnu_Examples")->trigger();
        if (chooseCustom) inManager<QAction>("Mnu_Custom").trigger();
        ctx_.scripted().answerInput(utf8("Мой полет"));
        inManager<QAction>("Mnu_Create").trigger();
        inManager<QPlainTextEdit>("Text_Comment").setPlainText(utf8("Сделан до полета"));
        QTest::mouseClick(&inManager<QPushButton>("Command_OK"), Qt::LeftButton);
        QListWidget& list = inManager<QListWidget>("List1");
        const QPoint at = list.visualItemRect(list.item(list.count() - 1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    // Ввод; `text` typed into the box `box`; Ok.
    void acceptTyped(const char* box, const char* text) {
        openPanel();
        type(box, utf8(text));
        QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
        ASSERT_FALSE(window().panel().isVisible());
    }
};

class ExampleComesBackAsMade : public ExampleMadeInTheManager, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(ExampleComesBackAsMade, BothPicturesShowTheEarthAsWhenItWasMade) {
    const MadeCase& c = GetParam();
    start();
    acceptTyped(c.box, c.value);
    if (c.steps > 0) {
        fly(c.steps);
        ASSERT_GE(s().StepCount, c.steps) << "the flight flew what the case says";
    }
    if (c.rescaled) find<QAction>("Mnu_Rescale")->trigger();
    ASSERT_TRUE(relative().isVisible());
    ASSERT_TRUE(IsSet(s().RelativeViewGlobal));
    const EarthInPicture main = mainEarth();
    const EarthInPicture rel = relativeEarth();
    ASSERT_GT(main.radius, 0.05) << "the case's own picture shows the Earth";

    createAndApply();
    ASSERT_EQ(manager().exampleSet().examples.back().name, "Мой полет ");
    ASSERT_EQ(s().StepCount, 0) << "the example was applied";
    ASSERT_TRUE(relative().isVisible());
    ExpectSamePlace(main, mainEarth(), "orbit picture");
    ExpectSamePlace(rel, relativeEarth(), "relative window");

    // Started, the flight keeps the pictures as they are.
    fly(100);
    ExpectSamePlace(main, mainEarth(), "orbit picture, flying");
    ExpectSamePlace(rel, relativeEarth(), "relative window, flying");
}

INSTANTIATE_TEST_SUITE_P(
    Made, ExampleComesBackAsMade,
    ::testing::Values(MadeCase{"AirRightAfterOk", "Text_Atmosphere", "0.05", 0, false},
                      MadeCase{"HighStationRightAfterOk", "Text_Height", "5", 0, false},
                      MadeCase{"HalfAPeriodFlown", "Text_Atmosphere", "0.05", 900, false},
                      MadeCase{"APeriodAndAHalfFlown", "Text_Atmosphere", "0.05", 2700, false},
                      MadeCase{"RescaledAfterAPeriod", "Text_Atmosphere", "0.05", 2000, true}),
    [](const ::testing::TestParamInfo<MadeCase>& info) { return std::string(info.param.name); });

// An applied example scales the pictures from its extents; a flight then widens the extents it
// records while the pictures keep their scale. An example made then comes back as the pictures
// showed it, not fitted to what the flight recorded.
TEST_F(ExampleMadeInTheManager, MadeAfterAnAppliedExampleFlewItComesBackAsThePicturesShowedIt) {
    start();
    acceptTyped("Text_Atmosphere", "0.05");
    createAndApply();
    ASSERT_TRUE(window().figure().geometry().FromExtents);
    fly(2700);
    ASSERT_TRUE(IsSet(s().ExtentsRecordedFlag)) << "the flight recorded its extents";
    const EarthInPicture main = mainEarth();
    const EarthInPicture rel = relativeEarth();

    createAndApply(false);
    ASSERT_EQ(s().StepCount, 0) << "the example was applied";
    ExpectSamePlace(main, mainEarth(), "orbit picture");
    ExpectSamePlace(rel, relativeEarth(), "relative window");
}

// The local view follows the ship; an example made in it keeps what the global view showed.
TEST_F(ExampleMadeInTheManager, MadeInTheLocalViewItsGlobalViewComesBackAsItWas) {
    start();
    acceptTyped("Text_Atmosphere", "0.05");
    const EarthInPicture global = relativeEarth();
    tessmoor::testing::requireChild<QAction>(relative(), "Mnu_Local").trigger();
    createAndApply();
    ASSERT_FALSE(IsSet(s().RelativeViewGlobal)) << "the example keeps the local view";
    tessmoor::testing::requireChild<QAction>(relative(), "Mnu_Global").trigger();
    ExpectSamePlace(global, relativeEarth(), "relative window, global view");
}

// Before a period has flown the extents hold nothing the flight drew: a command that scales from
// recorded extents keeps the default scale then.
class ScaleWithNothingRecorded : public ExampleMadeInTheManager {
protected:
    void SetUp() override {
        start();
        acceptTyped("Text_Atmosphere", "0.05");
        ASSERT_FALSE(IsSet(s().ExtentsRecordedFlag));
        main_ = mainEarth();
        relative_ = relativeEarth();
    }
    EarthInPicture main_, relative_;
};

TEST_F(ScaleWithNothingRecorded, OkWithoutChangesKeepsBothPictures) {
    openPanel();
    QTest::mouseClick(find<QPushButton>("Command_OK"), Qt::LeftButton);
    ASSERT_FALSE(window().panel().isVisible());
    ExpectSamePlace(main_, mainEarth(), "orbit picture");
    ExpectSamePlace(relative_, relativeEarth(), "relative window");
}

TEST_F(ScaleWithNothingRecorded, TheRelativeWindowsRescaleKeepsItsPicture) {
    tessmoor::testing::requireChild<QAction>(relative(), "Mnu_Rescale").trigger();
    ExpectSamePlace(relative_, relativeEarth(), "relative window");
}

}  // namespace
}  // namespace maneuvers

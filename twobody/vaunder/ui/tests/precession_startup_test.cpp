// Start-up, the command line and the five examples.

#include <algorithm>

#include "common/ui/window_kit.h"
#include "twobody/vaunder/ui/tests/precession_test_support.h"
#include "common/testing/least_size_checks.h"

namespace vaunder {
namespace {

TEST_F(PrecessionWindowTest, StartsReadyAtTheDefaults) {
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), QStringLiteral(" vaunder"));
    EXPECT_EQ(text("Label_oblateness"), QStringLiteral("0.500"));
    // 1.239 is the least distance the default orbit reaches, with 8 as its start and greatest
    // distance.
    EXPECT_EQ(text("Label_mind"), QStringLiteral("1.239"));
    EXPECT_EQ(text("Label_maxd"), QStringLiteral("8.000"));
    EXPECT_EQ(text("Label_velocity"), QStringLiteral("0.550"));
    EXPECT_EQ(text("Label_time"), QStringLiteral("0.00"));
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Старт"));
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(window().running());
    // Topic 6 is the one for no example; the example cases use topics 0 to 4.
    EXPECT_EQ(window().kit().helpTopic(), 6);
    EXPECT_EQ(run().CallsPerDraw, 4);
    EXPECT_EQ(run().SubstepsPerCall, 6);
}

TEST_F(PrecessionWindowTest, IsPlacedAtTwoPercentOfTheScreenWithItsShareOfTheSizeItsTitleBarOnTheScreen) {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    // Fractions of a 15360 x 11520 twip screen: left 307.2, top 230.4, width 8448, height 10368
    // twips, then converted to pixels.
    const QRect place = scale.toPixels(0.02 * 15360, 0.02 * 11520, 0.55 * 15360, 0.90 * 11520);
    EXPECT_EQ(window().size(), place.size());
    // A desktop puts a window not yet shown by its own corner and sets its title bar above it:
    // 2 % of the screen's height is less than a title bar, so the window stands lower.
    // (The frame's few pixels aside.)
    constexpr int frame = 5;
    // The title bar's height is taken as the frame's height less half its width, the side borders'
    // share.
    const int title = tessmoor::kWindowFrame.height() - tessmoor::kWindowFrame.width() / 2;
    EXPECT_NEAR(window().frameGeometry().left(), place.left(), frame);
    // The window's top is the larger of the requested top and the title bar's height, within the
    // frame's 5 pixels.
    EXPECT_NEAR(window().frameGeometry().top(), std::max(place.top(), title), frame);
    EXPECT_GE(window().geometry().top(), title);
}

TEST_F(PrecessionWindowTest, OptionItemsStartWithTheMarksOfTheirFlags) {
    for (const auto& [name, checked] : {std::pair{"Mnu_Stars", true}, std::pair{"Mnu_Theor", true},
                                        std::pair{"Mnu_Dark", true}, std::pair{"Mnu_Oscul", false},
                                        std::pair{"Mnu_Marks", false}, std::pair{"Mnu_Head", false},
                                        std::pair{"Mnu_Thick", false}})
        EXPECT_EQ(find<QAction>(name)->isChecked(), checked) << name;
    // The first choice of the time marks turns them on.
    find<QAction>("Mnu_Marks")->trigger();
    EXPECT_TRUE(tessmoor::IsSet(run().MarksFlag));
}

struct ExampleCase {
    const char* name;
    // The strings b, r0 and v0 are the exact texts expected in the input boxes, not numbers.
    const char* argument;  // the command line that chooses it; null: none
    const char* item;
    int topic;
    const char* b;
    const char* r0;
    const char* v0;
};
// Gives gtest the case's name in failure messages instead of a dump of its bytes.
void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class PrecessionExamples
    : public tessmoor::testing::EachCaseStartsTheProgram<PrecessionWindowTest, ExampleCase> {};

TEST_P(PrecessionExamples, TheMenuItemAndTheCommandLineSetTheValuesTopicAndRun) {
    const ExampleCase& c = GetParam();
    // Each check compares the box texts and the shared values parsed from the same strings, so a
    // box showing "0.54075" must hold exactly that speed.
    auto check = [&](const char* how) {
        EXPECT_EQ(window().kit().helpTopic(), c.topic) << how;
        EXPECT_EQ(boxText("Text_Oblat"), QString::fromUtf8(c.b)) << how;
        EXPECT_EQ(boxText("Text_Distance"), QString::fromUtf8(c.r0)) << how;
        EXPECT_EQ(boxText("Text_Velocity"), QString::fromUtf8(c.v0)) << how;
        EXPECT_DOUBLE_EQ(shared().StartSpeed, QString::fromUtf8(c.v0).toDouble()) << how;
        EXPECT_DOUBLE_EQ(shared().Oblateness, QString::fromUtf8(c.b).toDouble()) << how;
        EXPECT_EQ(run().satellite.y, 8) << how;
        EXPECT_EQ(run().CallCounter, 0) << how;
    };
    start(c.argument ? QStringList{QString::fromUtf8(c.argument)} : QStringList{});
    // A case with no argument, such as Oblate, is checked only through its menu item.
    if (c.argument) check("command line");
    // A fresh start with no argument, so the menu item is tested from the defaults and not from
    // the command line's state.
    start();
    find<QAction>(c.item)->trigger();
    check("menu");
}

INSTANTIATE_TEST_SUITE_P(
    Precession, PrecessionExamples,
    ::testing::Values(ExampleCase{"Spherical", "2", "Mnu_Exmp_Spher", 0, "0.0", "8.0", "0.55"},
                      ExampleCase{"Oblate", nullptr, "Mnu_Exmp_Oblate", 1, "0.5", "8.0", "0.55"},
                      ExampleCase{"Closed1", "3", "Mnu_Exmp_Closed1", 2, "0.5", "8.0", "0.54075"},
                      ExampleCase{"Prolate", "1", "Mnu_Exmp_Dilate", 3, "-0.5", "8.0", "0.5"},
                      ExampleCase{"Closed2", "4", "Mnu_Exmp_Closed2", 4, "-1.0", "8.0", "0.4056"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrecessionWindowTest, CommandLinesThatNameNoExampleStartAtTheDefaults) {
    // Out of range ("5", "0"), not whole ("2.5") or not a number ("abc"): each falls back to
    // oblateness 0.5, speed 0.55 and topic 6.
    for (const char* argument : {"5", "2.5", "abc", "0"}) {
        start({QString::fromUtf8(argument)});
        EXPECT_EQ(boxText("Text_Oblat"), QStringLiteral("0.5")) << argument;
        EXPECT_EQ(boxText("Text_Velocity"), QStringLiteral("0.55")) << argument;
        EXPECT_EQ(window().kit().helpTopic(), 6) << argument;
    }
}

TEST_F(PrecessionWindowTest, AnExampleChosenWhileRunningStartsAgainAndKeepsRunning) {
    window().Go();
    ticks(5);
    find<QAction>("Mnu_Exmp_Closed2")->trigger();
    EXPECT_TRUE(window().running());
    EXPECT_EQ(goCaption(), QString::fromUtf8("&Пауза"));
    EXPECT_EQ(run().Time, 0);
    // 1.099 is Closed2's least distance, so the label shows the new example's values and not the
    // old run's.
    EXPECT_EQ(text("Label_mind"), QStringLiteral("1.099"));
}

// The main window shrunk below its least size by the window manager.
TESSMOOR_LEAST_SIZE_CHECKS(Form1, PrecessionWindowTest, PrecessionWindowShrunk,
                           tessmoor::LeastSizeWindow{&window(), window().minimumSize()});

}  // namespace
}  // namespace vaunder

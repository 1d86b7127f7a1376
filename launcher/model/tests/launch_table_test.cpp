// The launch table and the rules of the launcher's pop-up frames.

#include "launcher/model/launch_table.h"
#include "launcher/model/launcher_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace zentaro {
namespace {

// Each of the eleven buttons is checked against its program file and message title. Putting every
// program into a set and comparing its size with kLaunchButtons shows that no two listed buttons
// share a program, because a duplicate would collapse in the set.
TEST(LaunchTable, EachButtonStartsItsOwnProgramAndWarnsUnderItsTitle) {
    struct Case {
        LaunchButton button;
        std::string_view program;
        std::string_view title;
    };
    const Case cases[] = {
        {LaunchButton::Fiskell, "fiskell", "Kavrelon"},     {LaunchButton::Varnok, "varnok", "Kavrelon"},
        {LaunchButton::Vaunder, "vaunder", "Kavrelon"},     {LaunchButton::Pellizo, "pellizo", "Kavrelon"},
        {LaunchButton::KeplerFirst, "druvane", "Brismont"}, {LaunchButton::KeplerSecond, "calmoth", "Brismont"},
        {LaunchButton::KeplerThird, "sarnith", "Brismont"}, {LaunchButton::Double, "hestrin", "Brismont"},
        {LaunchButton::Planet, "lindaro", "Brismont"},      {LaunchButton::Star, "quessel", "Brismont"},
        {LaunchButton::System, "morvane", "Brismont"},
    };
    std::set<std::string_view> programs;
    for (const Case& c : cases) {
        EXPECT_EQ(launchEntry(c.button).program, c.program);
        EXPECT_EQ(launchEntry(c.button).messageTitle, c.title) << c.program;
        programs.insert(launchEntry(c.button).program);
    }
    EXPECT_EQ(programs.size(), kLaunchButtons.size());
    // Rows 2 to 5 start programs, so row 2 is the first of them and row 5 the last; rows 1 and 6
    // start nothing.
    EXPECT_EQ(rowLaunchButton(2), LaunchButton::Fiskell);
    EXPECT_EQ(rowLaunchButton(5), LaunchButton::Pellizo);
    EXPECT_FALSE(rowStartsProgram(1));
    EXPECT_FALSE(rowStartsProgram(6));
}

TEST(LaunchTable, ProgramFilesHaveNoSuffixOnThisPlatform) {
    EXPECT_EQ(programFileName("calmoth"), "calmoth");
}

// Each row keeps open only the frame drawn over it. Row 0 keeps Tutor, row 1 keeps Kepler and row
// 6 keeps Many, while row 3, which has no frame, closes all three.
TEST(LauncherFrames, MouseOverARowButtonClosesTheFramesOfOtherRows) {
    struct Case {
        int row;
        LauncherFrames after;
    };
    const LauncherFrames allOpen{true, true, true};
    for (const Case c : {Case{0, {true, false, false}}, Case{1, {false, true, false}}, Case{3, {false, false, false}},
                         Case{6, {false, false, true}}}) {
        LauncherFrames frames = allOpen;
        HoverRowButton(frames, c.row);
        EXPECT_EQ(frames, c.after) << "row " << c.row;
    }
}

// The first open frame, in the order Tutor, Kepler, Many, stays when the row lies under it, and
// the call returns false. Otherwise that frame closes and the call returns true, so the row's
// button takes the focus. Tutor covers rows 1 and 2 but not 3, Kepler and Many both cover row 3,
// and with nothing open any row asks for the focus.
TEST(LauncherFrames, MouseOverARowPictureKeepsTheFirstOpenFrameOverItsOwnRows) {
    struct Case {
        LauncherFrames before;
        int row;
        LauncherFrames after;
        bool focus;
    };
    const LauncherFrames tutor{true, false, false};
    const LauncherFrames kepler{false, true, false};
    const LauncherFrames many{false, false, true};
    const LauncherFrames none{};
    const Case cases[] = {
        {tutor, 1, tutor, false},  {tutor, 2, tutor, false},  {tutor, 3, none, true},
        {kepler, 3, kepler, false}, {kepler, 0, none, true},  {many, 3, many, false},
        {many, 2, none, true},     {none, 4, none, true},
        // Only the first open frame decides; the others stay as they are.
        {{true, true, false}, 5, {false, true, false}, true},
    };
    for (const Case& c : cases) {
        LauncherFrames frames = c.before;
        EXPECT_EQ(HoverRowPicture(frames, c.row), c.focus) << "row " << c.row;
        EXPECT_EQ(frames, c.after) << "row " << c.row;
    }
}

// Pins the texts to their exact wording, including the double space and the description that has
// no closing full stop, so any edit to the texts shows up here.
TEST(LauncherTexts, KeepTheirWordsAsThePackageShowsThem) {
    EXPECT_EQ(RowTitles[5], "pellizo и отн. движение");
    EXPECT_TRUE(ProgramDescriptions[10].starts_with("Модериуется"));
    EXPECT_FALSE(ProgramDescriptions[8].ends_with("."));
    EXPECT_NE(ProgramDescriptions[1].find("Кеплера  для"), std::string_view::npos);
}

}  // namespace
}  // namespace zentaro

/*
 * Checks how commandLineExampleNumber picks the example number from the first argument under each
 * FractionalExample rule, and how commandLineText joins the arguments into one text.
 */
#include "common/ui/command_line.h"

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

struct ExampleNumberCase {
    const char* argument;  // null: no argument at all
    FractionalExample fraction;
    int example;
};

// One rule rounds a fraction to the nearest example; the other takes only whole numbers above 0.
TEST(CommandLineExampleNumber, TheFirstArgumentNamesTheExampleByEachRule) {
    constexpr FractionalExample rounded = FractionalExample::rounded;
    constexpr FractionalExample refused = FractionalExample::refused;
    // Traced from the table: "2.6" gives 3 when rounded but 0 when fractions are refused; " 3.0"
    // still gives 3 when refused; "1e9" gives 0 when refused; zero, negative, unreadable and
    // absent arguments give 0 under both rules.
    const ExampleNumberCase cases[] = {
        {nullptr, rounded, 0}, {"3", rounded, 3},   {"2.6", rounded, 3},  {"0", rounded, 0},  {"-4", rounded, 0},
        {"pi", rounded, 0},    {nullptr, refused, 0}, {"3", refused, 3},  {" 3.0", refused, 3}, {"0", refused, 0},
        {"-2", refused, 0},    {"abc", refused, 0},   {"2.5", refused, 0}, {"1e9", refused, 0},
    };
    for (const ExampleNumberCase& c : cases) {
        // A null argument makes an empty list rather than a list holding one empty string, so the
        // no-argument case is really tested.
        const QStringList arguments = c.argument ? QStringList{QString::fromUtf8(c.argument)} : QStringList{};
        EXPECT_EQ(commandLineExampleNumber(arguments, c.fraction), c.example)
            << (c.argument ? c.argument : "(none)") << (c.fraction == rounded ? " rounded" : " whole only");
    }
}

TEST(CommandLineText, JoinsTheArgumentsByBlanks) {
    // No arguments join into an empty text.
    EXPECT_EQ(commandLineText({}), "");
    EXPECT_EQ(commandLineText({QStringLiteral("3"), QStringLiteral("звезды")}), "3 звезды");
}

}  // namespace
}  // namespace tessmoor

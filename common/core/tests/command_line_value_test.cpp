/*
 * Checks that commandLineValue reads a leading decimal number after blanks and an optional sign,
 * stopping at the first character that cannot continue it. So "1e3" gives 1 and "3.7.1" gives 3.7.
 * Text with no digits there, such as "0x4" read as 0, gives 0.
 */
#include "common/core/command_line_value.h"

#include <gtest/gtest.h>

#include <string>

namespace tessmoor {
namespace {

struct CommandLineValueCase {
    const char* text;
    double value;
};

TEST(CommandLineValue, ReadsTheLeadingNumberAndIgnoresTheRest) {
    const CommandLineValueCase cases[] = {
        {"3", 3},    {" \t4", 4},   {"4.0", 4},    {"+3", 3},  {"-1", -1}, {"2.5 x", 2.5}, {"5.", 5},
        {".5", 0.5}, {"1e3", 1},    {"3.7.1", 3.7}, {"", 0},    {"abc", 0}, {"0x4", 0},     {"-", 0},
        {".", 0},    {"+.x", 0},    {"1 2", 1},
    };
    for (const CommandLineValueCase& c : cases) EXPECT_EQ(commandLineValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(CommandLineValue, ANumberBeyondTheRangeOfADoubleIsNone) {
    // Four hundred nines is past the largest double, so the result is 0.
    EXPECT_EQ(commandLineValue(std::string(400, '9')), 0);
}

}  // namespace
}  // namespace tessmoor

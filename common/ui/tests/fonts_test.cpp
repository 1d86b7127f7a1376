/*
 * Checks that programFont turns each font name a host may ask for into an installed family that
 * has the Cyrillic letters the program prints, keeping the requested point size and boldness.
 * Unknown names, here Wingdings, fall back to Liberation Sans, and a size of zero or below becomes
 * 8.25 points.
 */
#include "common/ui/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>
#include <string>

namespace tessmoor {
namespace {

struct FontCase {
    const char* name;
    const char* programName;
    const char* family;  // the package installs fonts-liberation2
};

// Makes gtest print each case by its short name in failure messages, not as a dump of the struct's
// bytes.
void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class ProgramFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(ProgramFontTest, MapsToAnInstalledFamilyWithCyrillicLetters) {
    const QFont font = programFont(GetParam().programName, 7.8, true);
    EXPECT_EQ(QFontInfo(font).family(), GetParam().family);
    EXPECT_TRUE(font.bold());
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 7.8);

    const QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    // Each letter of the sample, capitals Ё Щ Ъ Я included, must have a glyph in the resolved
    // font; a failure reports the letter's code point.
    for (QChar letter : QString("Движение в системе центра масс. ЁёЩЪЯ"))
        EXPECT_TRUE(raw.supportsCharacter(letter)) << int(letter.unicode());
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProgramFontTest,
    ::testing::Values(FontCase{"TimesNewRomanCyr", "Times New Roman Cyr", "Liberation Serif"},
                      FontCase{"TimesNewRoman", "Times New Roman", "Liberation Serif"},
                      FontCase{"ArialCyr", "Arial Cyr", "Liberation Sans"},
                      FontCase{"MsSansSerif", "MS Sans Serif", "Liberation Sans"},
                      FontCase{"MicrosoftSansSerif", "Microsoft Sans Serif", "Liberation Sans"},
                      FontCase{"Tahoma", "Tahoma", "Liberation Sans"},
                      FontCase{"UnknownName", "Wingdings", "Liberation Sans"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramFont, KeepsSizeAndWeightAndFallsBackOnABadSize) {
    // The FontChoice overload keeps both fields as given: 15 points, not bold.
    const QFont header = programFont(FontChoice{"Times New Roman Cyr", 15, false});
    EXPECT_DOUBLE_EQ(header.pointSizeF(), 15);
    EXPECT_FALSE(header.bold());
    EXPECT_DOUBLE_EQ(programFont("Arial Cyr", 0).pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(programFont("Arial Cyr", -4).pointSizeF(), 8.25);
}

}  // namespace
}  // namespace tessmoor

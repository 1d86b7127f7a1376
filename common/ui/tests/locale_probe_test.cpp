/*
 * Tests probeDecimalComma two ways: a parameterized suite passes it explicit locales and compares
 * each answer to the table, and a plain test calls the no-argument form after changing the
 * process-wide default locale, restoring the saved default before any check.
 */
#include "common/ui/locale_probe.h"

#include <gtest/gtest.h>

namespace tessmoor {
namespace {

struct ProbeCase {
    const char* name;
    QLocale locale;
    bool decimalComma;
};
// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class LocaleProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(LocaleProbe, AnswersWhetherTheLocaleWritesADecimalComma) {
    EXPECT_EQ(probeDecimalComma(GetParam().locale), GetParam().decimalComma);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleProbe,
    ::testing::Values(ProbeCase{"C", QLocale::c(), false},
                      ProbeCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates), false},
                      ProbeCase{"Russia", QLocale(QLocale::Russian, QLocale::Russia), true},
                      ProbeCase{"Germany", QLocale(QLocale::German, QLocale::Germany), true},
                      // Arabic digits do not read back as 1.2 with a point either.
                      ProbeCase{"Egypt", QLocale(QLocale::Arabic, QLocale::Egypt), true}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST(LocaleProbeOfTheProgram, FollowsTheLocaleTheProgramRunsIn) {
    // A default-constructed QLocale copies the current default, so it can be put back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const bool russian = probeDecimalComma();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const bool british = probeDecimalComma();
    // Restored before the checks, so later tests run in the default they started with.
    QLocale::setDefault(saved);
    EXPECT_TRUE(russian);
    EXPECT_FALSE(british);
}

}  // namespace
}  // namespace tessmoor

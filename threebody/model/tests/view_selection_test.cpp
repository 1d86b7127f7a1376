// View selection as flags, as example codes and as the panel's frame check boxes.

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "threebody/model/tests/model_test_support.h"

namespace threebody {
namespace {

using ViewFlagArray = std::array<Flag, view::Count>;

// Every entry except `v` is value-initialised, the same state the tests use for an empty selection
// (ViewFlagArray{}).
ViewFlagArray OnlyView(int v) {
    ViewFlagArray flags{};
    flags[static_cast<std::size_t>(v)] = kTrue;
    return flags;
}

// Covers every view code, all three origins and aux codes 0 to 3, where bit 1 means the light
// star's window and bit 2 the heavy star's, so 3 opens both.
TEST(DecodeViewSelection, SetsExactlyTheCodedViewOriginAndWindows) {
    for (int v = 0; v < view::Count; ++v) {
        for (int o : {origin::Light, origin::Heavy, origin::Centre}) {
            for (int aux = 0; aux <= 3; ++aux) {
                SCOPED_TRACE(::testing::Message() << v << " " << o << " " << aux);
                ThreeBodyState s;
                s.ViewIndex = static_cast<std::int16_t>(v);
                s.OriginIndex = static_cast<std::int16_t>(o);
                s.AuxWindowCode = static_cast<std::int16_t>(aux);
                DecodeViewSelection(s);
                EXPECT_EQ(s.ViewFlags, OnlyView(v));
                EXPECT_EQ(s.OriginLightFlag, AsFlag(o == origin::Light));
                EXPECT_EQ(s.OriginHeavyFlag, AsFlag(o == origin::Heavy));
                EXPECT_EQ(s.OriginCentreFlag, AsFlag(o == origin::Centre));
                EXPECT_EQ(s.LightAuxFlag, AsFlag(aux == 1 || aux == 3));
                EXPECT_EQ(s.HeavyAuxFlag, AsFlag(aux == 2 || aux == 3));

                // Encoding the decoded flags gives the codes back.
                s.ViewIndex = s.OriginIndex = s.AuxWindowCode = -7;
                // The codes are overwritten with -7 first, so the round trip passes only if
                // encoding writes every code from the flags instead of keeping the old one.
                EncodeViewSelection(s);
                EXPECT_EQ(s.ViewIndex, v);
                EXPECT_EQ(s.OriginIndex, o);
                EXPECT_EQ(s.AuxWindowCode, aux);
            }
        }
    }
}

// View 6 and origin -1 clear every view and origin flag. Aux code 4 leaves both window flags as
// they were, here false and true.
TEST(DecodeViewSelection, CodesOutOfRangeSelectNothingAndKeepTheWindows) {
    ThreeBodyState s;
    s.ViewIndex = 6;
    s.OriginIndex = -1;
    s.AuxWindowCode = 4;
    s.LightAuxFlag = kFalse;
    s.HeavyAuxFlag = kTrue;
    DecodeViewSelection(s);
    EXPECT_EQ(s.ViewFlags, ViewFlagArray{});
    EXPECT_EQ(s.OriginLightFlag, kFalse);
    EXPECT_EQ(s.OriginHeavyFlag, kFalse);
    EXPECT_EQ(s.OriginCentreFlag, kFalse);
    EXPECT_EQ(s.LightAuxFlag, kFalse);
    EXPECT_EQ(s.HeavyAuxFlag, kTrue);
}

// With Light and Centre both set, Centre is encoded. With view entries 0 and 4 set, entry 4
// (HelGeo) is encoded.
TEST(EncodeViewSelection, LastSetFlagWinsAndNoFlagKeepsTheOldCode) {
    ThreeBodyState s;
    s.OriginLightFlag = kTrue;
    s.OriginCentreFlag = kTrue;
    s.ViewFlags = {kTrue, kFalse, kFalse, kFalse, kTrue, kFalse};
    EncodeViewSelection(s);
    EXPECT_EQ(s.OriginIndex, origin::Centre);
    EXPECT_EQ(s.ViewIndex, view::HelGeo);

    s.OriginLightFlag = s.OriginHeavyFlag = s.OriginCentreFlag = kFalse;
    s.ViewFlags = {};
    s.LightAuxFlag = s.HeavyAuxFlag = kFalse;
    // With no flag set, the view and origin codes keep their old values. The aux code still
    // becomes 0, because it is rebuilt from the two window flags, which are both false.
    EncodeViewSelection(s);
    EXPECT_EQ(s.OriginIndex, origin::Centre);
    EXPECT_EQ(s.ViewIndex, view::HelGeo);
    EXPECT_EQ(s.AuxWindowCode, 0);
}

// Choosing a view afterwards leaves NoViewFlag set. A default-constructed state already has a
// view, so the flag stays false there.
TEST(FlagNoViewSelected, SetsTheFlagOnlyWhenNoViewIsSelectedAndNeverClearsIt) {
    ThreeBodyState s;
    s.ViewFlags = {};
    FlagNoViewSelected(s);
    EXPECT_TRUE(s.Print.NoViewFlag);

    s.ViewFlags = OnlyView(view::Cen);
    FlagNoViewSelected(s);
    EXPECT_TRUE(s.Print.NoViewFlag);

    ThreeBodyState selected;
    FlagNoViewSelected(selected);
    EXPECT_FALSE(selected.Print.NoViewFlag);
}

struct ChecksCase {
    const char* name;
    FrameChecks checks;
    int view;
    // Prints only the name, so a failing case is reported by name instead of by the bytes of the
    // struct.
    friend void PrintTo(const ChecksCase& c, std::ostream* os) { *os << c.name; }
};

class FrameChecksSelect : public ::testing::TestWithParam<ChecksCase> {};

// All six views start selected, so the result shows that accepting clears every view except the
// one matching the checks. Reading the checks back and FirstSelectedView must then give the case's
// own values.
TEST_P(FrameChecksSelect, TheMatchingViewAlone) {
    ThreeBodyState s;
    s.ViewFlags = {kTrue, kTrue, kTrue, kTrue, kTrue, kTrue};
    EXPECT_EQ(ApplyFrameChecks(s, GetParam().checks), FrameChoice::Accepted);
    EXPECT_EQ(s.ViewFlags, OnlyView(GetParam().view));
    EXPECT_EQ(FrameChecksFromViews(s), GetParam().checks);
    EXPECT_EQ(FirstSelectedView(s), GetParam().view);
}

// One check selects a single-frame view: heavy gives Helio, light gives Planet, centre gives Cen.
// Two checks select the paired view.
INSTANTIATE_TEST_SUITE_P(
    Checks, FrameChecksSelect,
    ::testing::Values(ChecksCase{"heavy", {true, false, false}, view::Helio},
                      ChecksCase{"light", {false, true, false}, view::Planet},
                      ChecksCase{"centre", {false, false, true}, view::Cen},
                      ChecksCase{"heavyAndLight", {true, true, false}, view::HelGeo},
                      ChecksCase{"heavyAndCentre", {true, false, true}, view::HelCen},
                      ChecksCase{"lightAndCentre", {false, true, true}, view::GeoCen}),
    [](const auto& info) { return std::string(info.param.name); });

// Three checks and no check are refused with different results, and neither changes the selection.
TEST(FrameChecks, ThreeOrNoneLeaveTheSelectionAsItWas) {
    ThreeBodyState s;
    s.ViewFlags = OnlyView(view::HelCen);
    EXPECT_EQ(ApplyFrameChecks(s, {true, true, true}), FrameChoice::TooMany);
    EXPECT_EQ(ApplyFrameChecks(s, {false, false, false}), FrameChoice::NoneChosen);
    EXPECT_EQ(s.ViewFlags, OnlyView(view::HelCen));
}

// With no view selected, the checks read as the heavy-star frame alone, while FirstSelectedView
// still reports no view.
TEST(FrameChecks, NoViewCountsAsTheHeavyStarFrame) {
    ThreeBodyState s;
    s.ViewFlags = {};
    s.Print.NoViewFlag = true;
    EXPECT_EQ(FrameChecksFromViews(s), (FrameChecks{true, false, false}));
    EXPECT_EQ(FirstSelectedView(s), std::nullopt);
}

// A finished print figure clears the views and sets NoViewFlag; the next choice of frames,
// by the panel or by an example, is the user's own and owes nothing to the print.
TEST(FrameChecks, TheNoViewStateOfAPrintEndsWithTheNextChoice) {
    // Each case clears NoViewFlag once through the panel's checks and once through an example's
    // decoded view code.
    for (const ChecksCase& c : {ChecksCase{"centre", {false, false, true}, view::Cen},
                                ChecksCase{"lightAndCentre", {false, true, true}, view::GeoCen}}) {
        SCOPED_TRACE(c.name);
        ThreeBodyState s;
        s.ViewFlags = {};
        s.Print.NoViewFlag = true;
        EXPECT_EQ(ApplyFrameChecks(s, c.checks), FrameChoice::Accepted);
        EXPECT_FALSE(s.Print.NoViewFlag);
        EXPECT_EQ(FrameChecksFromViews(s), c.checks);
        // Applying the checks that were read back is accepted again, so the panel's state is
        // stable across a reopen.
        EXPECT_EQ(ApplyFrameChecks(s, FrameChecksFromViews(s)), FrameChoice::Accepted);
        EXPECT_EQ(FirstSelectedView(s), c.view);

        ThreeBodyState example;
        example.ViewFlags = {};
        example.Print.NoViewFlag = true;
        example.ViewIndex = static_cast<std::int16_t>(c.view);
        DecodeViewSelection(example);
        EXPECT_FALSE(example.Print.NoViewFlag);
        EXPECT_EQ(FrameChecksFromViews(example), c.checks);
    }
}

// Entries 1, 2 and 4 are set and Cen is returned. When only the two-frame entries 4 and 5 are set,
// entry 4 (HelGeo) wins.
TEST(FirstSelectedView, PrefersSingleFramesInTheAcceptsOrder) {
    ThreeBodyState s;
    s.ViewFlags = {kFalse, kTrue, kTrue, kFalse, kTrue, kFalse};
    EXPECT_EQ(FirstSelectedView(s), view::Cen);
    s.ViewFlags = {kFalse, kFalse, kFalse, kFalse, kTrue, kTrue};
    EXPECT_EQ(FirstSelectedView(s), view::HelGeo);
}

}  // namespace
}  // namespace threebody

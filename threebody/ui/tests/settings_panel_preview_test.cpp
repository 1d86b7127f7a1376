// The panel's preview: the layout of the schematic, what it draws, and its star-field
// background.

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>

#include "common/core/recording_canvas.h"
#include "threebody/draw/settings_preview.h"
#include "threebody/lindaro/ui/lindaro_program.h"
#include "threebody/model/initial_state.h"
#include "threebody/model/run_reset.h"
#include "threebody/ui/settings_preview_widget.h"
#include "threebody/quessel/ui/tests/quessel_test_support.h"

namespace threebody::testing {
namespace {

using tessmoor::CanvasOp;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The picture of the panel: 2295 x 3015 twips at 15 twips a pixel.
constexpr int kWidth = 153;
constexpr int kHeight = 201;

// Each origin flag is set from whether `originCode` equals its code, so a code matching none
// leaves all three off. The three computations then run in this order.
// PlanetFarToTheSideShrinksTheScale changes `InputDistance` afterwards and reruns only
// `InitialStateFromInputs`.
ThreeBodyState Entered(double massRatio = 0.5, int originCode = origin::Light, double angle = 0) {
    ThreeBodyState s;
    s.MassRatio = massRatio;
    s.InputAngle = angle;
    s.OriginLightFlag = AsFlag(originCode == origin::Light);
    s.OriginHeavyFlag = AsFlag(originCode == origin::Heavy);
    s.OriginCentreFlag = AsFlag(originCode == origin::Centre);
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    InitialStateFromInputs(s);
    return s;
}

// The canvas has the panel picture's size and records each drawing call instead of painting. Tests
// therefore inspect the operations, such as kind, points, pen and colour, rather than pixels.
std::vector<CanvasOp> Draw(ThreeBodyState& s) {
    RecordingCanvas canvas(kWidth, kHeight);
    DrawSettingsPreview(canvas, s);
    return canvas.ops();
}

// `count_if` returns a signed difference. The cast lets the result compare directly with the
// `std::size_t` counts the cases expect.
std::size_t Count(const std::vector<CanvasOp>& ops, const auto& predicate) {
    return static_cast<std::size_t>(std::count_if(ops.begin(), ops.end(), predicate));
}

// Only circles drawn with a dashed pen match. Body discs and other circles drawn with other pens
// are not counted.
bool IsDashedCircle(const CanvasOp& op) {
    return op.kind == OpKind::circle && op.state.penStyle == tessmoor::PenStyle::dashed;
}

// The defaults are ratio 0.5, light-star origin and angle 0. The expected pixels follow from the
// scale: the stars lie 176 - 54 = 122 apart, about one unit at 121.573, and the planet lies 54 -
// 25 = 29 above the light star, about 0.24 units.
TEST(SettingsPreview, DefaultsPutTheBodiesWhereTheScaleSays) {
    const ThreeBodyState s = Entered();
    const SettingsPreviewLayout at = LayOutSettingsPreview(s, kWidth, kHeight);
    // The planet is 0.24 beyond the light star: s = 0.75 x 201 / (0.90667 + 0.33333).
    EXPECT_NEAR(at.PreviewScale, 121.573, 1e-3);
    EXPECT_EQ(at.CentreX, 76);
    EXPECT_EQ(at.CentreY, 135);
    EXPECT_EQ(at.HeavyY, 176);
    EXPECT_EQ(at.LightY, 54);
    EXPECT_EQ(at.PlanetX, 76);
    EXPECT_EQ(at.PlanetY, 25);
    EXPECT_EQ(at.HeavySize, 11);
    EXPECT_EQ(at.LightSize, 9);
    EXPECT_EQ(at.PlanetSize, 4);
    EXPECT_EQ(at.SphereRadius, 92);
}

TEST(SettingsPreview, PlanetFarToTheSideShrinksTheScale) {
    ThreeBodyState s = Entered(0.5, origin::Centre, 90);
    s.InputDistance = 2;
    // Changing `InputDistance` alone does not move the start, so the initial state is rebuilt from
    // the inputs before layout.
    InitialStateFromInputs(s);
    const SettingsPreviewLayout at = LayOutSettingsPreview(s, kWidth, kHeight);
    // |x| s held to 0.75 W: s = 0.75 x 153 / 2.
    EXPECT_FLOAT_EQ(at.PreviewScale, static_cast<float>(0.75 * kWidth / 2));
    // At 57.375 pixels a unit, a distance of 2 gives 114.75, which shows up as 115 pixels between
    // planet and centre.
    EXPECT_EQ(at.PlanetX - at.CentreX, 115);
    EXPECT_EQ(at.CentreX, 19);
}

TEST(SettingsPreview, AngleArcOnlyForAnAngle) {
    struct Case {
        const char* name;
        double angle;
        std::size_t arcs;
        double start, end;
    };
    // Arc angles are in radians, with "up" at π/2. The input angle is in degrees: 30 becomes π/6.
    const double up = kPi / 2;
    // A positive angle expects an arc from up minus the angle to up, and a negative one from up to
    // up plus its size. For 120 the start up - 2π/3 = -π/6 is expected one turn higher, at 11π/6.
    const Case cases[] = {
        {"Zero", 0, 0, 0, 0},
        {"ThirtyDegrees", 30, 1, up - kPi / 6, up},
        {"MinusThirty", -30, 1, up, up + kPi / 6},
        {"PastAQuarterTurnWraps", 120, 1, up - 2 * kPi / 3 + 2 * kPi, up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeBodyState s = Entered(0.5, origin::Light, c.angle);
        const std::vector<CanvasOp> ops = Draw(s);
        std::vector<CanvasOp> arcs;
        std::copy_if(ops.begin(), ops.end(), std::back_inserter(arcs),
                     [](const CanvasOp& op) { return op.kind == OpKind::arc; });
        ASSERT_EQ(arcs.size(), c.arcs);
        // With no arc there are no angles to check, so the case ends after the count.
        if (arcs.empty()) continue;
        EXPECT_NEAR(arcs[0].startAngle, c.start, 1e-9);
        EXPECT_NEAR(arcs[0].endAngle, c.end, 1e-9);
        // The arc is drawn in exclusive-or mode, so drawing it twice over the same pixels cancels
        // it; RedrawStartsFromTheStarFieldAgain depends on that.
        EXPECT_EQ(arcs[0].state.drawMode, tessmoor::DrawMode::exclusiveOr);
        EXPECT_EQ(arcs[0].color, tessmoor::rgb(0, 255, 0));
    }
}

TEST(SettingsPreview, LightCompanionGetsTheDashedCircleAndHeavyArrowOnlyWhenHeavier) {
    struct Case {
        const char* name;
        double ratio;
        std::size_t dashed;
        std::size_t heavyArrows;
    };
    // The two ratios sit on either side of the switch. At 0.2 the test expects one dashed circle
    // and no heavy arrow; at 0.3 it expects no dashed circle and one heavy arrow.
    for (const Case& c : {Case{"RatioTwoTenths", 0.2, 1, 0}, Case{"RatioThreeTenths", 0.3, 0, 1}}) {
        SCOPED_TRACE(c.name);
        ThreeBodyState s = Entered(c.ratio, origin::Centre);
        const SettingsPreviewLayout at = LayOutSettingsPreview(s, kWidth, kHeight);
        const std::vector<CanvasOp> ops = Draw(s);
        EXPECT_EQ(Count(ops, IsDashedCircle), c.dashed);
        // The heavy star's arrow starts at its centre and points to -x.
        const auto heavyArrow = [&](const CanvasOp& op) {
            // A heavy arrow is a line in the outline colour that starts exactly at the heavy
            // star's centre and stays on its row, ending at a smaller x.
            return op.kind == OpKind::line &&
                   op.points[0] == tessmoor::CanvasPoint{double(at.CentreX), double(at.HeavyY)} &&
                   op.points[1].y == at.HeavyY && op.points[1].x < at.CentreX && op.color == s.OutlineColor;
        };
        EXPECT_EQ(Count(ops, heavyArrow), c.heavyArrows);
        if (c.dashed) {
            const auto circle = std::find_if(ops.begin(), ops.end(), IsDashedCircle);
            // The dashed circle is centred on the light star, and its radius is the layout's
            // `SphereRadius`.
            EXPECT_DOUBLE_EQ(circle->radius, at.SphereRadius);
            EXPECT_EQ(circle->points[0], (tessmoor::CanvasPoint{double(at.CentreX), double(at.LightY)}));
        }
    }
}

struct PanelProgramCase {
    const char* name;
    // The captureless lambdas of the instantiation convert to this plain function pointer.
    std::unique_ptr<ThreeBodyProgram> (*make)(tessmoor::AppContext&, ThreeBodyProgram::ViewsFactory);
};

class PanelPreview : public StartedProgram, public ::testing::WithParamInterface<PanelProgramCase> {
protected:
    // The program is built and started in the constructor, so each parameterised test body runs
    // after a full start-up.
    PanelPreview() { start(GetParam().make); }
};

// The panel chooses the planet's colour from the bright-point option before it draws the
// preview, whose planet disc is drawn in it, as the views then draw the planet.
TEST_P(PanelPreview, PlanetDiscFollowsTheBrightPointOption) {
    // Blue is set first so the test can tell that drawing the preview overwrote `PlanetColor`.
    // Each option then expects a different source colour.
    state().PlanetColor = tessmoor::colors::blue;
    state().BrightPointFlag = kTrue;
    panel().DrawSettingsPreview();
    EXPECT_EQ(state().PlanetColor, state().BrightPointColor);
    state().BrightPointFlag = kFalse;
    panel().DrawSettingsPreview();
    EXPECT_EQ(state().PlanetColor, state().HitColor);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, PanelPreview,
    ::testing::Values(PanelProgramCase{"quessel",
                                       [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views)
                                           -> std::unique_ptr<ThreeBodyProgram> {
                                           return std::make_unique<QuesselProgram>(ctx, std::move(views));
                                       }},
                      PanelProgramCase{"lindaro",
                                       [](tessmoor::AppContext& ctx, ThreeBodyProgram::ViewsFactory views)
                                           -> std::unique_ptr<ThreeBodyProgram> {
                                           return std::make_unique<LindaroProgram>(ctx, std::move(views));
                                       }}),
    [](const ::testing::TestParamInfo<PanelProgramCase>& info) { return std::string(info.param.name); });

TEST(SettingsPreview, StarFieldIsThirtyOnePairsOfPoints) {
    RecordingCanvas canvas(kWidth, kHeight);
    tessmoor::UniformRandom random;
    DrawSettingsStarField(canvas, random);
    // The star field clears the canvas once, then plots 31 pairs of points, 62 in all. The counts
    // hold whatever positions the random source gives.
    EXPECT_EQ(canvas.count(OpKind::clear), 1u);
    EXPECT_EQ(canvas.count(OpKind::point), 62u);
}

TEST(SettingsPreview, RedrawStartsFromTheStarFieldAgain) {
    SettingsPreviewPicture picture;
    picture.resize(kWidth, kHeight);
    tessmoor::UniformRandom random;
    DrawSettingsStarField(picture, random);
    // The star field is stored as the background that `clearToBackground` restores.
    picture.keepAsBackground();
    const QImage field = picture.snapshot();

    ThreeBodyState s = Entered();
    DrawSettingsPreview(picture, s);
    const QImage first = picture.snapshot();
    // The preview must visibly change the picture, or the later equality checks would prove
    // nothing.
    EXPECT_NE(first, field);
    picture.clearToBackground();
    EXPECT_EQ(picture.snapshot(), field);
    DrawSettingsPreview(picture, s);
    // The picture is restored to the star field before the second draw, so the exclusive-or parts
    // are drawn once and give the same image as the first draw.
    EXPECT_EQ(picture.snapshot(), first) << "exclusive-or parts do not pile up";
}

TEST_F(StartedQuessel, PanelPreviewIsTheSizeOfItsPictureAndShowsTheStart) {
    auto& picture = find<SettingsPreviewPicture>("Pic_Settings");
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    // The light star's disc at (76, 54), where the two teal axes cross: teal XOR blue.
    EXPECT_EQ(picture.pixel(76, 54), tessmoor::rgb(0, 128, 128 ^ 255));
}

TEST_F(StartedQuessel, TypingRedrawsThePreview) {
    auto& picture = find<SettingsPreviewPicture>("Pic_Settings");
    const QImage before = picture.snapshot();
    // `typeAndEnter` selects the box's text before typing, so "0.2" replaces the mass ratio, and
    // Enter validates it.
    typeAndEnter("Text_Mass", QStringLiteral("0.2"));
    EXPECT_NE(picture.snapshot(), before);
}

}  // namespace
}  // namespace threebody::testing

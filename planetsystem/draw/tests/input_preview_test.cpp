#include "planetsystem/draw/input_preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "common/core/recording_canvas.h"
#include "planetsystem/model/planet_list.h"
#include "planetsystem/model/tests/planetary_test_support.h"

namespace planetsystem {
namespace {

using tessmoor::OpKind;

TEST(InputPreview, DefaultSystemShowsStarThreeConicsThreePlanetsAndTheTitle) {
    PlanetarySim s = testing::StartedSystem();
    s.StarsFlag = kFalse;
    tessmoor::RecordingCanvas picture(321, 297);
    const PreviewLayout layout = LayoutPreview(s, 321, 297);
    EXPECT_EQ(layout.CentreX, 160);  // round(160.5), half to even
    EXPECT_EQ(layout.CentreY, 154);  // round(154.44)
    tessmoor::UniformRandom random;
    RedrawPreview(picture, layout, s, random);

    ASSERT_EQ(picture.count(OpKind::polyline), 3u);
    // Planet 1 starts at (0, 2) AU: the conic's first point is the planet, 2 x 33.4 pixels above.
    const auto conics = picture.opsOfKind(OpKind::polyline);
    EXPECT_EQ(conics[0].points.size(), 501u);
    EXPECT_NEAR(conics[0].points[0].x, 160, 1e-3);
    EXPECT_NEAR(conics[0].points[0].y, 154 - 2 * layout.Sizes.Scale, 1e-3);
    // The conic closes after one turn.
    EXPECT_NEAR(conics[0].points.back().x, conics[0].points[0].x, 0.5);
    EXPECT_NEAR(conics[0].points.back().y, conics[0].points[0].y, 0.5);
    const auto texts = picture.opsOfKind(OpKind::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, kPreviewTitle);
    EXPECT_EQ(texts[0].state.foreColor, tessmoor::colors::white);
}

TEST(InputPreview, AnUnboundOrNearlyRadialPlanetGetsNoConic) {
    PlanetarySim s = testing::StartedSystem();
    ClearPlanets(s);
    s.PlanetInputs = {0.001, 0.03, 0.1, 1, 0, 1.5, -90};  // speed 1.5: unbound
    ASSERT_EQ(AddEnteredPlanet(s), AddPlanetOutcome::Added);
    s.PlanetInputs = {0.001, 0.03, 0.1, 2, 90, 0.2, 0};  // e = 1 - 0.04 / 2 > 0.95: nearly radial
    ASSERT_EQ(AddEnteredPlanet(s), AddPlanetOutcome::Added);
    tessmoor::RecordingCanvas picture(321, 297);
    tessmoor::UniformRandom random;
    RedrawPreview(picture, LayoutPreview(s, 321, 297), s, random);
    EXPECT_EQ(picture.count(OpKind::polyline), 0u);
    // Stars on: 31 pairs of points before anything else.
    EXPECT_EQ(picture.count(OpKind::point), 62u);
}

// The rings at the empty foci of the default system's three ellipses: radius 3 in the orbit colour (the discs are outlined in white).
std::vector<tessmoor::CanvasOp> FocusRings(const tessmoor::RecordingCanvas& picture, tessmoor::Color orbitColour) {
    std::vector<tessmoor::CanvasOp> rings;
    for (const tessmoor::CanvasOp& op : picture.opsOfKind(OpKind::circle)) {
        if (op.radius == 3 && op.color == orbitColour) rings.push_back(op);
    }
    return rings;
}

TEST(InputPreview, FocusRingsTakeTheSkyOrThePixelUnderThemNeverTheDiscBefore) {
    PlanetarySim s = testing::StartedSystem();
    s.StarsFlag = kFalse;
    const PreviewLayout layout = LayoutPreview(s, 321, 297);
    tessmoor::UniformRandom random;

    tessmoor::RecordingCanvas unread(321, 297);
    RedrawPreview(unread, layout, s, random);
    const auto rings = FocusRings(unread, s.OrbitColour);
    ASSERT_EQ(rings.size(), 3u);
    for (const tessmoor::CanvasOp& ring : rings) {
        EXPECT_EQ(ring.state.fillStyle, tessmoor::FillStyle::solid);
        EXPECT_EQ(ring.state.fillColor, tessmoor::colors::black);
    }

    // Read from the picture: an axis under the focus gives the sky, anything else itself.
    const tessmoor::Color star = tessmoor::rgb(200, 10, 10);
    tessmoor::RecordingCanvas read(321, 297);
    RedrawPreview(read, layout, s, random, [&](int x, int) {
        return std::optional(x == layout.CentreX ? tessmoor::rgb(0, 128, 128) : star);
    });
    const auto readRings = FocusRings(read, s.OrbitColour);
    ASSERT_EQ(readRings.size(), 3u);
    for (const tessmoor::CanvasOp& ring : readRings) {
        SCOPED_TRACE(ring.points[0].x);
        const bool onAxis = std::lround(ring.points[0].x) == layout.CentreX;
        EXPECT_EQ(ring.state.fillColor, onAxis ? tessmoor::colors::black : star);
    }
}

}  // namespace
}  // namespace planetsystem

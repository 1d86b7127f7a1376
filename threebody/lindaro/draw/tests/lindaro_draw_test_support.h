#pragma once
// One of lindaro's main windows and its two side windows over recording canvases, after the
// panel's accept with the start-up values (m/M 1/3, planet speed 1.08, the satellite 0.3 from
// the planet at speed 1 in its own units): scaled from the pre-run's extents and drawn at t = 0.
// Stars off, so that recorded calls repeat.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/recording_canvas.h"
#include "common/core/uniform_random.h"
#include "threebody/lindaro/draw/lindaro_magnified_figures.h"
#include "threebody/lindaro/draw/lindaro_view_figure.h"
#include "threebody/lindaro/model/lindaro_sim.h"
#include "threebody/model/run_clock.h"

namespace threebody::testing {

using tessmoor::CanvasOp;
using tessmoor::CanvasPoint;
using tessmoor::DrawMode;
using tessmoor::OpKind;
using tessmoor::RecordingCanvas;

// The colour of the axes of every pane and side window.
inline constexpr tessmoor::Color kAxisColor = tessmoor::rgb(0, 128, 128);

class LindaroScene {
public:
    // `adjust` changes the inputs and options before the accept.
    explicit LindaroScene(int viewIndex, const std::function<void(LindaroSim&)>& adjust = {}, int width = 400,
                          int height = 400)
        : panes{tessmoor::RecordingCanvas(width, height), tessmoor::RecordingCanvas(width, height)} {
        sim.SetStartOptions();
        sim.SetDefaultInputs();
        ThreeBodyState& s = state();
        s.StarsFlag = kFalse;
        s.ScreenWidth = 1920 * 15;
        s.ViewFlags.fill(kFalse);
        s.ViewFlags[static_cast<std::size_t>(viewIndex)] = kTrue;
        if (adjust) adjust(sim);
        ok = sim.ApplyParameters();
        ResetSimulationState(s);
        figure = std::make_unique<LindaroViewFigure>(
            viewIndex, std::array<tessmoor::Canvas*, 2>{&panes[0], &panes[1]}, magnified, random, sim.lindaro());
        figure->ScaleFromExtents(s);
        magnified.FitLightStarWindow(s);
        magnified.FitHeavyStarWindow(s);
        figure->RedrawView(s);
        magnified.RedrawLightStarWindow(s);
        magnified.RedrawHeavyStarWindow(s);
    }

    ThreeBodyState& state() { return sim.state(); }
    int PaneCount() const { return figure->Row().PaneCount; }
    void Tick(AuxReach reach = {}) {
        ClockRules rules;
        rules.GrownExtents = figure->GrownExtents();
        AdvanceTick(state(), rules);
        figure->DrawStep(state(), reach);
    }
    void ForgetOps() {
        for (auto& c : panes) c.forgetOps();
        light.forgetOps();
        heavy.forgetOps();
    }

    LindaroSim sim;
    bool ok = false;
    std::array<tessmoor::RecordingCanvas, 2> panes;
    tessmoor::RecordingCanvas light{240, 240}, heavy{240, 240};
    tessmoor::UniformRandom random;
    LindaroMagnifiedFigures magnified{light, heavy, random, sim.lindaro()};
    std::unique_ptr<LindaroViewFigure> figure;
};

inline std::vector<std::string> TextsOf(const tessmoor::RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const tessmoor::CanvasOp& op : c.opsOfKind(tessmoor::OpKind::text)) out.push_back(op.text);
    return out;
}

// The ops drawn in `color` (lines and circles alike).
inline std::vector<tessmoor::CanvasOp> OpsInColor(const tessmoor::RecordingCanvas& c, tessmoor::OpKind kind,
                                                  tessmoor::Color color) {
    std::vector<tessmoor::CanvasOp> out;
    for (const tessmoor::CanvasOp& op : c.opsOfKind(kind)) {
        if (op.color == color) out.push_back(op);
    }
    return out;
}

}  // namespace threebody::testing

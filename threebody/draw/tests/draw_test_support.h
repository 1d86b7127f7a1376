#pragma once
// Shared fixtures of the drawing tests: a state as the program starts a run with the default
// parameters, and a comparison of recorded canvas calls that tells which exclusive-or calls are
// left standing once every call drawn twice has removed itself.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/core/recording_canvas.h"
#include "threebody/model/initial_state.h"
#include "threebody/model/run_reset.h"
#include "threebody/model/three_body_state.h"

namespace threebody::testing {

// The default parameters (m/M 0.5, star speed 1, planet 0.24 above the light star on a circular
// orbit about it), the time step of 150 ticks a mark and a run reset to t = 0; a screen of
// 1920 pixels at 15 twips a pixel; stars off so that recorded calls repeat.
inline ThreeBodyState StartedState() {
    ThreeBodyState s;
    ComputeMassShares(s);
    ComputeBinaryElements(s);
    InitialStateFromInputs(s);
    ResetSimulationState(s);
    s.ScreenWidth = 1920 * 15;
    s.StarsFlag = kFalse;
    return s;
}

// A text key of a call: what it draws, where, and with the parts of the state that change its
// pixels (the fill only where a solid fill is painted: inside a circle or an outlined box).
inline std::string OpKey(const tessmoor::CanvasOp& op) {
    char buffer[160];
    std::string key = std::to_string(static_cast<int>(op.kind)) + "|" + std::to_string(static_cast<int>(op.state.drawMode));
    const bool filled = op.state.fillStyle == tessmoor::FillStyle::solid &&
                        (op.kind == tessmoor::OpKind::circle ||
                         (op.kind == tessmoor::OpKind::box && op.boxFill == tessmoor::BoxFill::outline));
    std::snprintf(buffer, sizeof buffer, "|c%u|f%d:%u|w%d|p%d|r%.6f|b%d", tessmoor::toRgb32(op.color), filled ? 1 : 0,
                  filled ? tessmoor::toRgb32(op.state.fillColor) : 0u, op.state.penWidth,
                  static_cast<int>(op.state.penStyle), op.radius, static_cast<int>(op.boxFill));
    key += buffer;
    for (const tessmoor::CanvasPoint& p : op.points) {
        std::snprintf(buffer, sizeof buffer, "|%.6f,%.6f", p.x, p.y);
        key += buffer;
    }
    return key + "|" + op.text;
}

// The exclusive-or calls that stay on the picture: a call drawn a second time removes the first.
inline std::map<std::string, int> StandingXorCalls(const std::vector<tessmoor::CanvasOp>& ops) {
    std::map<std::string, int> standing;
    for (const tessmoor::CanvasOp& op : ops) {
        if (op.state.drawMode != tessmoor::DrawMode::exclusiveOr) continue;
        const std::string key = OpKey(op);
        auto it = standing.find(key);
        if (it != standing.end()) {
            standing.erase(it);
        } else {
            standing[key] = 1;
        }
    }
    return standing;
}

inline std::vector<tessmoor::CanvasOp> CallsInMode(const std::vector<tessmoor::CanvasOp>& ops, tessmoor::DrawMode mode) {
    std::vector<tessmoor::CanvasOp> out;
    for (const tessmoor::CanvasOp& op : ops) {
        if (op.state.drawMode == mode) out.push_back(op);
    }
    return out;
}

// The lines drawn in the state's orbit colour: the closed orbits and the osculating conic.
inline std::size_t OrbitLines(const tessmoor::RecordingCanvas& c, const ThreeBodyState& s) {
    std::size_t n = 0;
    for (const tessmoor::CanvasOp& op : c.opsOfKind(tessmoor::OpKind::line)) n += op.color == s.OrbitColor;
    return n;
}

}  // namespace threebody::testing

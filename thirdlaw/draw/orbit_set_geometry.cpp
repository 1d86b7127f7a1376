/*
 * Fits an orbit-set picture's scale, sun position, arrow sizes and body radii to a window size,
 * and derives marker styles and star counts. FitOrbitSetScale chooses one of two fitters by
 * whether the kind starts at a common point; each fitter fills one geometry in place. Sizes are
 * worked out in float and rounded through roundToInt16, and most radii are then clamped to fixed
 * pixel bounds.
 */
#include "thirdlaw/draw/orbit_set_geometry.h"

#include "common/core/numbers.h"

#include <algorithm>
#include <cmath>


namespace thirdlaw {

using tessmoor::roundToInt16;

namespace {
// The value is clamped as an int before narrowing, so out-of-range values cannot wrap in the
// 16-bit result.
std::int16_t Clamp16(int v, int lo, int hi) { return static_cast<std::int16_t>(std::clamp(v, lo, hi)); }

void FitPerihelion(OrbitSetKind kind, const OrbitList& list, float w, float h, OrbitSetGeometry& g) {
    float A = 1, Q = 1, P = 1, Pmin = 1, V = 1, B = 1;
    for (const SetOrbit& o : list.Orbits) {
        const float a = static_cast<float>(o.SemiAxis), rp = static_cast<float>(o.StartDistance);
        A = std::max(A, a);
        Q = std::max(Q, static_cast<float>(2 * o.SemiAxis - o.StartDistance));
        P = std::max(P, rp);
        Pmin = std::min(Pmin, rp);
        V = std::max(V, static_cast<float>(o.Speed));
        B = std::max(B, static_cast<float>(o.SemiAxis * std::sqrt(1 - o.Eccentricity * o.Eccentricity)));
    }
    // Along the line of apses the picture's long side, across it the short one.
    const float along = g.Landscape ? w : h, across = g.Landscape ? h : w;
    // Example: portrait H = 600, Q = 3, P = 1 gives S = 0.9·600/4 = 135.
    float S = 0.9f * along / (Q + P);
    if (kind == OrbitSetKind::ARsim) {
        // In ARsim the far-orbit scale is set before the across bound, so the bound can still
        // shrink it; in other kinds the A >= 10 scale comes last and wins.
        if (A >= (g.Landscape ? 10 : 6)) S = 0.45f * along / 6;
        if (B * S > 0.45f * across) S = 0.45f * across / B;
        g.ArrowScale = 0.4f * across / V;
    } else {
        if (B * S > 0.45f * across) S = 0.45f * across / B;
        if (A >= 10) S = 0.45f * along / 6;
        g.ArrowScale = 0.45f * across / V;
    }
    g.S = S;
    // With H = 600, Q = 3, P = 1 and S = 135 this gives 165. The perihelion is drawn at 165 - 135
    // = 30 and the aphelion at 165 + 405 = 570, so both margins are 30 pixels.
    const std::int16_t middleOfSpan = roundToInt16(0.5 * (along - (Q - P) * S));
    if (g.Landscape) {
        g.Cx = middleOfSpan;
        g.Cy = roundToInt16(h / 2);
    } else {
        g.Cx = roundToInt16(w / 2);
        g.Cy = middleOfSpan;
    }
    // The head is a tenth of the fastest arrow's length, at most 16 pixels; the half width is a
    // third of the head.
    g.ArrowHead = std::min<std::int16_t>(roundToInt16(0.1f * V * g.ArrowScale), 16);
    g.ArrowHalfWidth = roundToInt16(g.ArrowHead / 3.0);

    int rs = roundToInt16(0.25f * S);
    if (Pmin < 1) rs = roundToInt16(0.5f * Pmin * S);
    if (0.1f * S > rs) rs = roundToInt16(0.1f * S);
    // Example: S = 135 gives 0.25·135 ≈ 34, which is clamped to 25.
    g.SunRadius = Clamp16(rs, 12, 25);

    int rp;
    if (kind == OrbitSetKind::ARsim) {
        rp = std::clamp<int>(roundToInt16(0.27 * g.SunRadius), 5, 10);
    } else {
        rp = roundToInt16(0.25 * g.SunRadius);
        if (roundToInt16(0.06f * S) > rp) rp = roundToInt16(0.06f * S);
        rp = std::clamp(rp, 3, 8);
    }
    // This check comes after the clamp, so with A > 3 the radius can exceed 8 or 10. Example: S =
    // 120 gives 12.
    if (A > 3 && 0.1f * S > rp) rp = roundToInt16(0.1f * S);
    g.PlanetRadius = static_cast<std::int16_t>(rp);
}

void FitCommonPoint(OrbitSetKind kind, const OrbitList& list, float w, float h, OrbitSetGeometry& g) {
    // The list must be non-empty and ordered from smallest to largest orbit.
    const SetOrbit& largest = list.Orbits.back();
    const SetOrbit& smallest = list.Orbits.front();
    const float an = static_cast<float>(largest.SemiAxis), vn = static_cast<float>(largest.Speed);
    // With the start at distance 1 the semi-latus rectum is v², and the semi-minor axis b =
    // sqrt(a·p) = v·sqrt(a).
    const float bn = static_cast<float>(largest.Speed * std::sqrt(largest.SemiAxis));
    const float qn = static_cast<float>(largest.Speed * largest.Speed * largest.SemiAxis);
    const float q1 = static_cast<float>(smallest.Speed * smallest.Speed * smallest.SemiAxis);

    const float along = g.Landscape ? w : h, across = g.Landscape ? h : w;
    float S = 0.45f * along / an;
    if (bn * S > 0.45f * across) S = 0.45f * across / bn;
    // Distance of the sun from the picture's middle along the line of apses, in pixels.
    double offset = (an - 1) * S;
    const float far = g.Landscape ? 12.0f : 6.0f;
    if (an >= far) {
        S = 0.45f * along / far;
        offset = (far - 1) * S;
    }
    if (an < 1) {
        S = 0.45f * across;
        // Here the reference circle's radius is 0.45 of the short side and the sun stays centred.
        offset = 0;
    }
    g.S = S;
    if (g.Landscape) {
        g.Cy = roundToInt16(h / 2);
        g.Cx = roundToInt16(w / 2 - offset);
    } else {
        g.Cx = roundToInt16(w / 2);
        g.Cy = roundToInt16(h / 2 - offset);
    }

    int rs = roundToInt16(0.25f * S * std::cbrt(qn));
    if (qn < 1) rs = roundToInt16(0.25f * qn * S);
    if (q1 < 1) rs = roundToInt16(0.6f * q1 * S);
    if (0.06f * S > rs) rs = roundToInt16(0.06f * S);
    g.SunRadius = Clamp16(rs, 12, 25);
    int rp = roundToInt16(0.25 * g.SunRadius);
    if (an < 1 && 0.06f * an * S > rp) rp = roundToInt16(0.06f * an * S);
    if (an > 3 && 0.1f * S > rp) rp = roundToInt16(0.1f * S);
    g.PlanetRadius = Clamp16(rp, 5, 9);

    // Only CPseq gets arrow sizes; the other common-point kind keeps ArrowScale 0.
    if (kind == OrbitSetKind::CPseq) {
        g.ArrowScale = qn < 1 ? 0.45f * across * qn / vn : 0.45f * across / vn;
        const int head = vn > 1 ? roundToInt16(0.1f * vn * g.ArrowScale) : roundToInt16(0.1f * (vn / qn) * g.ArrowScale);
        g.ArrowHead = static_cast<std::int16_t>(std::min(head, 16));
        g.ArrowHalfWidth = roundToInt16(g.ArrowHead / 3.0);
    }
}
}  // namespace

OrbitSetGeometry FitOrbitSetScale(OrbitSetKind kind, const OrbitList& list, int width, int height) {
    OrbitSetGeometry g;
    // A square picture counts as portrait.
    g.Landscape = width > height;
    if (StartsAtCommonPoint(kind)) {
        FitCommonPoint(kind, list, static_cast<float>(width), static_cast<float>(height), g);
    } else {
        FitPerihelion(kind, list, static_cast<float>(width), static_cast<float>(height), g);
    }
    return g;
}

MarkerStyle MarkerStyleOf(OrbitSetKind kind, std::int16_t rp, bool brightPoint) {
    const bool sequentialWindow = kind == OrbitSetKind::CPseq || kind == OrbitSetKind::ARseq;
    // Example: rp = 8 in a sequential window with the bright point gives 6.8, rounded to 7.
    if (brightPoint) return {roundToInt16((sequentialWindow ? 0.85 : 0.75) * rp), false};
    if (sequentialWindow) return {static_cast<std::int16_t>(rp - 1), true};
    return {rp, false};
}

std::int64_t StarCountOf(OrbitSetKind kind, double w, double h, double screenW, double screenH) {
    const double count = kind == OrbitSetKind::ARseq ? (screenH > 0 ? 100 * (w + h) / screenH / 2 : 0)
                                                     : (screenW > 0 ? 50 * (w + h) / screenW : 0);
    return tessmoor::nearestInteger<std::int64_t>(count, 0, 32767);
}

}  // namespace thirdlaw

#pragma once
// The conic of a body that starts at an apsis at distance 1 with the speed v across the radius
// [gravitational parameter 1, lengths in start distances, speeds in circular speeds at 1]. With
// q = v^2 the conic's parameter is p = q and:
//   ellipse    a = 1/(2 - q), b = v sqrt(a), e = q - 1 (negative when the start is the aphelion),
//              the other apsis q a = 2a - 1;
//   parabola   p = 2;
//   hyperbola  B = 1/sqrt(1 - 2/q) the imaginary semi-axis, A = 0.5/(q/2 - 1) the real one,
//              C = 1 + A from the focus to the centre.
// `Real` is the precision the program keeps the values in (p is always kept double): each is
// rounded to it as it is made, and the next made from the rounded one.

#include "twobody/model/speed_box_run.h"

#include <cmath>

namespace twobody {

template <class Real>
struct ApsisConic {
    double SemiLatus = 0;  // p
    Real SemiMajor = 0;    // a, ellipse
    Real SemiMinor = 0;    // b
    Real EccSigned = 0;    // e
    Real OtherApsis = 0;   // q a
    Real HypB = 0;         // B, hyperbola
    Real HypA = 0;         // A
    Real HypC = 0;         // C
};

// The conic of `kind` for the speed v and its square q (which a program may take from the text
// the speed box shows rather than from v).
template <class Real>
ApsisConic<Real> ApsisConicOf(ConicKind kind, double v, double q) {
    ApsisConic<Real> c;
    switch (kind) {
        case ConicKind::ellipse:
            c.SemiLatus = q;
            c.SemiMajor = static_cast<Real>(1 / (2 - q));
            c.SemiMinor = static_cast<Real>(v * std::sqrt(c.SemiMajor));
            c.EccSigned = static_cast<Real>(q - 1);
            c.OtherApsis = static_cast<Real>(q * c.SemiMajor);
            break;
        case ConicKind::parabola: c.SemiLatus = 2; break;
        case ConicKind::hyperbola:
            c.SemiLatus = q;
            c.HypB = static_cast<Real>(1 / std::sqrt(1 - 2 / q));
            c.HypA = static_cast<Real>(0.5 / (q / 2 - 1));
            c.HypC = 1 + c.HypA;
            break;
    }
    return c;
}

}  // namespace twobody

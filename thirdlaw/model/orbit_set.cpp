/*
 * Builds the orbits of the orbit-set windows from one given quantity, keeps a window's list
 * ordered by the quantity the panel edits, and turns the list into row texts. Common-point orbits
 * all start at distance 1 with eccentricity 0, while perihelion orbits start at r_p = a(1 − e).
 * The period is tied to the axis by T = a^1.5, whichever of the two was given. RemoveOrbit keeps
 * the list at one orbit or more and CurrentOrbit inside 1..n.
 */
#include "thirdlaw/model/orbit_set.h"

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

#include "common/core/numbers.h"

namespace thirdlaw {

SetOrbit CommonPointFromSpeed(double v) {
    // Vis-viva at distance 1: v = 1.2 gives v² = 1.44, a = 1/0.56 ≈ 1.786 and T ≈ 2.386. A v of
    // sqrt(2) or more makes a zero or negative.
    const double a = 1.0 / (2.0 - v * v);
    return SetOrbit{v, a, std::sqrt(a * a * a), 0.0, 1.0};
}

SetOrbit CommonPointFromSemiAxis(double a) {
    return SetOrbit{std::sqrt(2.0 - 1.0 / a), a, std::sqrt(a * a * a), 0.0, 1.0};
}

SetOrbit CommonPointFromPeriod(double t) {
    // Inverts T = a^1.5: t = 8 gives a = 4 and v = sqrt(2 − 0.25) ≈ 1.323. The given t is stored
    // as it is, not recomputed from a.
    const double a = std::pow(t, 2.0 / 3.0);
    return SetOrbit{std::sqrt(2.0 - 1.0 / a), a, t, 0.0, 1.0};
}

SetOrbit PerihelionFromSemiAxis(double a, double e) {
    // With a = 4 and e = 0.6, r_p = 1.6 and v_p = sqrt(1.6/1.6) = 1.
    const double rp = a * (1.0 - e);
    return SetOrbit{std::sqrt((1.0 + e) / rp), a, std::sqrt(a * a * a), e, rp};
}

SetOrbit PerihelionFromPeriod(double t, double e) {
    const double a = std::pow(t, 2.0 / 3.0);
    const double rp = a * (1.0 - e);
    return SetOrbit{std::sqrt((1.0 + e) / rp), a, t, e, rp};
}

double OrderValue(const SetOrbit& orbit, InputQuantity quantity) {
    switch (quantity) {
    case InputQuantity::speed: return orbit.Speed;
    case InputQuantity::semiMajorAxis: return orbit.SemiAxis;
    case InputQuantity::period: return orbit.Period;
    }
    throw std::logic_error("unknown input quantity");
}

int AddOrbit(OrbitList& list, const SetOrbit& orbit, InputQuantity quantity) {
    const double key = OrderValue(orbit, quantity);
    auto at = list.Orbits.begin();
    while (at != list.Orbits.end() && !(OrderValue(*at, quantity) > key)) ++at;
    at = list.Orbits.insert(at, orbit);
    return static_cast<int>(at - list.Orbits.begin()) + 1;
}

bool RemoveOrbit(OrbitList& list, int number) {
    const int n = list.count();
    // Refuses to empty the list.
    if (n < 2 || number < 1 || number > n) return false;
    list.Orbits.erase(list.Orbits.begin() + (number - 1));
    // n is the count before the erase. A current orbit that was the last one goes back to 1
    // whatever was removed. Otherwise an earlier removal shifts it down so it stays on the same
    // orbit: current 3 with orbit 1 removed becomes 2.
    if (list.CurrentOrbit == n) {
        list.CurrentOrbit = 1;
    } else if (number < list.CurrentOrbit) {
        --list.CurrentOrbit;
    }
    return true;
}

namespace {
OrbitList CommonPointPeriods(std::initializer_list<double> periods) {
    OrbitList list;
    for (double t : periods) list.Orbits.push_back(CommonPointFromPeriod(t));
    return list;
}
OrbitList PerihelionPeriods(std::initializer_list<double> periods, std::initializer_list<double> eccentricities) {
    OrbitList list;
    auto e = eccentricities.begin();
    for (double t : periods) {
        list.Orbits.push_back(PerihelionFromPeriod(t, *e));
        // The last eccentricity is reused for the remaining periods, so {1, 2, 4, 8} with {0.6}
        // gives four orbits of e = 0.6. The list must hold at least one value, since it is
        // dereferenced.
        if (std::next(e) != eccentricities.end()) ++e;
    }
    return list;
}
}  // namespace

OrbitList DefaultOrbits(OrbitSetKind kind) {
    switch (kind) {
    case OrbitSetKind::CPsim: return CommonPointPeriods({2, 4, 8});
    case OrbitSetKind::CPseq: return CommonPointPeriods({0.5, 2, 3, 4, 6, 8});
    case OrbitSetKind::ARsim: return PerihelionPeriods({1, 2, 4, 8}, {0.6});
    case OrbitSetKind::ARseq: return PerihelionPeriods({0.5, 2, 4, 8}, {0.0});
    }
    throw std::logic_error("unknown orbit-set window");
}

OrbitList ExampleOrbits(OrbitExample example) {
    switch (example) {
    case OrbitExample::MultiplePeriods: return CommonPointPeriods({2, 3, 4, 6});
    case OrbitExample::LongPeriods: return CommonPointPeriods({5, 6, 7, 8, 10, 12});
    case OrbitExample::EqualPeriods: return PerihelionPeriods({1, 1, 1}, {0.3, 0.5, 0.7});
    case OrbitExample::CircularMultiples: return PerihelionPeriods({2, 4, 8}, {0.0});
    }
    throw std::logic_error("unknown example");
}

const char* ExampleCaption(OrbitExample example) {
    switch (example) {
    case OrbitExample::MultiplePeriods: return "Кратные периоды";
    case OrbitExample::LongPeriods: return "Долгопериодич. орбиты";
    case OrbitExample::EqualPeriods: return "Орбиты с равными периодами";
    case OrbitExample::CircularMultiples: return "Круговые орбиты с кратными периодами";
    }
    return "";
}

OrbitSetKind ExampleWindow(OrbitExample example) {
    // The two common-point examples open in CPsim, the two perihelion ones in ARsim.
    return example == OrbitExample::MultiplePeriods || example == OrbitExample::LongPeriods ? OrbitSetKind::CPsim
                                                                                             : OrbitSetKind::ARsim;
}

std::string OrbitRow(OrbitSetKind kind, const SetOrbit& orbit, bool decimalComma, const char* periodPattern) {
    using tessmoor::formatNumber;
    const std::string gap(8, ' ');
    // The columns follow the start kind: common-point rows show v, a, T and perihelion rows show
    // a, e, T.
    const std::string first = StartsAtCommonPoint(kind) ? formatNumber(orbit.Speed, "0.000", decimalComma)
                                                        : formatNumber(orbit.SemiAxis, "#0.000", decimalComma);
    const std::string second = StartsAtCommonPoint(kind) ? formatNumber(orbit.SemiAxis, "#0.000", decimalComma)
                                                         : formatNumber(orbit.Eccentricity, "0.000", decimalComma);
    return first + gap + second + gap + formatNumber(orbit.Period, periodPattern, decimalComma);
}

std::vector<std::string> OrbitRows(OrbitSetKind kind, const OrbitList& list, bool decimalComma,
                                   const char* periodPattern) {
    std::vector<std::string> rows;
    rows.reserve(list.Orbits.size());
    for (const SetOrbit& o : list.Orbits) rows.push_back(OrbitRow(kind, o, decimalComma, periodPattern));
    return rows;
}

}  // namespace thirdlaw

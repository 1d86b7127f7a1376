#include "planetsystem/model/tick.h"

#include <cstdlib>

#include "planetsystem/model/simulation.h"

namespace planetsystem {

namespace {

template <class T>
void MoveDown(PerBody<T>& values, int from, int last) {
    for (int i = from; i < last; ++i) values[i] = values[i + 1];
    values[last] = T{};
}

}  // namespace

bool SurvivorTakesOver(const PlanetarySim& s, const MergeRule& rule) {
    const int l = s.CollisionLow, h = s.CollisionHigh;
    const double ml = s.BodyMass[l], mh = s.BodyMass[h];
    switch (rule.takeOver) {
        case TakeOver::WhenNotHeavier: return ml <= mh;
        case TakeOver::WhenLighter: return ml < mh;
        case TakeOver::PlanetWhenLighter: return l > 0 && ml < mh;
    }
    return false;
}

MergeOutcome CompleteMerge(PlanetarySim& s, const MergeRule& rule) {
    const int l = s.CollisionLow, h = s.CollisionHigh;
    const int n = s.PlanetCount;
    const bool star = tessmoor::IsSet(s.StarCollision);

    if (SurvivorTakesOver(s, rule)) {
        s.FillColour[l] = s.FillColour[h];
        s.TraceColour[l] = s.TraceColour[h];
        s.MarkColour[l] = s.MarkColour[h];
        s.BodyRadius[l] = s.BodyRadius[h];
        if (rule.sizes & SizesView) {
            s.DiscSizeView[l] = s.DiscSizeView[h];
            s.RingSizeView[l] = s.RingSizeView[h];
        }
        if (rule.sizes & SizesHelioPane) {
            s.DiscSizeHelioPane[l] = s.DiscSizeHelioPane[h];
            s.RingSizeHelioPane[l] = s.RingSizeHelioPane[h];
        }
        if (rule.sizes & SizesGeoPane) {
            s.DiscSizeGeoPane[l] = s.DiscSizeGeoPane[h];
            s.RingSizeGeoPane[l] = s.RingSizeGeoPane[h];
        }
        // Planet 1 is the origin of the geocentric picture: it stays there whatever it takes over.
        if (rule.takesGeoPoint && l != 1) s.GeoScreenPoint[l][0] = s.GeoScreenPoint[h][0];
    }
    s.BodyMass[l] += s.BodyMass[h];

    MoveDown(s.BodyMass, h, n);
    MoveDown(s.BodyRadius, h, n);
    MoveDown(s.BodyState, h, n);
    MoveDown(s.HelioPosition, h, n);
    MoveDown(s.GeoPosition, h, n);
    MoveDown(s.HelioScreenPoint, h, n);
    MoveDown(s.CenterScreenPoint, h, n);
    MoveDown(s.GeoScreenPoint, h, n);
    MoveDown(s.FillColour, h, n);
    MoveDown(s.TraceColour, h, n);
    MoveDown(s.MarkColour, h, n);
    for (auto* sizes : {&s.DiscSizeView, &s.DiscSizePreview, &s.DiscSizeHelioPane, &s.DiscSizeGeoPane,
                        &s.RingSizeView, &s.RingSizePreview, &s.RingSizeHelioPane, &s.RingSizeGeoPane})
        MoveDown(*sizes, h, n);

    if (rule.rescalesTicksPerMark) {
        s.TicksPerMark = KeepCount(s.TicksPerMark * (1 + 1.5 / s.StartPlanetCount));
        ComputeTimeStep(s);
    }
    s.PlanetCount = static_cast<std::int16_t>(n - 1);

    MergeOutcome out;
    out.remaining = s.PlanetCount;
    if (!star) {
        out.message = out.remaining > 1 ? MergeMessage::PairCount : MergeMessage::PairOneLeft;
    } else {
        if (out.remaining >= 2) {
            out.message = MergeMessage::StarCount;
        } else if (out.remaining == 1) {
            out.message = MergeMessage::StarOneLeft;
        } else {
            out.message = MergeMessage::StarAllGone;
            out.endsRun = true;
        }
        if (rule.stopsWhenPlanetOneFalls && h == 1) {
            out.message = MergeMessage::PlanetOneIntoStar;
            out.endsRun = true;
        }
    }
    s.PlanetCollision = kFalse;
    s.StarCollision = kFalse;
    return out;
}

MarkEvent CountTimeMark(PlanetarySim& s) {
    if (s.TickCounter % s.TicksPerMark != 0) return MarkEvent::None;
    s.MarkCounter = static_cast<std::int16_t>(s.MarkCounter + s.TimeDirection);
    if (s.MarkCounter % s.MarksPerYear == 0) {
        if (std::abs(s.TickCounter) > kRestartTicks) return MarkEvent::Restart;
        if (s.TickCounter != 0) s.YearCounter += s.TimeDirection;
        s.MarkCounter = 0;
    }
    return MarkEvent::Mark;
}

}  // namespace planetsystem

#pragma once
// The run's record written out field by field, for the checks that typing changes nothing the
// run or its pictures read.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "threebody/model/three_body_state.h"

namespace threebody::testing {

class RecordLines {
public:
    RecordLines& add(const char* name, double value) {
        lines_ << QStringLiteral("%1 %2").arg(QLatin1String(name), QString::number(value, 'g', 17));
        return *this;
    }
    RecordLines& add(const char* name, tessmoor::Color c) {
        lines_ << QStringLiteral("%1 %2,%3,%4").arg(QLatin1String(name)).arg(c.r).arg(c.g).arg(c.b);
        return *this;
    }
    RecordLines& add(const char* name, const PhasePoint& p) {
        return add(name, p.x).add(name, p.y).add(name, p.vx).add(name, p.vy);
    }
    RecordLines& add(const char* name, const FrameStart& f) {
        return add(name, f.Distance)
            .add(name, f.AngleDegrees)
            .add(name, f.AngleRadians)
            .add(name, f.Speed)
            .add(name, f.DirectionDegrees)
            .add(name, f.DirectionRadians);
    }
    template <class T, std::size_t N>
    RecordLines& add(const char* name, const std::array<T, N>& values) {
        for (const T& v : values) add(name, v);
        return *this;
    }
    QString text() const { return lines_.join(QLatin1Char('\n')); }

private:
    QStringList lines_;
};

// Every field of the record that the model and the pictures read, save what the run's time moves:
// the clock and the moment saved at a pause, the bodies' places and speeds, the hits, the extents
// the run grows and the trace colours of the period it is in.
inline QString RunRecordFields(const ThreeBodyState& s) {
    RecordLines r;
    r.add("BrightPointColor", s.BrightPointColor)
        .add("OutlineColor", s.OutlineColor)
        .add("LightStarColor", s.LightStarColor)
        .add("PlanetColor", s.PlanetColor)
        .add("HitColor", s.HitColor)
        .add("HeavyStarColor", s.HeavyStarColor)
        .add("MarkOutlineColor", s.MarkOutlineColor)
        .add("PenColor", s.PenColor)
        .add("MarkFillColor", s.MarkFillColor)
        .add("OrbitColor", s.OrbitColor)
        .add("SkyColor", s.SkyColor)
        .add("PeriodPalette", s.PeriodPalette);
    r.add("TimeDirection", s.TimeDirection)
        .add("DarkSkyFlag", s.DarkSkyFlag)
        .add("StarsFlag", s.StarsFlag)
        .add("BrightPointFlag", s.BrightPointFlag)
        .add("TracesFlag", s.TracesFlag)
        .add("NewParamsFlag", s.NewParamsFlag)
        .add("MarksStyle", s.MarksStyle)
        .add("OriginLightFlag", s.OriginLightFlag)
        .add("OriginHeavyFlag", s.OriginHeavyFlag)
        .add("OriginCentreFlag", s.OriginCentreFlag)
        .add("ViewIndex", s.ViewIndex)
        .add("OriginIndex", s.OriginIndex)
        .add("AuxWindowCode", s.AuxWindowCode)
        .add("ViewFlags", s.ViewFlags)
        .add("LightAuxFlag", s.LightAuxFlag)
        .add("HeavyAuxFlag", s.HeavyAuxFlag)
        .add("OsculOrbitsFlag", s.OsculOrbitsFlag)
        .add("TraceWidth", s.TraceWidth)
        .add("PreRunFlag", s.PreRunFlag)
        .add("AutoOkFlag", s.AutoOkFlag);
    r.add("SubstepsPerTick", s.SubstepsPerTick)
        .add("MarksPerPeriod", s.MarksPerPeriod)
        .add("TicksPerMark", s.TicksPerMark)
        .add("ScreenWidth", s.ScreenWidth)
        .add("ScreenHeight", s.ScreenHeight);
    r.add("InputDistance", s.InputDistance)
        .add("InputAngle", s.InputAngle)
        .add("InputDirection", s.InputDirection)
        .add("InputSpeed", s.InputSpeed)
        .add("InputAngleRad", s.InputAngleRad)
        .add("InputDirectionRad", s.InputDirectionRad)
        .add("LightRadius", s.LightRadius)
        .add("HeavyRadius", s.HeavyRadius)
        .add("MassRatio", s.MassRatio)
        .add("HeavyShare", s.HeavyShare)
        .add("LightShare", s.LightShare)
        .add("StarSpeed", s.StarSpeed)
        .add("TestBodyStart", s.TestBodyStart)
        .add("BinarySemiMajor", s.BinarySemiMajor)
        .add("BinarySemiMinor", s.BinarySemiMinor)
        .add("LightFrameStart", s.LightFrameStart)
        .add("CentreFrameStart", s.CentreFrameStart)
        .add("HeavyFrameStart", s.HeavyFrameStart)
        .add("MassScale", s.MassScale)
        .add("BinaryPeriod", s.BinaryPeriod)
        .add("TimeStep", s.TimeStep)
        .add("HalfStep", s.HalfStep)
        .add("HalfStepSquared", s.HalfStepSquared);
    return r.text();
}

// The lines of `now` that differ from those of `before`, each with the value it had: empty when
// the record is as it was.
inline std::string ChangedRecordLines(const QString& before, const QString& now) {
    const QStringList was = before.split(QLatin1Char('\n')), is = now.split(QLatin1Char('\n'));
    QStringList changed;
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
        const QString a = i < was.size() ? was[i] : QString(), b = i < is.size() ? is[i] : QString();
        if (a != b) changed << QStringLiteral("%1 (was %2)").arg(b, a);
    }
    return changed.join(QStringLiteral("; ")).toStdString();
}

}  // namespace threebody::testing

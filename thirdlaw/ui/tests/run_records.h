#pragma once
// The run's records of sarnith's windows written out, field by field, for tests that hold them
// unchanged: every value the run and the pictures read, save what the run's time moves.

#include "thirdlaw/model/period_law_state.h"
#include "thirdlaw/ui/orbit_set_window.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace thirdlaw {

inline QString fieldsOf(std::initializer_list<double> values) {
    QStringList out;
    for (const double v : values) out << QString::number(v, 'g', 17);
    return out.join(QLatin1Char(' '));
}

// The main window's record as the run and the picture read it, save what the run's time moves.
inline QString periodLawRecord(const PeriodLawWindowState& s, const PeriodLawShared& shared) {
    return fieldsOf({s.InitialSpeed, s.SpeedSquared, s.SemiMajorAxis, s.OrbitPeriod, double(s.Input), s.RunPeriod,
                    s.StartSpeed, s.SemiMinorAxis, s.Eccentricity, s.OtherApsis, double(s.StepsPerUnit),
                    double(s.StepsPerRevolution), double(s.InnerSteps), double(s.Landscape), s.TimeStep,
                    double(s.MarksFlag), double(s.TheorFlag), double(s.LineWidth), double(shared.StarsFlag),
                    double(shared.DarkSkyFlag), double(shared.TracesFlag), double(shared.BrightPointFlag)});
}

// An orbit-set window's record: its orbits and the options its run and picture read, but for
// Автозапуск, whether the run goes on by itself.
inline QString orbitSetValues(const OrbitSetForm& form) {
    const OrbitSetRun& run = form.run();
    QStringList out;
    for (const SetOrbit& o : run.List.Orbits)
        out << fieldsOf({o.Speed, o.SemiAxis, o.Period, o.Eccentricity, o.StartDistance});
    out << fieldsOf({double(run.SequentialMode), double(run.MarksFlag), double(run.TheorFlag)});
    return out.join(QLatin1Char('\n'));
}

// An orbit-set window's record: its orbits and the options its run and picture read.
inline QString orbitSetRecord(const OrbitSetForm& form) {
    return orbitSetValues(form) + QStringLiteral(" autostart ") + fieldsOf({double(form.run().AutostartFlag)});
}

}  // namespace thirdlaw

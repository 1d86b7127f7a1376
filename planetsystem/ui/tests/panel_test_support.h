#pragma once
// What the window tests of morvane's panel, examples and printing share: a program stand-in
// that keeps the record and counts what the panel asks of the view windows.

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "planetsystem/model/colours.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/host.h"

namespace planetsystem::testing {

class FakeMorvaneHost : public MorvaneHost {
public:
    FakeMorvaneHost() {
        SetStartOptions(s, 15360, 11520, false);
        LoadDefaultSystem(s);
        ResetSimulation(s);
        ComputeTimeStep(s);
    }

    PlanetarySim& sim() override { return s; }
    tessmoor::AppContext& context() override { return ctx; }
    tessmoor::UniformRandom& random() override { return rng; }
    void ShowViewWindow() override { shownFrames.push_back(s.FrameMode); }
    void HideViewWindows() override { ++hides; }
    void PauseShownView() override { ++pauses; }
    void ApplySkyColours() override { ++skyColours; }
    void QuitProgram() override { ++quits; }
    // The panel tests make the panels themselves; no view window here asks for them.
    PanelSeam& panel() override { throw std::logic_error("FakeMorvaneHost: no view window asks for the panel"); }

    tessmoor::TestAppContext ctx;
    PlanetarySim s;
    tessmoor::UniformRandom rng;
    std::vector<int> shownFrames;
    int hides = 0, pauses = 0, skyColours = 0, quits = 0;
};

// Every field of the run's record that the model and the pictures read, save what the run's time
// moves (the clock, the bodies' places and speeds): the accepted values and what derives from
// them, one line each, so that a difference names its field.
inline QString RecordOfTheRun(const PlanetarySim& s) {
    QString out;
    const auto line = [&out](const char* name, double value) {
        out += QStringLiteral("%1 %2\n").arg(QString::fromLatin1(name)).arg(value, 0, 'g', 17);
    };
    const auto colour = [&out](const char* name, int i, Color c) {
        out += QStringLiteral("%1[%2] %3 %4 %5\n").arg(QString::fromLatin1(name)).arg(i).arg(c.r).arg(c.g).arg(c.b);
    };
    const PlanetEntry& in = s.PlanetInputs;
    line("entered mass", in.Mass);
    line("entered distance", in.Distance);
    line("entered position", in.Position);
    line("entered speed", in.Speed);
    line("entered direction", in.Direction);
    line("entered radius ratio", in.RadiusRatio);
    line("entered star radius", in.StarRadius);
    line("planets", s.PlanetCount);
    line("planets at the start", s.StartPlanetCount);
    for (int i = 0; i <= s.StartPlanetCount; ++i) {
        out += QStringLiteral("body %1:\n").arg(i);
        line("  mass", s.BodyMass[i]);
        line("  radius", s.BodyRadius[i]);
        line("  mass at the start", s.BodyMassBackup[i]);
        line("  radius at the start", s.BodyRadiusBackup[i]);
        const PlanetStart& p = s.PlanetInitialConditions[i];
        line("  start distance", p.Distance);
        line("  start position", p.PositionDegrees);
        line("  start speed", p.Speed);
        line("  start direction", p.DirectionDegrees);
        colour("  fill", i, s.FillColour[i]);
        colour("  trace", i, s.TraceColour[i]);
        colour("  mark", i, s.MarkColour[i]);
    }
    line("frames", s.FrameMode);
    line("zoom", s.ZoomExponent);
    line("year", s.YearLength);
    line("time step", s.TimeStep);
    line("substeps per tick", s.SubstepsPerTick);
    line("ticks per mark", s.TicksPerMark);
    line("marks per year", s.MarksPerYear);
    line("marks style", s.MarksStyle);
    line("trace width", s.TraceWidth);
    line("traces", s.TracesFlag);
    line("osculating orbits", s.OsculOrbitsFlag);
    line("dark sky", s.DarkSkyFlag);
    line("stars", s.StarsFlag);
    colour("sky", 0, s.SkyColour);
    colour("drawing", 0, s.DrawingColour);
    return out;
}

// The child of `window` named `name`; a missing one ends the test with its name.
template <class T>
T& Child(QWidget& window, const char* name) {
    return tessmoor::testing::requireChild<T>(window, name);
}

}  // namespace planetsystem::testing

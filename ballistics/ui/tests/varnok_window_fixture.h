#pragma once
// A started varnok on a test context, on a 1024 x 768 screen at 96 dpi.

#include "ballistics/ui/ballistic_window.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/varnok_program.h"
#include "common/testing/started_program_fixture.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>

#include <gtest/gtest.h>

namespace ballistics {

class VarnokWindowTest : public tessmoor::testing::StartedProgramTest<VarnokProgram> {
protected:
    void start(bool decimalComma = false) {
        ctx_.setDecimalComma(decimalComma);
        startOnTheContext();
    }
    void SetUp() override { start(); }

    BallisticModel& model() { return program_->shared(); }
    BallisticShared& shared() { return model().shared; }
    QString restartCaption() { return find<QPushButton>("Command_Restart")->text(); }
    // Every field of the run's record that the flight and the pictures read, save what the flight's
    // time moves (the clock, the bodies, the current launch and its step counts).
    QString record() {
        const BallisticShared& s = shared();
        const BallisticRun& r = model().run;
        QStringList out;
        const auto add = [&out](const char* name, double value) {
            out << QStringLiteral("%1 %2").arg(QString::fromUtf8(name)).arg(value, 0, 'g', 17);
        };
        const EnteredLaunchRecord& e = s.EnteredLaunch;
        for (const auto& [name, value] :
             {std::pair{"entered.place", e.PlaceDegrees}, {"entered.height", e.Height}, {"entered.speed", e.Speed},
              {"entered.direction", e.DirectionDegrees}, {"entered.drag", e.DragCoefficient},
              {"entered.a", e.SemiMajorAxis}, {"entered.e", e.Eccentricity}, {"entered.rp", e.PerigeeRadius},
              {"entered.ra", e.ApogeeRadius}, {"entered.period", e.Period}, {"entered.apsis", e.ApsisAngle}})
            add(name, value);
        add("atmosphere", s.AtmosphereHeight);
        add("air_to", r.DragCeiling);
        add("launches", s.LaunchCount());
        for (const LaunchRecord& l : s.Launches)
            for (const double v : {l.PlaceDegrees, l.Height, l.Speed, l.DirectionDegrees, l.DragCoefficient,
                                   l.SemiMajorAxis, l.Eccentricity, l.PerigeeRadius, l.ApsisAngle})
                add("launch", v);
        add("sequential", s.SequentialFlag);
        add("theoretical", s.TheoreticalFlag);
        add("autoscale", s.AutoscaleFlag);
        add("natural", s.NaturalUnitsFlag);
        add("scale_orbit", s.ScaleOrbitIndex);
        add("keep_centre", s.KeepPlanetCentre);
        add("escape", r.EscapeRadius);
        add("shortest", r.ShortestPeriod);
        add("longest", r.LongestPeriod);
        return out.join(QLatin1Char('\n'));
    }
    // A few timer events of a flight, the flight going as the timer sees it: while the panel is
    // open the window has paused it, and Start would close the panel.
    void tickAFlight() {
        const tessmoor::Flag was = model().run.Running;
        model().run.Running = kTrue;
        for (int t = 0; t < 20; ++t) window().Tick();
        model().run.Running = was;
    }

    // Timer events until the window stops running; how many ran.
    int runToStop(int limit = 200000) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().Tick();
            ++ticks;
        }
        return ticks;
    }
};

}  // namespace ballistics

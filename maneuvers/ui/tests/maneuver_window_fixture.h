/*
 * Fixture over a started maneuver program that gives tests the relative window, the live shared
 * flight record and the example manager, with helpers that drive the flight's timer and the input
 * panel. Writes through s() change the running program itself. The type helper sets a box's text
 * and then runs that box's own check, while flightRecord and rows turn the record and the panel's
 * list into values a test can compare before and after an action.
 */
#pragma once
// A started pellizo on a test context, on a 1024 x 768 screen at 96 dpi.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "common/testing/named_child.h"
#include "common/testing/panel_window_event_checks.h"
#include "common/testing/started_program_fixture.h"
#include "common/ui/example_manager.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "maneuvers/ui/maneuver_panel.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

class ManeuverWindowTest : public tessmoor::testing::StartedProgramTest<ManeuverProgram> {
protected:
    RelativeWindow& relative() { return program_->relativeWindow(); }
    ManeuverShared& s() { return program_->shared(); }
    // Runs timer events while the flight runs, at most `limit`.
    int run(int limit) {
        // Counts the ticks so a caller learns how far the flight got: run(50) on a flight that
        // keeps running returns 50, one that ends after 12 ticks returns 12; the limit bounds the
        // loop if the flight never stops.
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().timer().tick();
            ++ticks;
        }
        return ticks;
    }
    // Shows the input panel through its menu item, the way a user opens it.
    void openPanel() { find<QAction>("Mnu_Input")->trigger(); }
    tessmoor::ExampleManager& manager() { return program_->examples(); }
    template <class T>
    T& inManager(const char* name) {
        return tessmoor::testing::requireChild<T>(manager(), name);
    }
    // Types `text` into the box `name` of the panel and leaves it (its check runs).
    void type(const char* name, const QString& text) {
        QLineEdit& box = *find<QLineEdit>(name);
        // Setting the text alone runs no check; the loop finds the entry owning this box by
        // address among the six panel inputs and validates it, standing in for leaving the box. A
        // name outside those six gets its text but no check.
        box.setText(text);
        for (const PanelInput input : {PanelInput::height, PanelInput::maxHeight, PanelInput::deltaV,
                                       PanelInput::time, PanelInput::atmosphere, PanelInput::resistance}) {
            tessmoor::NumericEntry& entry = window().panel().entry(input);
            if (&entry.box() == &box) entry.validate();
        }
    }
    // The fields of the record that the flight and the pictures read, but for what the flight's
    // time moves, with the Earth and the scale each picture drew by.
    QString flightRecord() {
        const ManeuverShared& m = s();
        QString list;
        for (const ManeuverEntry& e : m.ManeuverList)
            list += QStringLiteral("(%1 %2 %3 %4)").arg(e.Time).arg(e.Direction).arg(e.Orientation).arg(e.DeltaV, 0, 'g', 17);
        const MainGeometry& g = window().figure().geometry();
        const RelativeGeometry& r = relative().figure().geometry();
        // Everything goes into one string so a single equality catches any change, with each
        // picture's Earth radius and scale beside the record's values.
        return tessmoor::namedValues({{"h0", m.InitialHeight},
                                      {"max", m.MaxHeight},
                                      {"air", m.AtmosphereHeight},
                                      {"drag", m.DragCoefficient},
                                      {"earth", m.EarthRadius},
                                      {"air reach", m.DragZoneRadius},
                                      {"drags", m.DragActiveFlag},
                                      {"escape", m.EscapeRadius},
                                      {"changed", m.InputsChanged},
                                      {"scale from extents", m.ScaleFromExtentsFlag},
                                      {"picture earth", g.EarthRadiusPx},
                                      {"picture scale", g.Scale},
                                      {"relative earth", r.EarthRadiusPx},
                                      {"relative scale", r.Scale}}) +
               QStringLiteral(" list ") + list;
    }
    QStringList rows() {
        QStringList out;
        const QListWidget& list = *find<QListWidget>("List1");
        for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
        return out;
    }
};

using tessmoor::utf8;

}  // namespace maneuvers

#pragma once
// The program started on a test context, and the windows' controls by their names.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "planetsystem/model/simulation.h"
#include "planetsystem/ui/program.h"
#include "planetsystem/ui/view_window.h"

namespace planetsystem::testing {

// The panel's side of the seam for tests of the view windows alone: it counts what is asked, and
// the input panel and the example manager give the view straight back, as their OK would.
class CountingPanel final : public PanelSeam {
public:
    explicit CountingPanel(MorvaneHost& host) : host_(host) {}
    void ShowInputPanel() override {
        ++inputPanels;
        host_.ShowViewWindow();
    }
    void ShowExampleManager() override {
        ++exampleManagers;
        host_.ShowViewWindow();
    }
    void PrintCurrentView(std::int16_t) override { ++prints; }
    bool RunCommandLineExample(const QStringList&) override { return false; }
    bool PrepareToQuit() override {
        ++quitsPrepared;
        return true;
    }

    int inputPanels = 0, exampleManagers = 0, prints = 0, quitsPrepared = 0;

private:
    MorvaneHost& host_;
};

class StartedMorvane : public ::testing::Test {
protected:
    StartedMorvane() { program_.StartProgram(); }

    PlanetarySim& sim() { return program_.sim(); }
    PlanetViewWindow& window(std::int16_t frameMode) { return *program_.window(frameMode); }
    PlanetViewWindow* shown() { return program_.shownWindow(); }

    template <class T>
    static T& child(QWidget& w, const char* name) {
        return tessmoor::testing::requireChild<T>(w, name);
    }
    static QAction& item(QWidget& w, const char* name) { return child<QAction>(w, name); }
    static QPushButton& go(QWidget& w) { return child<QPushButton>(w, "Command_Go"); }
    static QString years(QWidget& w) { return child<QLabel>(w, "Label_Years").text(); }

    // Places planet i at distance r, position angle (degrees), speed (circular speeds) with
    // direction -90, and resets the run in the shown window.
    void SetPlanet(int i, double mass, double r, double position, double speed, double radius) {
        PlanetarySim& s = sim();
        s.BodyMass[i] = mass;
        s.BodyRadius[i] = radius;
        s.PlanetInitialConditions[i] = {};
        s.PlanetInitialConditions[i].Distance = r;
        s.PlanetInitialConditions[i].PositionDegrees = position;
        s.PlanetInitialConditions[i].Speed = speed;
        s.PlanetInitialConditions[i].DirectionDegrees = -90;
    }

    tessmoor::TestAppContext ctx_;
    MorvaneProgram program_{ctx_, [](MorvaneHost& host) { return std::make_unique<CountingPanel>(host); }};
};

}  // namespace planetsystem::testing

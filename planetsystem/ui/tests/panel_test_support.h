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
    PanelSeam& panel() override { return noPanel; }

    tessmoor::TestAppContext ctx;
    PlanetarySim s;
    tessmoor::UniformRandom rng;
    std::vector<int> shownFrames;
    int hides = 0, pauses = 0, skyColours = 0, quits = 0;
    NoPanel noPanel{*this};
};

// The child of `window` named `name`; a missing one ends the test with its name.
template <class T>
T& Child(QWidget& window, const char* name) {
    return tessmoor::testing::requireChild<T>(window, name);
}

}  // namespace planetsystem::testing

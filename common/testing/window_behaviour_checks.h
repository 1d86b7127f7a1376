#pragma once
// One table of checks of the shared window behaviours, run over any window built with
// WindowBehaviours: a window's test gives a WindowUnderTest and instantiates the table.
//
//   class MyWindowBehaviours : public WindowBehaviourTable { ... SetUp builds the window ... };
//   TEST_P(MyWindowBehaviours, Holds) { GetParam().check(window()); }
//   INSTANTIATE_TEST_SUITE_P(MyWindow, MyWindowBehaviours, ValuesIn(sharedBehaviourChecks()), checkName);

#include "common/testing/test_app_context.h"
#include "common/ui/window_behaviours.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor {

// What the checks need of a window.
struct WindowUnderTest {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    WindowBehaviours* behaviours = nullptr;
    std::vector<QWidget*> pictures;          // the window's pictures that open the context menu
    std::function<int()> timerInterval;      // its timer's interval in milliseconds
    std::function<bool()> isRunning;         // its running flag
    std::function<void()> startRun;          // brings the window into the running state
    QStringList optionItems;                 // object names of the check items that flip a flag
    std::function<int()> lineWidth;          // its trace line width (with a `Mnu_Thick` item)
};

struct BehaviourCheck {
    std::string name;
    std::function<void(WindowUnderTest&)> check;
};
void PrintTo(const BehaviourCheck& check, std::ostream* os);
std::string checkName(const ::testing::TestParamInfo<BehaviourCheck>& info);

// The checks every configured window passes.
const std::vector<BehaviourCheck>& sharedBehaviourChecks();

// Sends a mouse button press and release at the middle of `target`.
void clickMouse(QWidget& target, Qt::MouseButton button);

}  // namespace tessmoor

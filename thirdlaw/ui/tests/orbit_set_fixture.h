#pragma once
// An orbit-set window on the test context, with the program's shared flags of its own.

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "thirdlaw/ui/orbit_set_panel.h"
#include "common/ui/picture_box.h"
#include "common/ui/window_kit.h"
#include "thirdlaw/ui/orbit_set_window.h"

namespace thirdlaw {

// The window as the program shows it: placed at 7 % of an 800 x 600 screen with 45 % of its
// width and 85 % of its height, shown, activated. Closing it is recorded.
struct OrbitSetHarness {
    tessmoor::TestAppContext ctx;
    PeriodLawShared shared;
    tessmoor::UniformRandom random;
    std::vector<OrbitSetKind> closed;
    int quits = 0;
    OrbitSetHost host{ctx, shared, random, 0, [this](OrbitSetKind k) { closed.push_back(k); }, [this] { ++quits; }};
    std::unique_ptr<OrbitSetForm> window;

    explicit OrbitSetHarness(OrbitSetKind kind, int commandLine = 0) {
        host.commandLineNumber = commandLine;
        window = std::make_unique<OrbitSetForm>(kind, host);
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setGeometry(56, 42, 360, 510);
        window->show();
        window->activateOrbitSet();
    }

    template <class T = QWidget>
    T& child(const char* name) {
        return tessmoor::testing::requireChild<T>(*window, name);
    }
    QAction& action(const char* name) { return child<QAction>(name); }
    QPushButton& button(const char* name) { return child<QPushButton>(name); }
    QString goCaption() { return button("Command_Go").text(); }
    QString restartCaption() { return button("Command_Restart").text(); }

    void ticks(int n) {
        for (int i = 0; i < n && window->isRunning(); ++i) window->timer().tick();
    }
    // Ticks until the current sequential orbit has closed; how many it took.
    int ticksToRevolutionEnd() {
        int n = 0;
        while (window->isRunning() && n < 100000) {
            const int k = window->run().List.CurrentOrbit;
            window->timer().tick();
            ++n;
            if (window->run().List.CurrentOrbit != k || !window->isRunning()) break;
        }
        return n;
    }
    // Types `text` into a panel box and leaves it with Enter.
    void enter(const char* box, const QString& text) {
        auto& edit = child<QLineEdit>(box);
        edit.setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(&edit, &press);
    }
};

inline std::string KindName(OrbitSetKind kind) { return orbitSetWindowName(kind).toStdString(); }

}  // namespace thirdlaw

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

#include <memory>

#include "common/testing/named_child.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "common/ui/utf8_text.h"
#include "maneuvers/ui/maneuver_panel.h"
#include "maneuvers/ui/maneuver_program.h"
#include "maneuvers/ui/maneuver_window.h"
#include "maneuvers/ui/relative_window.h"

namespace maneuvers {

inline constexpr tessmoor::ScreenTwips kManeuverTestScreen{15360, 11520};

class ManeuverWindowTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void start(const QStringList& arguments = {}) {
        ctx_.setArguments(arguments);
        program_ = std::make_unique<ManeuverProgram>(ctx_);
        program_->Main(kManeuverTestScreen);
    }

    ManeuverWindow& window() { return program_->window(); }
    RelativeWindow& relative() { return program_->relativeWindow(); }
    ManeuverShared& s() { return program_->shared(); }
    template <class T>
    T& find(const char* name) {
        return tessmoor::testing::requireChild<T>(window(), name);
    }
    QString goCaption() { return find<QPushButton>("Command_Go").text(); }
    // Runs timer events while the flight runs, at most `limit`.
    int run(int limit) {
        int ticks = 0;
        while (window().running() && ticks < limit) {
            window().timer().tick();
            ++ticks;
        }
        return ticks;
    }
    void openPanel() { find<QAction>("Mnu_Input").trigger(); }
    // Types `text` into the box `name` of the panel and leaves it (its check runs).
    void type(const char* name, const QString& text) {
        QLineEdit& box = find<QLineEdit>(name);
        box.setText(text);
        for (const PanelInput input : {PanelInput::height, PanelInput::maxHeight, PanelInput::deltaV,
                                       PanelInput::time, PanelInput::atmosphere, PanelInput::resistance}) {
            tessmoor::NumericEntry& entry = window().panel().entry(input);
            if (&entry.box() == &box) entry.validate();
        }
    }
    QStringList rows() {
        QStringList out;
        const QListWidget& list = find<QListWidget>("List1");
        for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
        return out;
    }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<ManeuverProgram> program_;
};

using tessmoor::utf8;

}  // namespace maneuvers

#pragma once
// The fixture of the panel and start-up tests: quessel started with a test context and a
// recording views port, and helpers that act on the panel's controls by their object names.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "common/testing/test_app_context.h"
#include "threebody/ui/program.h"
#include "threebody/ui/settings_panel.h"
#include "threebody/ui/views_port.h"

namespace threebody::testing {

class StartedQuessel : public ::testing::Test {
protected:
    StartedQuessel() = default;

    // Runs the start-up, as quessel's main does.
    void start() {
        program_ = std::make_unique<ThreeBodyProgram>(ctx_, [this](ViewsHost&) {
            auto views = std::make_unique<RecordingViewsPort>();
            views_ = views.get();
            return views;
        });
        program_->Main();
    }

    void SetUp() override { start(); }

    SettingsPanel& panel() { return program_->settingsPanel(); }
    ThreeBodyState& state() { return program_->sim().state(); }

    template <class T>
    T& find(const char* name) {
        T* child = panel().findChild<T*>(QString::fromLatin1(name));
        if (!child) ADD_FAILURE() << "no control " << name;
        return *child;
    }
    QLineEdit& box(const char* name) { return find<QLineEdit>(name); }
    QScrollBar& bar(const char* name) { return find<QScrollBar>(name); }
    QAction& item(const char* name) { return find<QAction>(name); }

    // Selects the whole text with the caret at its start, so that what is typed next replaces
    // it (a minus too).
    static void selectAllFromStart(QLineEdit& b) { b.setSelection(b.text().size(), -b.text().size()); }

    // Replaces the box's text by typing `keys` and presses Enter, which validates it.
    void typeAndEnter(const char* name, const QString& keys) {
        QLineEdit& b = box(name);
        selectAllFromStart(b);
        QTest::keyClicks(&b, keys);
        QTest::keyClick(&b, Qt::Key_Return);
    }

    void expectMessage(const QString& text, const QString& title, tessmoor::Dialogs::Icon icon) {
        const auto& calls = ctx_.scripted().calls();
        ASSERT_FALSE(calls.empty()) << "no message";
        EXPECT_EQ(calls.back().text, text);
        EXPECT_EQ(calls.back().title, title);
        EXPECT_EQ(calls.back().icon, icon);
    }

    void answerOk() { ctx_.scripted().answerMessage(tessmoor::Dialogs::Answer::Ok); }

    tessmoor::TestAppContext ctx_;
    std::unique_ptr<ThreeBodyProgram> program_;
    RecordingViewsPort* views_ = nullptr;
};

// The same, for tests that set the context up before they start the program.
class QuesselBeforeStart : public StartedQuessel {
protected:
    void SetUp() override {}
};

}  // namespace threebody::testing

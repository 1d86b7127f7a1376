#pragma once
// The small-screen tests' fixture and check. The fixture starts the program on the screen the
// test runs on (the small-screen test main makes it 800 x 600). The check is made of the windows
// as a teacher leaves them: the events are run first (so that layouts and shown panels have
// settled), then every text in `windows` must have the room it needs and every window must fit
// the smallest screen. On failure the message names `what` (the state the windows are in) and
// lists the problems.
//
//   using MyProgramTexts = SmallScreenTest<MyProgram>;
//   TEST_F(MyProgramTexts, FitOnASmallScreen) {
//       window().ShowInput();
//       EXPECT_TRUE(textsFit({&window()}, "with its input panel open"));
//   }

#include "common/testing/started_program_fixture.h"

#include <QList>
#include <QStringList>

#include <string_view>
#include <utility>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor::testing {

::testing::AssertionResult textsFit(const QList<QWidget*>& windows, std::string_view what = {});

template <class Program>
class SmallScreenTest : public StartedProgramTest<Program> {
protected:
    // `shippedFiles`: the package's files (example sets) put beside the program before it starts.
    explicit SmallScreenTest(QStringList shippedFiles = {}) : shippedFiles_(std::move(shippedFiles)) {}

    void SetUp() override {
        if (!shippedFiles_.isEmpty()) {
            ASSERT_TRUE(copyShippedFiles(this->ctx_, shippedFiles_));
        }
        this->start({}, screenSizeTwips());
    }

private:
    QStringList shippedFiles_;
};

}  // namespace tessmoor::testing

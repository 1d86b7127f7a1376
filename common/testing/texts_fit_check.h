#pragma once
// The check a small-screen test makes of a program's windows as a teacher leaves them: the events
// are run first (so that layouts and shown panels have settled), then every text in `windows`
// must have the room it needs and every window must fit the smallest screen. On failure the
// message names `what` (the state the windows are in) and lists the problems.
//
//   EXPECT_TRUE(textsFit({&program.window()}, "with its input panel open"));

#include <QList>

#include <string_view>

#include <gtest/gtest.h>

class QWidget;

namespace tessmoor::testing {

::testing::AssertionResult textsFit(const QList<QWidget*>& windows, std::string_view what = {});

}  // namespace tessmoor::testing

#pragma once
// The six main windows as a test parameter, each case named after its window.

#include <gtest/gtest.h>

#include <string>

#include "threebody/draw/view_table.h"
#include "threebody/model/three_body_state.h"

namespace threebody::testing {

inline auto EveryViewIndex() { return ::testing::Range(0, static_cast<int>(view::Count)); }

inline std::string ViewFormName(int viewIndex) { return std::string(ViewRowOf(viewIndex).Form); }

inline std::string ViewName(const ::testing::TestParamInfo<int>& info) { return ViewFormName(info.param); }

}  // namespace threebody::testing

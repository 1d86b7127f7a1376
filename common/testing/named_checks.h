#pragma once
// A table of named checks over one kind of subject, run over every window or program that
// declares itself as that subject: each check is a test of its own, named after the check.
//
//   using MyCheck = NamedCheck<MySubject>;
//   #define MY_CHECKS(prefix, Suite, ...) TESSMOOR_NAMED_CHECKS(prefix, Suite, MySubject, myChecks(), __VA_ARGS__)

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tessmoor {

template <class Subject>
struct NamedCheck {
    std::string name;
    std::function<void(Subject&)> check;

    friend void PrintTo(const NamedCheck& c, std::ostream* os) { *os << c.name; }
};

// The test name of a parameter that carries its own name.
struct NamedCheckTestName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

}  // namespace tessmoor

// The checks of `table` over one subject as the tests prefix/Suite.Hold/<check>: `Suite` is the
// fixture with the check parameter, and the rest an expression that gives the fixture's `Subject`
// (commas allowed).
#define TESSMOOR_NAMED_CHECKS(prefix, Suite, Subject, table, ...)                                       \
    TEST_P(Suite, Hold) {                                                                               \
        Subject underTheChecks_ = __VA_ARGS__;                                                          \
        GetParam().check(underTheChecks_);                                                              \
    }                                                                                                   \
    INSTANTIATE_TEST_SUITE_P(prefix, Suite, ::testing::ValuesIn(table), ::tessmoor::NamedCheckTestName{})

#pragma once
// The checks of a window held at a least size (ClientAreaWidget::holdAtLeast): shrunk below it by
// a window manager that lets it, its resize events coming in any of the orders a window manager
// sends them in, it ends at a size it is held at, with its pictures drawn for that size. Every
// window with such a rule declares into them:
//
//   TESSMOOR_LEAST_SIZE_CHECKS(MyWindow, MyFixture, MyWindowShrunk, <a LeastSizeWindow of the fixture's window>);

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/pixels.h"

class QWidget;
class QSize;

namespace tessmoor {

struct LeastSizeWindow {
    QWidget* window = nullptr;  // shown, its pictures drawn
    TwipsSize least;            // its least outer size
    // What differs between what the window's pictures show and what they show drawn for the
    // window's present size; empty when nothing differs.
    std::function<std::string()> drawnForItsSize;
};

// The sizes a window manager's resize events bring, in the order they come, from the window's
// size before and a size below its least.
struct ShrinkOrder {
    std::string name;
    std::function<std::vector<QSize>(QSize before, QSize small)> sizes;
};
void PrintTo(const ShrinkOrder& order, std::ostream* os);
std::string shrinkOrderName(const ::testing::TestParamInfo<ShrinkOrder>& info);

const std::vector<ShrinkOrder>& shrinkOrders();

// Delivers the order's resize events to `w` as the platform does and checks where it ends.
void expectHeldAtLeastWithPicturesForItsSize(const LeastSizeWindow& w, const ShrinkOrder& order);

}  // namespace tessmoor

// The checks over one window as the tests prefix/Suite.EndsAt...: `Fixture` makes the window, and
// the rest is an expression of the fixture that gives it to the checks (commas allowed).
#define TESSMOOR_LEAST_SIZE_CHECKS(prefix, Fixture, Suite, ...)                                      \
    class Suite : public Fixture, public ::testing::WithParamInterface<::tessmoor::ShrinkOrder> {};  \
    TEST_P(Suite, EndsAtASizeItIsHeldAtDrawnForThatSize) {                                           \
        ::tessmoor::expectHeldAtLeastWithPicturesForItsSize(__VA_ARGS__, GetParam());              \
    }                                                                                                \
    INSTANTIATE_TEST_SUITE_P(prefix, Suite, ::testing::ValuesIn(::tessmoor::shrinkOrders()),         \
                             ::tessmoor::shrinkOrderName)

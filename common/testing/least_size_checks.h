#pragma once
// The checks of a window held at a least size: shrunk below it by a window manager that lets it
// (icewm passes `xdotool windowsize` on as asked), its resize events coming in any of the orders
// a window manager sends them in, it ends at a size it is held at, with its pictures drawn for
// that size. Every program's windows with such a rule declare into them:
//
//   TESSMOOR_LEAST_SIZE_CHECKS(MyWindow, MyFixture, MyWindowShrunk, <a LeastSizeWindow of the fixture's window>);

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/pixels.h"

#include <QSize>

class QWidget;

namespace tessmoor {

struct LeastSizeWindow {
    QWidget* window = nullptr;  // shown, its pictures drawn
    QSize least;                // its least size in pixels (its menu bar in, the frame out)
    // What differs between what the window's pictures show and what they show drawn for the
    // window's present size; empty when nothing differs. Without it, the window's pictures are
    // compared with the same pictures laid out anew at its size (picturesLaidOutForItsSize).
    std::function<std::string()> drawnForItsSize{};
};

// The least size of a window whose client area (its "ClientArea") holds it at an outer size of
// `least` twips (ClientAreaWidget::holdAtLeast).
QSize leastSizeOfClientArea(const QWidget& window, TwipsSize least);

// What differs between the window's pictures (each PictureBox shown in it: its place and size)
// as they stand and as the window lays them out when the window manager gives it its present
// size anew, after a larger one; empty when nothing differs.
std::string picturesLaidOutForItsSize(QWidget& window);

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

// A window maximised as the window manager maximises it (the title bar's double click), then
// shown again by the program (`programsOwnShow`: what the program does that shows the window):
// it stays maximised at the size the window manager gave, and the window manager's restore (the
// second double click) brings back the size it had before.
void expectMaximisedStateKeptThroughTheProgramsShow(QWidget& window, const std::function<void()>& programsOwnShow);

// The same for a window the program hides (`programsOwnHide`) and, by a later command, shows
// again (`programsOwnShow`). In between the window manager withdraws the hidden window and, as
// metacity and xfwm4 do, takes its state away with it: Qt hears from the platform that the window
// is no longer maximised.
void expectMaximisedStateKeptThroughTheProgramsHideAndShow(QWidget& window, const std::function<void()>& programsOwnHide,
                                                           const std::function<void()>& programsOwnShow);

// A window maximised by the window manager, hidden by the program (`programsOwnHide`) and shown
// again by a later command that makes it normal (`programsOwnShowNormal`): it comes back normal at
// the size it had before the maximise, whatever the window manager did with it meanwhile. The
// window manager here withdraws the hidden window as metacity does: it takes the state away and
// leaves the window at the state's size, where a window shown normal would then stand.
void expectMaximisedWindowShownNormalComesBackAtItsSizeBefore(QWidget& window,
                                                              const std::function<void()>& programsOwnHide,
                                                              const std::function<void()>& programsOwnShowNormal);

// A window the program opens (`programsOwnOpen`, which gives it) from `from`, maximised by the
// window manager, then restored by it: the opened window is maximised as `from` was, and its
// restore gives it `from`'s size before the maximise, held whole on the screen with its frame.
void expectWindowOpenedFromAMaximisedOneRestoresOnTheScreen(QWidget& from,
                                                           const std::function<QWidget*()>& programsOwnOpen);

// A window the program hides (`programsOwnHide`) and shows again (`programsOwnShow`) comes back
// where it stood, its frame where the teacher left it, whatever place the window manager gave it
// as it withdrew it (metacity and marco leave it where its frame stood); and a window the program
// itself places while it is hidden comes back at that place.
void expectWindowShownAgainWhereItWasHidden(QWidget& window, const std::function<void()>& programsOwnHide,
                                            const std::function<void()>& programsOwnShow);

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

#pragma once
// A bar moved and moved back keeps the value: a scroll bar over a box, moved one step by a click
// on one of its arrows and brought back by a click on the other (the real mouse, pressed and
// released), leaves every value the window's boxes stand for as it was, every digit, and the box
// showing what it showed, whatever text the bar's own pattern writes on the way; so does a step
// of the trough and back, and the thumb pressed, dragged away and brought back to the very pixel
// it was pressed at before its release (where the bar holds more positions than it has pixels,
// that pixel reads back as another position than the one the thumb left). Checked on the value the window shows as it comes up, and on a value
// typed with more digits than the bar's pattern writes, the box left with Tab. And a bar stands where
// its box's value is, as the window comes up and after a value was typed: within one position of
// the value times the bar's factor (or among the positions that round to the box's text), or at
// its end for a value beyond it. A switch of what the bars stand for (the quantity a box edits,
// its units, the origin its distances are reckoned from), made after a step and back, leaves no
// return to what the bar stood for before it: a step and back after the switch keeps the values
// and the text the switch gave.
//
//   class MyBars : public MyWindowTest, public ::testing::WithParamInterface<tessmoor::BarReturnCheck> {};
//   TESSMOOR_BAR_RETURN_CHECKS(MyWindow, MyBars, barsOfMyWindow());

#include "common/testing/named_checks.h"
#include "common/testing/test_app_context.h"
#include "common/ui/numeric_entry.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tessmoor {

// A scroll bar that writes a box.
struct BarOverABox {
    QString bar;  // the object name of the bar
    QString box;  // the object name of the box it writes
    // A value in the box's range, with more digits than the bar's pattern writes, as the teacher
    // types it (with the locale's separator of the test context).
    QString typed;
    // Where the bar stands for the value its box stands for: that value times the bar's factor.
    // Without it, the box's numeric entry gives it: the value it stands for times its factor.
    std::function<double()> scaledValue{};
};

// The bar Scroll_<key> over the box Text_<key>, `typed` as the teacher types it.
BarOverABox barOverItsBox(const char* key, const char* typed);

// A switch of what a window's bars stand for, as the teacher makes it.
struct BarMeaningSwitch {
    std::string name;
    // Brings the window to what the bars stand for before the switch; nothing when it stands
    // there as prepared.
    std::function<void()> before{};
    std::function<void()> make{};
};

// The switch the teacher makes by clicking the option button `to` of `window`, after `from`.
BarMeaningSwitch optionSwitch(TestAppContext& ctx, QWidget& window, std::string name, const char* from, const char* to);

// A window with bars under the checks.
struct WindowWithBars {
    TestAppContext* ctx = nullptr;
    QWidget* window = nullptr;
    std::vector<BarOverABox> bars;
    // Brings the window where its bars are moved, before every case: a panel opened with the
    // record's values, a stopped run.
    std::function<void()> prepare;
    // Every value the window's boxes stand for, every digit (the panel's draft, or the values the
    // run takes at its next reset), and what follows from them.
    std::function<QString()> values;
    // The switches of what every declared bar stands for, each leaving every bar shown and movable;
    // or why the window has none.
    std::vector<BarMeaningSwitch> switches{};
    std::string noSwitches{};
    // The window's command that starts its run afresh from what the boxes stand for, as the
    // teacher gives it (a click on Restart); after a bar's gesture that ended where it began the
    // values are still as they were. Nothing where the boxes only feed a panel's draft.
    std::function<void()> restart{};
};

// A value a box with the rules `rule` takes, a third of a position past a position of its bar, so
// that it holds more digits than the bar writes: four tenths into the range both the box and the
// bar take, written with the point or, with `decimalComma`, a comma.
QString valueBetweenBarPositions(const NumericEntryConfig& rule, bool decimalComma);

using BarReturnCheck = NamedCheck<WindowWithBars>;

const std::vector<BarReturnCheck>& barReturnChecks();

}  // namespace tessmoor

#define TESSMOOR_BAR_RETURN_CHECKS(prefix, Suite, ...) \
    TESSMOOR_NAMED_CHECKS(prefix, Suite, ::tessmoor::WindowWithBars, ::tessmoor::barReturnChecks(), __VA_ARGS__)

#pragma once
// A value that ends where it began changes nothing, on a run window whose run takes a box's value
// at a reset: the box of a paused run clicked through with the real mouse, or clicked at the end
// of its text with a key typed there and erased, and then Go pressed (its press taking the focus
// out of the box): the run goes on from where it stood, not from its start, and no message comes.

#include "common/testing/test_app_context.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace tessmoor {

struct PausedRunPassage {
    QLineEdit* box = nullptr;
    QAbstractButton* go = nullptr;
    std::function<bool()> running;
    // Some ticks of the running run, as its timer gives them.
    std::function<void()> runAWhile;
    // Where the run stands: its clock and bodies, how often it was reset, what its record took.
    std::function<QString()> runState;
};

void expectPassingTheBoxLetsGoRunOn(TestAppContext& ctx, const PausedRunPassage& run);

}  // namespace tessmoor

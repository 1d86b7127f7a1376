// The run-window kit's behaviours, checked over lindaro's six view windows, whose time marks are
// one item with a check mark.

#include "threebody/lindaro/ui/views/tests/lindaro_views_test_support.h"

namespace threebody::testing {
namespace {

const tessmoor::WindowItems kLindaroViewItems{
    .helpItems = {"Mnu_Physics", "Mnu_How"},
    .optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick", "Mnu_Marks"},
    .thickLines = true,
    .about = true,
    .restartKeepsRunning = true,
    .closeBoxEndsProgram = false};

THREEBODY_VIEW_BEHAVIOUR_CHECKS(LindaroViewsFixture, LindaroViewBehaviours, kLindaroViewItems);

}  // namespace
}  // namespace threebody::testing

// The run-window kit's behaviours, checked over quessel's six view windows.

#include "threebody/ui/views/tests/quessel_views_fixture.h"

namespace threebody::testing {
namespace {

const tessmoor::WindowItems kQuesselViewItems{
    .helpItems = {"Mnu_Physics", "Mnu_How"},
    .optionItems = {"Mnu_Dark", "Mnu_Stars", "Mnu_Head", "Mnu_Oscul", "Mnu_Traces", "Mnu_Thick"},
    .thickLines = true,
    .about = true,
    // Restart puts the bodies back and the run goes on from there.
    .restartKeepsRunning = true,
    .closeBoxEndsProgram = false};

THREEBODY_VIEW_BEHAVIOUR_CHECKS(QuesselViewsFixture, QuesselViewBehaviours, kQuesselViewItems);

}  // namespace
}  // namespace threebody::testing

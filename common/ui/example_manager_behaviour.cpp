/*
 * Builds the three behaviour presets: threeBody keeps every default of the struct, while
 * planetSystem and besideTheRun each start from those defaults and change only the flags where
 * their programs behave otherwise.
 */
#include "common/ui/example_manager.h"

namespace tessmoor {

ExampleManagerBehaviour ExampleManagerBehaviour::threeBody() { return ExampleManagerBehaviour(); }

ExampleManagerBehaviour ExampleManagerBehaviour::planetSystem() {
    ExampleManagerBehaviour b;
    b.hideAfterApply = false;
    b.stayOpenAfterAskingToSave = true;
    b.hideOnReadError = false;
    b.checkSetFilesOnShow = false;
    b.refuseShippedSetsWhileEditing = true;
    b.setLabelShowsCount = true;
    b.selectRowAboveAfterRemove = true;
    b.restartOnClose = true;
    return b;
}

ExampleManagerBehaviour ExampleManagerBehaviour::besideTheRun() {
    ExampleManagerBehaviour b;
    b.hideAfterApply = false;
    b.stayShownAfterCommandLine = true;
    b.stayOpenAfterAskingToSave = true;
    b.blankAfterName = true;
    return b;
}

}  // namespace tessmoor

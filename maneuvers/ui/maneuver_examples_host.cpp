#include "maneuvers/ui/maneuver_examples_host.h"

#include "common/ui/app_context.h"
#include "maneuvers/model/maneuver_example.h"
#include "maneuvers/ui/maneuver_window.h"

namespace maneuvers {

std::optional<std::string> ManeuverExamplesHost::applyRecord(const ExampleRecord& record, ApplyTrigger) {
    // The example is taken into a copy first: a stretch being recorded ends with the flight it
    // recorded, and a record refused leaves both as they were.
    ManeuverShared applied = window_.shared();
    if (std::optional<std::string> fault = ApplyExampleRecord(applied, record)) return fault;
    window_.endStretchBeforeRestart();
    applied.PrintActive = window_.shared().PrintActive;
    window_.shared() = applied;
    window_.ApplyExample();
    return std::nullopt;
}

std::any ManeuverExamplesHost::createExample() {
    CreatedRecord created = CreateExampleRecord(window_.shared());
    // The example comes back in the scales its pictures show: a default scale has no extents of
    // its own in the record.
    created.record.InertialExtents = window_.shownInertialExtents();
    created.record.RelativeExtents = window_.shownRelativeExtents();
    if (created.truncated) {
        ctx_.dialogs().message(QString::fromUtf8("В примере сохранены только первые %1 маневров списка.")
                                   .arg(kMaxExampleManeuvers),
                               QString::fromUtf8("Примеры"), tessmoor::Dialogs::Icon::Information);
    }
    return created.record;
}

int ManeuverExamplesHost::helpTopic() const { return window_.shared().CurrentHelpContext; }

bool ManeuverExamplesHost::beepsOnLongSetName() const { return tessmoor::IsSet(window_.shared().SoundsFlag); }

}  // namespace maneuvers

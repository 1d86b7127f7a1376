#pragma once
// pellizo's side of the example manager: an applied example restarts the flight with the
// record's list, options and scales in both windows; a new example is the present flight.
// Closing the manager (or declining to look for a missing set) only hides it.

#include "common/ui/example_host.h"
#include "maneuvers/model/maneuver_example.h"

namespace maneuvers {

class ManeuverWindow;

class ManeuverExamplesHost final : public tessmoor::WindowExamplesHost<ExampleRecord, ManeuverWindow> {
public:
    using WindowExamplesHost::WindowExamplesHost;

    // Any trigger runs the example at once: the record taken whole (or not at all), the flight
    // restarted and both pictures scaled from the record's extents.
    std::optional<std::string> applyRecord(const ExampleRecord& record, ApplyTrigger trigger) override;
    // The present flight; a list longer than an example holds is cut to its first 20 entries in
    // the example only, and the user is told.
    std::any createExample() override;
    int helpTopic() const override;
    bool beepsOnLongSetName() const override;
};

}  // namespace maneuvers

#pragma once
// varnok's example sets: the manager's configuration (set files, record codec, texts and
// behaviour) and the program's side of it. An applied example replaces the launch list, options,
// atmosphere and help topic at once, redraws the scene ready for Start and leaves the focus on
// Start; the manager stays on screen. A new example is the present list (its first ten launches).

#include "ballistics/model/ballistic_example.h"
#include "common/ui/example_host.h"
#include "common/ui/example_manager.h"

#include <memory>

namespace tessmoor {
class AppContext;
}

namespace ballistics {

class BallisticWindow;

tessmoor::ExampleManagerConfig VarnokExampleManagerConfig();

class VarnokExamples final : public tessmoor::WindowExamplesHost<ExampleRecord, BallisticWindow> {
public:
    VarnokExamples(tessmoor::AppContext& ctx, BallisticWindow& window);
    ~VarnokExamples() override;

    // The manager, made (not shown) the first time it is asked for.
    tessmoor::ExampleManager& manager();
    // False when the user cancelled the save of the changed set he chose: the program goes on.
    [[nodiscard]] bool prepareToQuit();

    std::optional<std::string> applyRecord(const ExampleRecord& record, ApplyTrigger trigger) override;
    std::any createExample() override;
    int helpTopic() const override;
    bool beepsOnLongSetName() const override;

private:
    std::unique_ptr<tessmoor::ExampleManager> manager_;
};

}  // namespace ballistics

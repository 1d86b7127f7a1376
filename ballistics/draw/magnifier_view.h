#pragma once
// The magnifier's share of the drawing: its pixels (the main picture's marker and arrow sizes at
// the magnifier's own scale, so that an arrow has the same length in pixels in both pictures),
// its caption, and the tick's sink that draws the sequential body in both pictures while the
// magnifier is open.

#include "ballistics/draw/launch_scene_picture.h"
#include "ballistics/draw/scene_geometry.h"
#include "ballistics/model/magnifier_scale.h"

#include <string>

namespace ballistics {

SceneGeometry MagnifierGeometry(const SceneGeometry& main, const MagnifierScale& zoom);

// " varnok (Масштаб <ratio> : 1)": the magnifier's pixels per planet radius over the main
// picture's, written "0.0#".
std::string MagnifierCaption(const MagnifierScale& zoom, const SceneGeometry& main, bool decimalComma);

// The main picture's sink, and the magnifier's for the sequential body's steps, time marks and
// end while the model says the magnifier is open. The dial and the simultaneous bodies are the
// main picture's alone.
class MagnifiedLaunchSink final : public LaunchSink {
public:
    MagnifiedLaunchSink(LaunchSink& main, LaunchSink& magnifier, const BallisticShared& shared)
        : main_(main), magnifier_(magnifier), shared_(shared) {}

    void dialMoved() override { main_.dialMoved(); }
    void timeMark() override;
    void traceStep() override;
    void launchEnded(LaunchEnd how) override;
    void dataRow() override { main_.dataRow(); }
    void dataLaunchEnded() override { main_.dataLaunchEnded(); }
    void bodyEnded(int i) override { main_.bodyEnded(i); }
    void bodiesTimeMark() override { main_.bodiesTimeMark(); }
    void bodiesMoved() override { main_.bodiesMoved(); }
    void runPrepared() override { main_.runPrepared(); }

private:
    bool open() const { return tessmoor::IsSet(shared_.MagnifierOpen); }

    LaunchSink& main_;
    LaunchSink& magnifier_;
    const BallisticShared& shared_;
};

}  // namespace ballistics

/*
 * Derives the magnifier's geometry and caption from the main picture's. It also forwards the
 * sequential body's time marks, steps and end to both pictures, the main one first.
 */
#include "ballistics/draw/magnifier_view.h"

#include "common/core/numbers.h"

namespace ballistics {

SceneGeometry MagnifierGeometry(const SceneGeometry& main, const MagnifierScale& zoom) {
    // The main geometry is copied so the arrow and mark sizes carry over; only size, scale and
    // origin are replaced. Setting Magnifier makes DrawScene and hand skip the dial.
    SceneGeometry g = main;
    g.Width = zoom.Width;
    g.Height = zoom.Height;
    g.OrbitScale = static_cast<float>(zoom.Scale);
    g.OriginX = static_cast<float>(zoom.OriginX);
    g.OriginY = static_cast<float>(zoom.OriginY);
    g.Magnifier = true;
    return g;
}

std::string MagnifierCaption(const MagnifierScale& zoom, const SceneGeometry& main, bool decimalComma) {
    // A magnifier scale of 250 over a main scale of 100 gives the ratio 2.5.
    const auto ratio = static_cast<float>(zoom.Scale / main.OrbitScale);
    return " varnok (Масштаб " + tessmoor::formatNumber(ratio, "0.0#", decimalComma) + " : 1)";
}

void MagnifiedLaunchSink::timeMark() {
    main_.timeMark();
    // The magnifier is drawn only while the shared flag says it is open.
    if (open()) magnifier_.timeMark();
}

void MagnifiedLaunchSink::traceStep() {
    main_.traceStep();
    if (open()) magnifier_.traceStep();
}

void MagnifiedLaunchSink::launchEnded(LaunchEnd how) {
    main_.launchEnded(how);
    if (open()) magnifier_.launchEnded(how);
}

}  // namespace ballistics

// The run of the area-law window: load, Go, pause, Restart, the reset, the timer work, the
// examples, the speed box and the resizes.

#include "twobody/calmoth/ui/area_law_window.h"

#include "common/core/numbers.h"
#include "common/draw/star_field.h"
#include "common/ui/app_context.h"
#include "common/ui/named_menus.h"
#include "common/ui/numeric_entry.h"
#include "common/ui/picture_box.h"
#include "twobody/ui/speed_box_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace calmoth {

using tessmoor::IsSet;
using tessmoor::kFalse;
using tessmoor::kTrue;

namespace {

tessmoor::Color colorOf(const QColor& c) { return tessmoor::rgb(c.red(), c.green(), c.blue()); }

const QString kSpeedPattern = QStringLiteral("0.0###");

}  // namespace

void AreaLawWindow::Load(const tessmoor::ScreenTwips& screen) {
    kit_->setHelpTopic(kPhysicsHelpTopic);
    figure_->ApplyPalette(true, colorOf(palette().color(QPalette::Window)));
    decimalComma_ = tessmoor::AsFlag(ctx_.decimalComma());
    figure_->MeasureRow();
    // The bar stands where the box's start speed is, so that its arrows step from that speed.
    speedEntry_->setBarPosition(1360);
    speedEntry_->writeValue(1.36, QStringLiteral("#.###"));
    run_.Running = kFalse;
    options_ = AreaLawOptions{};
    darkFlag_ = starsFlag_ = theoryFlag_ = kTrue;
    velocityFlag_ = kFalse;
    tessmoor::markNamedItems(*this, {"Mnu_Dark", "Mnu_Stars", "Mnu_Theor", "Mnu_Thick"}, true);
    tessmoor::markNamedItems(*this, {"Mnu_Velocity"}, false);
    screen_ = screen;
    tessmoor::placeByScreenFraction(*this, 0.05, 0.05, 0.5, 0.9, screen);
    layoutPictures();
    loaded_ = true;
    const QStringList arguments = ctx_.arguments();
    if (!arguments.isEmpty()) {
        if (const std::optional<AreaLawExample> example = ExampleForCommandLine(arguments.first().toStdString()))
            ChooseExample(*example);
    }
    RestartRun();
    kit_->timer().start();
}

std::int32_t AreaLawWindow::starPairs() const {
    const tessmoor::TwipsScale scale = tessmoor::TwipsScale::ofScreen();
    return tessmoor::StarPairsFor(scale.toTwipsX(picture_->width()) + scale.toTwipsY(picture_->height()),
                                  static_cast<double>(screen_.width));
}

void AreaLawWindow::ResetAreaLaw() {
    // The run takes the box's speed once its check passed. A speed typed and not yet checked (the
    // box not yet left) stays the box's own: the run keeps the speed it took last.
    const bool taken = !speedEntry_->edited() && draftSpeed_ >= kLowestSpeed && draftSpeed_ <= kHighestSpeed;
    if (taken) {
        initialSpeed_ = draftSpeed_;
        speedSq_ = draftSpeedSq_;
    }
    ++resets_;
    ResetAreaLawRun(run_, initialSpeed_, speedSq_, picture_->width() > picture_->height(), IsSet(decimalComma_));
    // The parabola's speed is sqrt 2 as the box shows it; the box's change then takes it. A box
    // still holding the user's typing keeps it.
    if (run_.Kind == OrbitKind::parabola && taken) {
        speedEntry_->writeValue(std::sqrt(2.0), kSpeedPattern);
        initialSpeed_ = draftSpeed_;
        speedSq_ = draftSpeedSq_;
    }
    figure_->DrawStart(options_.Stars ? &random_ : nullptr, starPairs());
    // A speed still waiting for its check is not yet used: the next Go takes it.
    if (taken) speedEntry_->markUsed();
}

void AreaLawWindow::ToggleRun() {
    const bool wasRunning = running();
    // A finished run, or one whose box shows a speed (typed, or by the bar) it has not taken,
    // starts afresh.
    if (!wasRunning && (run_.Finished || speedEntry_->changedSinceUsed())) RestartRun();
    kit_->showRunCaption(!wasRunning);
    run_.Running = wasRunning ? kFalse : kTrue;
}

void AreaLawWindow::Pause() {
    if (!running()) return;
    run_.Running = kFalse;
    kit_->showRunCaption(false);
}

void AreaLawWindow::RestartRun() {
    run_.Running = kFalse;
    ResetAreaLaw();
    kit_->setGoCaption(QString::fromUtf8(kStartCaption));
}

void AreaLawWindow::Tick() {
    if (!running()) return;
    // Two hundred radii to the sun a tick fill one fan: its bounding rectangle is repainted.
    tessmoor::BoundedDrawing fan(*picture_);
    if (AreaLawTick(run_, *figure_) == AreaLawTickOutcome::ended) kit_->showRunCaption(false);
}

void AreaLawWindow::ChooseExample(AreaLawExample example) {
    Pause();
    speedEntry_->writeValue(ExampleSpeed(example), kSpeedPattern);
    // An example starts afresh, also at the speed that runs, which the box's check leaves as it is.
    const int resets = resets_;
    speedEntry_->validate();
    if (resets_ == resets) ResetAreaLaw();
}

void AreaLawWindow::speedTyped(const QString& text) {
    // A text that is no number yet (empty, a lone separator) keeps the last speed.
    if (const std::optional<double> v = tessmoor::parseLocaleNumber(text.toStdString(), IsSet(decimalComma_))) {
        draftSpeed_ = *v;
        draftSpeedSq_ = *v * *v;
    }
}

void AreaLawWindow::validateSpeed(tessmoor::NumericEntry& entry) {
    const double v = draftSpeed_;
    const bool inRange = v >= kLowestSpeed && v <= kHighestSpeed;
    // An emptied box shows the speed it held last; one that kept a speed out of range typed
    // before is held like a typed one.
    if (!tessmoor::parseLocaleNumber(entry.text().toStdString(), IsSet(decimalComma_)) && inRange) {
        entry.writeValue(draftSpeed_, kSpeedPattern);
        return;
    }
    if (holdSpeedInRange()) {
        entry.returnFocus();
    } else {
        // The speed stays as typed; its square is that of the four-decimal text.
        entry.setBarPosition(static_cast<int>(tessmoor::nearestInteger(v * 1000)));
        entry.writeValue(v, kSpeedPattern);
        draftSpeed_ = v;
    }
    // The speed the run already took (the box passed through, a key typed and erased) leaves the
    // run as it is.
    if (entry.changedSinceUsed()) ResetAreaLaw();
}

bool AreaLawWindow::holdSpeedInRange() {
    // The message comes without a beep.
    return twobody::holdStartSpeed(*speedEntry_,
                                   {kLowestSpeed, kHighestSpeed, true, 0,
                                    {QString::fromUtf8(kSpeedRangeMessage), QString::fromUtf8(kSpeedRangeTitle)}},
                                   draftSpeed_, IsSet(decimalComma_));
}

void AreaLawWindow::applySky() {
    figure_->ApplyPalette(IsSet(darkFlag_), colorOf(palette().color(QPalette::Window)));
    ResetAreaLaw();
}

void AreaLawWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutPictures();
    if (loaded_ && !isMinimized()) RestartRun();
}

}  // namespace calmoth

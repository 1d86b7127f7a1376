// The main window's side of the magnifier and of the example sets: opening and refreshing the
// magnifier, its doorbell, closing it, and the Examples item.

#include "ballistics/ui/ballistic_window.h"

#include "ballistics/draw/magnifier_view.h"
#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/magnifier_window.h"
#include "ballistics/ui/varnok_examples.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/app_context.h"
#include "common/ui/window_showing.h"
#include "common/ui/picture_box.h"
#include "common/ui/run_window_kit.h"

#include <QAction>
#include <QMenu>

namespace ballistics {

using tessmoor::IsSet;

void BallisticWindow::buildMagnifier() {
    MagnifierHost host;
    host.ring = [this] { RingMagnifier(); };
    host.mainVisible = [this] { return isVisible(); };
    host.help = [this] { ctx_.showHelp(model_.shared.CurrentHelpContext); };
    magnifier_ = std::make_unique<MagnifierWindow>(model_, options_, std::move(host));
    tickSink_ = std::make_unique<MagnifiedLaunchSink>(*figure_, magnifier_->figure(), model_.shared);
    // A right click on the magnifier pops up the main window's context menu.
    kit_->addContextTargets({magnifier_.get(), &magnifier_->picture()});
}

bool BallisticWindow::magnifierOffered() const {
    return IsSet(model_.shared.SequentialFlag) && !isMaximized() && !(panel_ && panel_->isVisibleTo(this));
}

void BallisticWindow::updateZoomItem() {
    if (mnuZoom_) mnuZoom_->setEnabled(magnifierOffered());
    // The context menu's item is greyed with it: triggered, it would take the panel's values
    // as a command does, and open nothing.
    if (auto* item = kit_->contextMenu().findChild<QAction*>(QStringLiteral("Menu_Zoom")))
        item->setEnabled(magnifierOffered());
}

void BallisticWindow::OpenMagnifier() {
    // Showing the window may resize it, which rings again: the refresh under way takes the size.
    if (refreshingMagnifier_) return;
    refreshingMagnifier_ = true;
    BallisticShared& s = model_.shared;
    const bool underWay = s.StepCount > 0;
    if (underWay) figure_->RenewBodyMarks(false);
    s.MagnifierOpen = tessmoor::kTrue;
    if (!magnifier_->isVisible()) {
        magnifier_->show();
    }
    tessmoor::showNormalThroughTheWindowManager(*magnifier_);
    magnifier_->raise();
    print_->KeepDialogInFront();
    magnifier_->Redraw(figure_->geometry(), random_, starPairs(magnifier_->picture().width()), ctx_.decimalComma());
    if (underWay) {
        if (IsSet(s.TheoreticalFlag)) drawOsculatingConic();
        magnifier_->figure().RenewBodyMarks(true);
    }
    refreshingMagnifier_ = false;
}

void BallisticWindow::RingMagnifier() {
    BallisticShared& s = model_.shared;
    if (IsSet(s.MagnifierRescaleSkip)) {
        s.MagnifierRescaleSkip = tessmoor::kFalse;
        return;
    }
    if (IsSet(s.SequentialFlag)) OpenMagnifier();
}

void BallisticWindow::CloseMagnifier() {
    model_.shared.MagnifierOpen = tessmoor::kFalse;
    if (magnifier_) magnifier_->hide();
}

void BallisticWindow::drawOsculatingConic() {
    const BallisticShared& s = model_.shared;
    figure_->DrawTheoreticalTrajectory(s.CurrentLaunch, model_.run.Body, figure_->palette().Oscul);
    if (IsSet(s.MagnifierOpen)) {
        LaunchScenePicture& zoom = magnifier_->figure();
        zoom.DrawTheoreticalTrajectory(s.CurrentLaunch, model_.run.Body, zoom.palette().Oscul);
    }
}

void BallisticWindow::ShowExamples() {
    // The flight stops, its button's caption with it, whether or not the manager is shown.
    if (running()) Go();
    CloseMagnifier();
    examples_->manager().showManager();
}

}  // namespace ballistics

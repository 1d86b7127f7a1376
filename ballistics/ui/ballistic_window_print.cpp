// Printing from the main window: the Print menu, the start doorbell, the page figure fitted to
// the dialog's figure box, and the launches kept sequential while a figure is printed.

#include "ballistics/ui/ballistic_window.h"

#include "ballistics/ui/launch_input_panel.h"
#include "ballistics/ui/varnok_print.h"
#include "common/ui/run_window_kit.h"

#include <QAction>
#include <QPushButton>

namespace ballistics {

using tessmoor::IsSet;

void BallisticWindow::buildPrinting() {
    VarnokPrintHost::WindowSide side;
    side.ringStart = [this] { ApplyExampleOrPrintStart(); };
    side.prepare = [this] { prepareForPrinting(); };
    side.beforeDialogActs = [this] { page_.FlushTrace(); };
    print_ = std::make_unique<VarnokPrintHost>(ctx_, model_, *this, std::move(side));
    print_->setStartControl([this]() -> QWidget* { return &kit_->goButton(); });
}

void BallisticWindow::ShowPrintDialog() { print_->ShowPrintDialog(); }

void BallisticWindow::prepareForPrinting() {
    BallisticShared& s = model_.shared;
    if (running()) Go();
    if (!IsSet(s.SequentialFlag)) {
        s.SequentialFlag = tessmoor::kTrue;
        mirrorLaunchMode();
        panel_->MirrorFlags();
    }
    if (panel_->isVisible()) {
        panel_->hide();
        setMinimumForPanel(false);
        ComputeScale();
        RedrawScene();
    }
}

bool BallisticWindow::printingUnderway() { return armedPage() || print_->dataFileOpen(); }

void BallisticWindow::FinishPrinting() {
    if (printingUnderway()) print_->FinishFigure();
}

LaunchPagePicture* BallisticWindow::armedPage() {
    BallisticShared& s = model_.shared;
    tessmoor::Canvas* page = print_->activePage();
    s.PrintActive = tessmoor::AsFlag(page != nullptr);
    s.PrintWriteData = tessmoor::AsFlag(print_->dataFileOpen());
    if (!page) page_.Release();
    return page_.armed() ? &page_ : nullptr;
}

FigureBox BallisticWindow::printFigureBox() const {
    const tessmoor::PrintHostState& state = print_->printState();
    return {state.PrintFigLeft, state.PrintFigTop, state.PrintFigWidth, state.PrintFigHeight};
}

// While a figure is printed, the page's geometry follows every new scale of the screen.
void BallisticWindow::fitPage() {
    tessmoor::Canvas* page = print_->activePage();
    if (!page) {
        page_.Release();
        return;
    }
    PageFrame frame;
    frame.box = printFigureBox();
    frame.geometry = FitPageGeometry(frame.box, extent_);
    frame.extent = extent_;
    frame.lineWidth = print_->printState().PrintLineWidth;
    page_.Arm(*page, frame);
}

// Printing runs the launches one after another: a window whose activation changes while a figure
// is printed and the launches fly at once goes back to sequential launches.
void BallisticWindow::activatedWhilePrinting() {
    if (!print_->activePage() || IsSet(model_.shared.SequentialFlag)) return;
    mnuSimultaneous_->setChecked(false);
    SwitchLaunchMode();
}

}  // namespace ballistics

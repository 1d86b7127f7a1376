/*
 * Configures the layout dialog's live print flow with vaunder's Russian texts and fonts, then
 * serves as the host that dialog calls back. PrecessionPrintHost owns the dialog and a four-column
 * data file of x, y, vx, vy, and hands the dialog the shared print state, the figure box, the
 * legend and the values line. The dialog's start rings the window's start of a figure. The finish
 * paths close an open data file and finish a figure in progress. Eject is disabled at the dialog's
 * first load and enabled again when a data file is closed.
 */
#include "twobody/vaunder/ui/precession_print_host.h"

#include "common/core/numbers.h"
#include "common/ui/app_context.h"
#include "common/ui/live_print_entry.h"

#include <QPrinter>

#include <array>

namespace vaunder {

namespace {
// The colour of the status shown while the sheet is sent at the quit.
constexpr tessmoor::Color kBlue = tessmoor::rgb(0, 0, 255);
}  // namespace

tessmoor::PrintDialogConfig precessionPrintConfig() {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Live;
    config.windowCaption = QStringLiteral(" Печать (vaunder)");
    config.headerText = QStringLiteral("vaunder");
    config.captionText = QStringLiteral("Рис. 1  Траектория vaunder деформированной планеты.");
    config.headerFont = tessmoor::FontChoice{"Times New Roman Cyr", 16, false};
    config.armedStatus = QStringLiteral("Продолжайте");
    config.legendNeedsWideLines = true;
    config.legendShrinks = false;
    // The caption at 12, 11 and 10 points while wider than 1.2 box widths, 600 twips after it;
    // the values line at 10 points, or 9 past 1.2 box widths.
    config.captionLimit = tessmoor::CaptionLimit{.boxWidthFactor = 1.2, .advanceTwips = 600};
    config.valuesFont = tessmoor::ValuesFont{10, 9, 1.2};
    config.closeBoxUnloads = false;
    config.closeAbandonsSheet = false;
    config.ejectAfterSend = tessmoor::EjectAfterSend::Disabled;
    config.ejectErrorOrder = tessmoor::EjectErrorOrder::DescriptionFirst;
    config.noRoomTitle = QStringLiteral("Настройка печати");
    config.helpText = tessmoor::printHelpText(QStringLiteral("Чтобы вывести на печать траекторию, "),
                                              QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Печать'. "));
    return config;
}

namespace {

// Takes the configuration by value, so precessionPrintConfig itself returns one without a start
// control.
tessmoor::PrintDialogConfig withStartControl(tessmoor::PrintDialogConfig config,
                                             std::function<QWidget*()> startControl) {
    config.startControl = std::move(startControl);
    return config;
}

}  // namespace

// Members are built in declaration order, so ctx_, shared_, figure_ and startFigure_ exist before
// the data file and the dialog receive *this.
PrecessionPrintHost::PrecessionPrintHost(tessmoor::AppContext& ctx, PrecessionShared& shared,
                                         std::function<void()> startFigure, std::function<QWidget*()> startControl)
    : ctx_(ctx),
      shared_(shared),
      startFigure_(std::move(startFigure)),
      dataFile_(ctx, tessmoor::DataFileSettings{.header = {"X", "Y", "Vx", "Vy"}}, *this),
      dialog_(std::make_unique<tessmoor::PrintDialog>(
          ctx, *this, withStartControl(precessionPrintConfig(), std::move(startControl)))) {}

PrecessionPrintHost::~PrecessionPrintHost() = default;

tessmoor::LegendText PrecessionPrintHost::legendText() const {
    // The real trajectory is printed at the line width w, the osculating ellipse thinner.
    const std::int32_t w = figure_.PrintLineWidth;
    // The ellipse's width drops by two points but stays at least 1: w = 4 gives 2, w = 2 gives 1,
    // and w = 1 gives max(1, -1) = 1.
    return tessmoor::LegendText{"Легенда:   ",
                                {{w, "  - действительная траектория,   "},
                                 {w == 2 ? 1 : std::max(1, w - 2), "  - оскулирующий эллипс."}}};
}

std::string PrecessionPrintHost::valuesLine() const {
    // The decimal-comma choice comes from the print state, not from the panel's flag.
    const bool comma = shared_.Print.DecimalCommaFlag;
    return "(сжатие планеты b = " + tessmoor::formatNumber(shared_.Oblateness, "0.00#", comma) +
           ",  начальное расстояние  " + tessmoor::formatNumber(shared_.StartDistance, "#0.0#", comma) +
           ",  начальная скорость  " + tessmoor::formatNumber(shared_.StartSpeed, "0.00#", comma) + ")";
}

void PrecessionPrintHost::closeDataFile() {
    dataFile_.close();
    dialog_->enableEject(true);
}

void PrecessionPrintHost::writeRow(const tessmoor::KeplerBody& s) {
    // Column order matches the file header X, Y, Vx, Vy.
    const std::array<double, 4> row{s.x, s.y, s.vx, s.vy};
    dataFile_.writeRow(row);
}

void PrecessionPrintHost::showPrintDialog(QWidget& hostWindow) {
    // Read before the entry runs, since that run may be what first loads the dialog.
    const bool firstLoad = !dialog_->isLoaded();
    tessmoor::RunLivePrintEntry(ctx_.dialogs(), *dialog_, hostWindow, dialog_->printer().isValid());
    if (firstLoad && dialog_->isLoaded()) dialog_->enableEject(false);
}

void PrecessionPrintHost::finishArmedFigure() {
    // Returns when nothing is in progress or when the dialog is already on screen.
    if (!(shared_.Print.PrintActive || dataFileOpen()) || dialog_->isVisible()) return;
    dialog_->showDialog();
    dialog_->ringFinish();
}

void PrecessionPrintHost::finishAndSend() {
    if (dataFileOpen()) {
        dataFile_.close();
        // Clears the write flag, so rows stop being requested once the file is closed.
        shared_.Print.PrintWriteData = false;
    }
    if (!shared_.Print.PrintActive) return;
    dialog_->ringFinish();
    dialog_->setStatus(kBlue, QStringLiteral("Wait, please ..."));
    // Lets pending events, such as the status repaint, run before the sheet is sent.
    ctx_.processEvents();
    dialog_->ejectSheetAsTheProgramEnds();
}

}  // namespace vaunder

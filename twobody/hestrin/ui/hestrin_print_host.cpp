/*
 * Sets up the print-layout dialog for hestrin and the live print host that the dialog drives. The
 * host keeps no run values of its own: `printState`, `legendText` and `valuesLine` read the
 * `BinaryStarShared` record passed in, while the figure's box on the page and a four-column data
 * file live here. Start goes straight to the callback given at construction.
 */
#include "twobody/hestrin/ui/hestrin_print_host.h"

#include "common/core/numbers.h"

namespace hestrin {

tessmoor::PrintDialogConfig hestrinPrintConfig() {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Live;
    config.windowCaption = QStringLiteral(" Печать орбит ");
    config.headerText = QStringLiteral("hestrin");
    config.captionText = QStringLiteral("Рис. 1.  Траектории компонент hestrin");
    config.headerFont = tessmoor::FontChoice{"Times New Roman Cyr", 16, false};
    config.legendNeedsWideLines = true;
    config.legendShrinks = false;
    config.valuesFont = tessmoor::ValuesFont{10, 8};
    config.closeBoxUnloads = false;
    config.closeAbandonsSheet = true;
    config.ejectAfterSend = tessmoor::EjectAfterSend::Disabled;
    config.ejectErrorOrder = tessmoor::EjectErrorOrder::DescriptionFirst;
    config.noRoomTitle = QStringLiteral("Настройка печати");
    config.helpTitle = QStringLiteral("Печать траекторий");
    config.helpText =
        tessmoor::printHelpText(QStringLiteral("Чтобы вывести на печать траектории компонент hestrin, "),
                                QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Послать на принтер'. "));
    return config;
}

// The data file gets the four columns X1, Y1, X2, Y2 and this host as its print host.
HestrinPrintHost::HestrinPrintHost(tessmoor::AppContext& ctx, BinaryStarShared& shared, std::function<void()> ringStart)
    : shared_(shared),
      ringStart_(std::move(ringStart)),
      dataFile_(ctx, tessmoor::DataFileSettings{.header = {"X1", "Y1", "X2", "Y2"}}, *this) {}

tessmoor::LegendText HestrinPrintHost::legendText() const {
    // Star 1's trace is listed one width above star 2's, so a PrintLineWidth of 1 puts widths 2
    // and 1 in the legend.
    const int w = figure_.PrintLineWidth;
    return {"Легенда:   ", {{w + 1, "  - траектория звезды 1,   "}, {w, "  - траектория звезды 2."}}};
}

std::string HestrinPrintHost::valuesLine() const {
    const bool comma = tessmoor::IsSet(shared_.DecimalCommaFlag);
    // CentreSpeed is printed only while DriftSpeed is positive; a DriftSpeed of 0 or below is
    // printed as it stands instead.
    const double centre = shared_.DriftSpeed > 0 ? shared_.CentreSpeed : shared_.DriftSpeed;
    return "(отношение масс  " + tessmoor::formatNumber(shared_.MassRatio, "0.00#", comma) +
           ",  трансверсальная начальная скорость  " + tessmoor::formatNumber(shared_.RelativeSpeed, "#0.0#", comma) +
           ",  скорость центра масс  " + tessmoor::formatNumber(centre, "0.00#", comma) + ")";
}

}  // namespace hestrin

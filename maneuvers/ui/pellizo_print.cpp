/*
 * Builds pellizo's print-dialog configuration: its captions, header font, help text, and which
 * boxes and buttons the dialog has. It also builds the legend the print host returns, whose two
 * line samples follow the host state's PrintLineWidth.
 */
#include "maneuvers/ui/pellizo_print.h"

namespace maneuvers {

tessmoor::PrintDialogConfig PellizoPrintConfig() {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::RecordedStretch;
    config.windowCaption = QStringLiteral(" Печать траекторий ");
    config.headerText = QStringLiteral("pellizo");
    config.captionText = QStringLiteral("Рис. 1.  Траектория зонда, запущенного с космической станции.");
    config.headerFont = tessmoor::FontChoice{"Times New Roman Cyr", 20, false};
    config.startCaption = QStringLiteral("Начать рисунок");
    config.maxLineWidth = 10;
    config.hasWriteBox = false;
    config.hasValuesBox = false;
    config.hasEndButton = false;
    config.hasPictureBoxes = true;
    config.inertialAtLoad = true;
    config.relativeAtLoad = false;
    config.legendNeedsWideLines = true;
    config.choosePrinterAtLoad = false;
    config.closeBoxUnloads = false;
    config.ejectErrorOrder = tessmoor::EjectErrorOrder::DescriptionFirst;
    config.helpTitle = QStringLiteral("Печать траекторий");
    config.helpText = tessmoor::printHelpText(
        QStringLiteral("Чтобы вывести на печать траектории станции и зонда, "),
        QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Послать на принтер'. "),
        {QStringLiteral("моделируемой системы.  Затем нажмите кнопку 'Начать рисунок' и начните моделирование. "),
         QStringLiteral("В желаемый момент моделирования нажмите кнопку 'Закончить', ")});
    return config;
}

tessmoor::LegendText PellizoPrintHost::legendText() const {
    const int w = state_.PrintLineWidth;
    // The predicted orbit's sample is two narrower than the probe's, but never below 1. Width 5
    // gives 5 and 3, and widths 1 and 2 both give 1, so no zero or negative width reaches the
    // legend.
    return {"Легенда:   ",
            {{w, "  - траектория космического зонда,   "}, {w <= 2 ? 1 : w - 2, "  - предсказанная эллиптическая орбита."}}};
}

}  // namespace maneuvers

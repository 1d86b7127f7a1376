/*
 * Configures and runs druvane's print dialog for the ellipse figure. orbitShapePrintConfig starts
 * from the shared speed-box print configuration and overrides its wording, fonts, layout and
 * warnings. OrbitShapePrintHost hands that configuration to SpeedBoxPrintHost, together with a
 * four-column data-file header, the window's start callback and the decimal-comma flag. It keeps
 * the shared state so the legend and values line can read the run's speed. PutAwayOutsideEllipse
 * lets the window close off printing when an open shape is chosen.
 */
#include "twobody/druvane/ui/orbit_shape_printing.h"

#include "twobody/druvane/ui/orbit_shape_window.h"

namespace druvane {

tessmoor::PrintDialogConfig orbitShapePrintConfig() {
    // Copying the speed-box defaults first means every field not set below keeps the shared
    // behaviour.
    tessmoor::PrintDialogConfig config = twobody::speedBoxPrintConfig();
    config.windowCaption = QStringLiteral(" Печать (druvane)");
    config.headerText = QStringLiteral("Эллиптическая орбита кеплерова движения");
    config.captionText = QStringLiteral("Рис. 1  Сложение расстояний от фокусов эллипса");
    config.headerFont = tessmoor::FontChoice{"Times New Roman Cyr", 16, false};
    // The height box therefore opens at 8, which the dialog shows as "8.0".
    config.defaultHeight = 8;
    config.headerCheckText = QStringLiteral("&Заголовок:");
    config.captionCheckText = QStringLiteral("&Подпись:");
    config.startCaption = QStringLiteral("&Начать ...");
    config.endCaption = QStringLiteral("За&кончить ...");
    config.legendCheckText = QStringLiteral("&Легенда");
    config.valuesCheckText = QStringLiteral("Значения п&араметров");
    config.frameCheckText = QStringLiteral("&Рамка");
    config.writeCheckText = QStringLiteral("Запись в ASCII файл");
    config.closeMenuText = QStringLiteral("Закры&ть");
    config.helpMenuText = QStringLiteral("По&мощь");
    config.legendShrinks = false;
    config.legendPlace = tessmoor::LegendPlace::AboveFigure;
    config.captionPlacing = tessmoor::CaptionPlacing{false, 500};
    config.overlongBeep = tessmoor::OverlongBeep::Always;
    config.choosePrinterAtLoad = false;
    config.noRoomText = QStringLiteral("Не хватает места для следующего рисунка!");
    config.noRoomTitle = QStringLiteral("Print Setup");
    config.boxesTitle = QStringLiteral("Печать");
    config.noSpaceOnSheetText = QStringLiteral("Недостаточно места на листе бумаги. Все же продолжать?");
    config.beyondAnyPageText = QStringLiteral("Рисунок не помещается на листе бумаги!");
    config.largestSizeText = QStringLiteral("Наибольшее возможное значение %1.");
    // A size that is no positive number, typed as no number at all or as 0, gets the same answer.
    config.notPositiveText = QStringLiteral("Нужно ввести некоторое ненулевое значение!");
    config.notANumberText = config.notPositiveText;
    config.captionTooLongText = QStringLiteral("Слишком длинная подпись!");
    config.captionTooLongTitle = QStringLiteral("Caption");
    config.helpTitle = QStringLiteral("Печать орбиты");
    // The shared help text is reused, with only its opening phrase naming what druvane prints.
    config.helpText = twobody::speedBoxPrintHelpText(
        QStringLiteral("Чтобы вывести на печать орбиту (слева) и отрезки до фокусов (справа), "));
    return config;
}

// The configuration is built afresh for each host. Each data-file row has the columns X, Y, s1 and
// s2. `shared` is held by reference, so it must outlive the host.
OrbitShapePrintHost::OrbitShapePrintHost(tessmoor::AppContext& ctx, const OrbitShapeShared& shared, QWidget& window,
                                         std::function<void()> startRun)
    : SpeedBoxPrintHost(ctx, window, orbitShapePrintConfig(),
                        tessmoor::DataFileSettings{.header = {"X", "Y", "s1", "s2"},
                                                   .prompt = QStringLiteral("Введите имя для файла данных:")},
                        std::move(startRun), shared.DecimalCommaFlag),
      shared_(shared) {}

// Nothing happens until the dialog exists and has loaded. The figure or data file is finished
// before the dialog is hidden, so nothing started from it is left open once it is out of sight.
void OrbitShapePrintHost::PutAwayOutsideEllipse() {
    tessmoor::PrintDialog* d = dialog();
    if (!d || !d->isLoaded()) return;
    if (state().PrintActive || dataFileOpen()) d->ringFinish();
    d->hideDialog();
}

tessmoor::LegendText OrbitShapePrintHost::legendText() const {
    // The trajectory at the figure's width, the predicted ellipse thinner.
    const int w = state().PrintLineWidth;
    // The predicted ellipse is drawn two units thinner than the trajectory, but never thinner than
    // 1. For example, width 4 gives 2, and widths 3, 2 and 1 all give 1.
    const int thin = w > 2 ? w - 2 : 1;
    return tessmoor::LegendText{"Легенда:   ", {{w, "  - траектория,   "}, {thin, "  - оскулирующий эллипс."}}};
}

std::string OrbitShapePrintHost::valuesLine() const {
    // The speed comes from shared_.InitialSpeed, the speed the run last took, rather than from the
    // box. A run at 1.2 prints "(начальная скорость 1.2 в единицах круговой скорости)".
    return speedValuesLine("(начальная скорость ", shared_.InitialSpeed, " в единицах круговой скорости)");
}

}  // namespace druvane

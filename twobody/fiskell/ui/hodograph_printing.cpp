/*
 * Builds the print dialog's configuration and the print host for this program. The configuration
 * starts from the shared speed-box defaults and replaces the texts, fonts and layout choices that
 * differ here. The host reads the shared state at each call, so its legend and values line follow
 * the speed that is current when printing asks.
 */
#include "twobody/fiskell/ui/hodograph_printing.h"

#include "twobody/fiskell/ui/hodograph_window.h"

namespace fiskell {

tessmoor::PrintDialogConfig hodographPrintConfig() {
    // Only the fields set below differ from the speed-box defaults.
    tessmoor::PrintDialogConfig config = twobody::speedBoxPrintConfig();
    config.windowCaption = QStringLiteral(" Печать траектории и fiskell");
    config.headerText = QStringLiteral("fiskell");
    config.captionText = QStringLiteral("Рис. 1  Кеплерова орбита и fiskell.");
    config.headerFont = tessmoor::FontChoice{"Arial Cyr", 14, false};
    config.defaultHeight = 7;
    config.headerCheckText = QStringLiteral("Заголовок (впечатайте):");
    config.captionCheckText = QStringLiteral("Подпись (впечатайте)");
    config.printerButtonName = QStringLiteral("Command_Printer");
    config.legendPlace = tessmoor::LegendPlace::BelowFigureAtFinish;
    config.captionLimit = tessmoor::CaptionLimit{.boxWidthFactor = 0, .smallestPoints = 9};
    config.captionPlacing = tessmoor::CaptionPlacing{true, 500};
    config.noRoomTitle = QStringLiteral("Настройка печати");
    config.captionTooLongText = QStringLiteral("Слишком длинная подпись к рисунку!");
    config.captionTooLongTitle = QStringLiteral("Подпись");
    config.helpTitle = QStringLiteral("Печать fiskell");
    config.helpText = twobody::speedBoxPrintHelpText(
        QStringLiteral("Чтобы вывести на печать траекторию (слева) и fiskell (справа), "));
    return config;
}

// The data file's columns follow the order in which HodographSubsteps writes x, y, vx, vy;
// `shared` is held by reference and must outlive the host.
HodographPrintHost::HodographPrintHost(tessmoor::AppContext& ctx, const HodographShared& shared, QWidget& window,
                                       std::function<void()> startRun)
    : SpeedBoxPrintHost(ctx, window, hodographPrintConfig(),
                        tessmoor::DataFileSettings{.header = {"X", "Y", "Vx", "Vy"},
                                                   .errorTitle = QStringLiteral("Печать рисунков")},
                        std::move(startRun), shared.DecimalCommaFlag),
      shared_(shared) {}

tessmoor::LegendText HodographPrintHost::legendText() const {
    // 1.4 lies between the ellipse's top speed 1.35 and the parabola's 1.414, so only elliptic
    // runs call the path an orbit and open ones a trajectory.
    const char* text = shared_.InitialSpeed < 1.4
                           ? "Орбита в пространстве и векторы скорости (слева), fiskell (справа)"
                           : "Траектория в пространстве и векторы скорости (слева), fiskell (справа)";
    return tessmoor::LegendText{text, {}};
}

// The speed is placed between the two fixed texts each time the line is asked for.
std::string HodographPrintHost::valuesLine() const {
    return speedValuesLine("(трансверсальная начальная скорость составляет ", shared_.InitialSpeed,
                           " единиц круговой скорости)");
}

}  // namespace fiskell

#include "twobody/fiskell/ui/hodograph_printing.h"

#include "common/core/numbers.h"
#include "twobody/fiskell/ui/hodograph_window.h"

#include <array>

namespace fiskell {

tessmoor::PrintDialogConfig hodographPrintConfig() {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Live;
    config.windowCaption = QStringLiteral(" Печать траектории и fiskell");
    config.headerText = QStringLiteral("fiskell");
    config.captionText = QStringLiteral("Рис. 1  Кеплерова орбита и fiskell.");
    config.headerFont = tessmoor::FontSpec{"Arial Cyr", 14, false};
    config.defaultHeight = 7;
    config.headerCheckText = QStringLiteral("Заголовок (впечатайте):");
    config.captionCheckText = QStringLiteral("Подпись (впечатайте)");
    config.printerButtonName = QStringLiteral("Command_Printer");
    config.legendNeedsWideLines = true;
    config.legendPlace = tessmoor::LegendPlace::BelowFigureAtFinish;
    config.captionLimit = tessmoor::CaptionLimit{.boxWidthFactor = 0, .smallestPoints = 9};
    config.captionPlacing = tessmoor::CaptionPlacing{true, 500};
    config.valuesFont = tessmoor::ValuesFont{10, 10};
    config.frameWidth = tessmoor::FrameWidth::TwoLessAboveTwo;
    config.closeBoxUnloads = false;
    config.closeAbandonsSheet = true;
    config.ejectAfterSend = tessmoor::EjectAfterSend::Untouched;
    config.noRoomTitle = QStringLiteral("Настройка печати");
    config.captionTooLongText = QStringLiteral("Слишком длинная подпись к рисунку!");
    config.captionTooLongTitle = QStringLiteral("Подпись");
    config.helpTitle = QStringLiteral("Печать fiskell");
    config.helpText = tessmoor::printHelpText(
        QStringLiteral("Чтобы вывести на печать траекторию (слева) и fiskell (справа), "),
        QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Печать'. "));
    return config;
}

HodographPrintHost::HodographPrintHost(tessmoor::AppContext& ctx, const HodographShared& shared, QWidget& window,
                                       std::function<void()> startRun)
    : LiveFigureHost(ctx, window, hodographPrintConfig(),
                     tessmoor::DataFileSpec{{"X", "Y", "Vx", "Vy"},
                                            QStringLiteral("tors.dat"),
                                            QStringLiteral("Печать рисунков")},
                     std::move(startRun), [&shared] { return tessmoor::IsSet(shared.DecimalCommaFlag); }),
      shared_(shared) {}

tessmoor::LegendText HodographPrintHost::legendText() const {
    const char* text = shared_.InitialSpeed < 1.4
                           ? "Орбита в пространстве и векторы скорости (слева), fiskell (справа)"
                           : "Траектория в пространстве и векторы скорости (слева), fiskell (справа)";
    return tessmoor::LegendText{text, {}};
}

std::string HodographPrintHost::valuesLine() const {
    return "(трансверсальная начальная скорость составляет " +
           tessmoor::formatNumber(shared_.InitialSpeed, "#0.0#", tessmoor::IsSet(shared_.DecimalCommaFlag)) +
           " единиц круговой скорости)";
}

void HodographPrintHost::OrbitStateDataRow(float x, float y, float vx, float vy) {
    const std::array<double, 4> row{x, y, vx, vy};
    writeDataRow(row);
}

}  // namespace fiskell

/*
 * Builds the print-layout settings and help text that the speed-box programs share, and the print
 * host that passes a run's four-number rows to the data file and formats the start speed for the
 * values line. The host holds the program's decimal-comma flag by reference and tests it each time
 * it formats, so a change of the flag shows in the next line written.
 */
#include "twobody/ui/speed_box_printing.h"

#include "common/core/numbers.h"

#include <array>

namespace twobody {

tessmoor::PrintDialogConfig speedBoxPrintConfig() {
    tessmoor::PrintDialogConfig config;
    config.flow = tessmoor::PrintFlow::Live;
    config.legendNeedsWideLines = true;
    config.valuesFont = tessmoor::ValuesFont{10, 10};
    config.frameWidth = tessmoor::FrameWidth::TwoLessAboveTwo;
    config.closeBoxUnloads = false;
    config.closeAbandonsSheet = true;
    config.ejectAfterSend = tessmoor::EjectAfterSend::Untouched;
    return config;
}

QString speedBoxPrintHelpText(const QString& whatIsPrinted) {
    return tessmoor::printHelpText(whatIsPrinted,
                                   QStringLiteral("можно послать весь лист на принтер, нажав кнопку 'Печать'. "));
}

SpeedBoxPrintHost::SpeedBoxPrintHost(tessmoor::AppContext& ctx, QWidget& window, tessmoor::PrintDialogConfig config,
                                     tessmoor::DataFileSettings dataFile, std::function<void()> startRun,
                                     const tessmoor::Flag& decimalComma)
    : LiveFigureHost(ctx, window, std::move(config), std::move(dataFile), std::move(startRun)),
      decimalComma_(decimalComma) {}

void SpeedBoxPrintHost::DataRow(float x, float y, float third, float fourth) {
    // The four floats are widened to doubles in the order received (x, y, then the program's two)
    // and written as one row.
    const std::array<double, 4> row{x, y, third, fourth};
    writeDataRow(row);
}

std::string SpeedBoxPrintHost::speedValuesLine(std::string_view before, double speed, std::string_view after) const {
    // The separator is chosen at the moment of the call, from the flag's current state.
    return std::string(before) + tessmoor::formatNumber(speed, "#0.0#", tessmoor::IsSet(decimalComma_)) +
           std::string(after);
}

}  // namespace twobody

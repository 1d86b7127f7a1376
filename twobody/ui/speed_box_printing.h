#pragma once
// The live printing of a speed-box window: the print-layout settings both programs share, and
// a host that takes the run's rows of four numbers into the data file and writes the values line
// of the start speed.

#include "common/core/model_basics.h"
#include "common/ui/live_figure_host.h"
#include "twobody/model/speed_box_run.h"

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace twobody {

// A live figure whose legend needs wide lines, values in 10-point type, a frame two pixels
// narrower above two, and a Close that keeps the dialog loaded, abandons the sheet and leaves
// the printer as it is. The program adds its texts and places.
tessmoor::PrintDialogConfig speedBoxPrintConfig();

// The dialog's help: what the program's figure shows, then how the whole sheet goes to the
// printer.
QString speedBoxPrintHelpText(const QString& whatIsPrinted);

class SpeedBoxPrintHost : public tessmoor::LiveFigureHost, public FourNumberRows {
public:
    // The rows of the run while the data file is open, else null.
    FourNumberRows* rows() { return dataFileOpen() ? this : nullptr; }
    void DataRow(float x, float y, float third, float fourth) final;

protected:
    // `decimalComma` is the program's flag, read whenever a number is written.
    SpeedBoxPrintHost(tessmoor::AppContext& ctx, QWidget& window, tessmoor::PrintDialogConfig config,
                      tessmoor::DataFileSettings dataFile, std::function<void()> startRun, const tessmoor::Flag& decimalComma);

    // The values line: the start speed ("#0.0#") between the program's words.
    std::string speedValuesLine(std::string_view before, double speed, std::string_view after) const;

private:
    const tessmoor::Flag& decimalComma_;
};

}  // namespace twobody

/*
 * Decides whether a printer can take a figure: a PDF printer needs a file name, any other printer
 * a name the printing system knows.
 */
#include "common/ui/printer_probe.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tessmoor {

bool namedFilePrinter(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool printerTakesFigures(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return namedFilePrinter(printer);
    return !printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

}  // namespace tessmoor

#pragma once
// Whether a printer can take a figure: the sheet is drawn for the printer it will be sent to, so
// a printer that could not print it is found before anything is drawn, not when the sheet is sent.

class QPrinter;

namespace tessmoor {

// A file printer ("Печать в файл (PDF)") with its file named.
bool namedFilePrinter(const QPrinter& printer);

// A printer of the printing system (QPrinterInfo knows it by its name), or a named file printer.
// Qt's default printer on a system with no printer installed is a file printer without a file:
// it cannot take a figure.
bool printerTakesFigures(const QPrinter& printer);

}  // namespace tessmoor

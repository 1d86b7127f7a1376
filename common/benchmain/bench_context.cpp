/*
 * Benchmark context: printing goes to a PDF file in the temporary folder.
 */
#include "common/benchmain/bench_context.h"

#include "common/ui/tests/print_dialog_fakes.h"

#include <QApplication>

namespace tessmoor {

bool BenchDialogs::choosePrinter(QPrinter& printer) {
    testing::setUpPdfPrinter(printer, pdf);
    return true;
}

BenchContext::BenchContext(bool runEvents) : runEvents_(runEvents) {
    // bench.pdf lives in the temporary folder, so it is removed together with that folder.
    answers.pdf = folder_.path() + QStringLiteral("/bench.pdf");
}

void BenchContext::processEvents() {
    if (runEvents_) QApplication::processEvents();
}

}  // namespace tessmoor

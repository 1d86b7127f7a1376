#pragma once
// The first page of a PDF file as a grey image, rendered by poppler's pdftoppm: for the tests
// that check the lines a printout draws.

#include <QImage>
#include <QString>

namespace tessmoor::testing {

// Page 1 of `pdf` at `dpi` dots per inch (72 gives one pixel a point), 8-bit grey; a null image
// when it cannot be rendered. The image is written beside the PDF as "<pdf>.page.png".
QImage PdfPageImage(const QString& pdf, int dpi);

// The place on the PDF page, in points from its top left corner, of a printer pixel of the
// test printer (common/ui/tests/print_dialog_fakes.h: 600 dpi, 10 mm margins).
double PdfPointsOfPrinterPixel(double pixels);

// A pixel darker than `threshold` grey within `reach` image pixels of the point (xPoints,
// yPoints) of a page image rendered at `imageDpi`.
bool DarkNear(const QImage& image, int imageDpi, double xPoints, double yPoints, int reach = 2, int threshold = 128);

}  // namespace tessmoor::testing

#pragma once
// The first page of a PDF file as a grey image, rendered by poppler's pdftoppm: for the tests
// that check the lines a printout draws.

#include <QImage>
#include <QString>

namespace tessmoor::testing {

// Page 1 of `pdf` at `dpi` dots per inch (72 gives one pixel a point), 8-bit grey; a null image
// when it cannot be rendered. The image is written beside the PDF as "<pdf>.page.png".
QImage PdfPageImage(const QString& pdf, int dpi);

}  // namespace tessmoor::testing

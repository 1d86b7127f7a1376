#pragma once
// A page of a PDF file as a grey image, rendered by poppler's pdftoppm: for the tests
// that check the lines a printout draws.

#include <QImage>
#include <QString>

#include <utility>

namespace tessmoor::testing {

// Page `page` (from 1) of `pdf` at `dpi` dots per inch (72 gives one pixel a point), 8-bit grey;
// a null image when it cannot be rendered. The image is written beside the PDF as
// "<pdf>.page.png" (page 1) or "<pdf>.page<page>.png".
QImage PdfPageImage(const QString& pdf, int dpi, int page = 1);

// A printed page read back, in the printer's pixels: `printerDpi` pixels an inch from the
// printable area's top left corner, which stands `marginPoints` in from the sheet's.
class PrintedPage {
public:
    PrintedPage(QImage image, int imageDpi, int printerDpi, double marginPoints)
        : image_(std::move(image)), imageDpi_(imageDpi), printerDpi_(printerDpi), marginPoints_(marginPoints) {}

    bool isNull() const { return image_.isNull(); }
    // The sheet's points of a printer pixel position (either axis).
    double points(double printerPixels) const { return marginPoints_ + printerPixels * 72.0 / printerDpi_; }
    // Some pixel within `reach` image pixels of the position is darker than `darkBelow` grey.
    bool darkNear(double x, double y, int reach = 2, int darkBelow = 128) const;

private:
    QImage image_;
    int imageDpi_;
    int printerDpi_;
    double marginPoints_;
};

}  // namespace tessmoor::testing

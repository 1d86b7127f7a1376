/*
 * Renders one page of a PDF by running pdftoppm through ToolOutput and loads the PNG it writes as
 * 8-bit grey. PrintedPage maps a printer pixel position to sheet points and then to pixels of such
 * an image, to look for dark ink near it.
 */
#include "common/testing/pdf_page.h"

#include "common/testing/tool_output.h"

namespace tessmoor::testing {

QImage PdfPageImage(const QString& pdf, int dpi, int page) {
    // With -singlefile pdftoppm adds only ".png" to the stem, so the file read below is the stem
    // plus ".png".
    const QString stem = pdf + QStringLiteral(".page") + (page == 1 ? QString() : QString::number(page));
    const QString number = QString::number(page);
    const auto rendered = ToolOutput(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                      QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                      QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, stem});
    if (!rendered) return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

bool PrintedPage::darkNear(double x, double y, int reach, int darkBelow) const {
    // Points become image pixels: with a margin of 18 points, 600 printer dpi and a 144 dpi image,
    // printer pixel 600 is 18 + 72 = 90 points, which is image pixel 180.
    const double scale = imageDpi_ / 72.0;
    const int px = static_cast<int>(points(x) * scale);
    const int py = static_cast<int>(points(y) * scale);
    // Positions outside the image are skipped by valid, so a search near an edge looks only at the
    // pixels that exist.
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy)
            if (image_.valid(px + dx, py + dy) && qGray(image_.pixel(px + dx, py + dy)) < darkBelow) return true;
    return false;
}

}  // namespace tessmoor::testing

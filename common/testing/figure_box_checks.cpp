/*
 * Checks that a printed figure leaves no ink outside its box. The figure is printed and ejected to
 * the PDF, whose first page is then read back as a 150 dpi image. The figure box, which is given
 * in printer pixels from the printable area's corner, is mapped to image pixels and widened by a
 * frame reach. The box of each text line of the PDF is mapped the same way and widened. Every ink
 * pixel must lie in one of these rectangles, and at least one must lie in the figure.
 */
#include "common/testing/figure_box_checks.h"

#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRectF>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessmoor {

namespace {

constexpr int kImageDpi = 150;
// On the 0–255 grey scale of qGray, only pixels clearly darker than mid-grey count, so
// anti-aliased edges and light fills are not taken for stray ink.
constexpr int kInkBelow = 160;  // grey levels darker than this are ink

bool isInk(const QImage& page, int x, int y) { return page.valid(x, y) && qGray(page.pixel(x, y)) < kInkBelow; }


// The lines of text of the page, each the box of its words, in points.
std::vector<QRectF> textLines(const std::vector<testing::PdfWord>& words) {
    std::vector<QRectF> lines;
    for (const testing::PdfWord& w : words) {
        const QRectF box(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const QRectF& line) {
            // Words whose tops and bottoms both lie within one point of a line's are merged into
            // that line's box; any other word starts a new line.
            return std::abs(line.top() - box.top()) < 1 && std::abs(line.bottom() - box.bottom()) < 1;
        });
        if (same == lines.end()) {
            lines.push_back(box);
        } else {
            *same = same->united(box);
        }
    }
    return lines;
}

}  // namespace

void expectThePrintedFigureKeepsToItsBox(PrintDialog& dialog, const QString& pdf,
                                         const std::function<PrintFigureBox()>& printAFigure) {
    const PrintFigureBox box = printAFigure();
    // A fatal failure inside `printAFigure` leaves no box to check, so nothing further is done.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_GT(box.PrintFigWidth, 0);
    ASSERT_GT(box.PrintFigHeight, 0);
    auto* eject = dialog.findChild<QPushButton*>(QStringLiteral("Command_Eject"));
    ASSERT_NE(eject, nullptr);
    ASSERT_TRUE(eject->isEnabled()) << "no finished figure waits on the sheet";
    QTest::mouseClick(eject, Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QImage page = testing::PdfPageImage(pdf, kImageDpi);
    ASSERT_FALSE(page.isNull());
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    // Converts the box's printer pixels to points and then to image pixels, offset by the
    // printable area's edge. For example, with an edge at 36 points and a printer at 600 dpi, 100
    // printer pixels give 36 + 100 × 0.12 = 48 points, which is 48 × 150 / 72 = 100 image pixels.
    const double pointsPerPrinterPixel = 72.0 / dialog.printer().resolution();
    const double imagePerPoint = kImageDpi / 72.0;
    const auto imageAt = [&](double edgePoints, double printerPixels) {
        return static_cast<int>(std::lround((edgePoints + printerPixels * pointsPerPrinterPixel) * imagePerPoint));
    };
    // Ink may lie in the box and on a frame along it, and on the lines of text around it.
    constexpr int kFrameReach = 3;
    const QPoint topLeft(imageAt(printable.left(), box.PrintFigLeft), imageAt(printable.top(), box.PrintFigTop));
    const QPoint bottomRight(imageAt(printable.left(), box.PrintFigLeft + box.PrintFigWidth),
                             imageAt(printable.top(), box.PrintFigTop + box.PrintFigHeight));
    const QRect figure = QRect(topLeft, bottomRight).adjusted(-kFrameReach, -kFrameReach, kFrameReach, kFrameReach);
    std::vector<QRect> allowed{figure};
    for (const QRectF& line : textLines(testing::PdfWordsOf(pdf))) {
        const QRectF inImage(line.topLeft() * imagePerPoint, line.bottomRight() * imagePerPoint);
        // Text boxes come from the PDF in points, so they are only scaled, then widened by four
        // image pixels to cover glyph ink that reaches past the word box.
        allowed.push_back(inImage.adjusted(-4, -4, 4, 4).toAlignedRect());
    }
    int inside = 0, stray = 0;
    QRect strayArea;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (!isInk(page, x, y)) continue;
            // Ink in the figure is counted separately, so a blank print fails the `inside`
            // expectation below.
            if (figure.contains(x, y)) {
                ++inside;
                continue;
            }
            if (std::any_of(allowed.begin(), allowed.end(), [&](const QRect& r) { return r.contains(x, y); })) continue;
            ++stray;
            // The stray area is the union of all stray pixels, reported in points to show where
            // the ink lies.
            strayArea |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_GT(inside, 0) << "nothing of the figure is printed";
    const auto points = [&](int v) { return v / imagePerPoint; };
    EXPECT_EQ(stray, 0) << "ink outside the figure box (" << points(figure.left()) << ", " << points(figure.top())
                        << ") - (" << points(figure.right()) << ", " << points(figure.bottom())
                        << ") points, within (" << points(strayArea.left()) << ", " << points(strayArea.top())
                        << ") - (" << points(strayArea.right()) << ", " << points(strayArea.bottom())
                        << ") points of the page";
}

}  // namespace tessmoor

/*
 * Drives the print-layout dialog with the teacher's gestures, a tick and a typed size, and checks
 * that a figure keeps the box it began in when it is resized while being drawn. The check reads
 * the written PDF's words and a 150 dpi picture of its page.
 */
#include "common/testing/typed_size_checks.h"

#include "common/testing/named_child.h"
#include "common/testing/window_behaviour_checks.h"
#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace tessmoor {

namespace {

constexpr int kFramePageDpi = 150;

// Some ink within a few image pixels of (x, y).
bool inkNear(const QImage& page, int x, int y) {
    // Looks in a 7 x 7 square around the point and skips pixels off the image; a grey level under
    // 160 counts as ink, so a thin frame line a pixel or two off its computed place still counts.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (page.valid(x + dx, y + dy) && qGray(page.pixel(x + dx, y + dy)) < 160) return true;
    return false;
}

}  // namespace

// A click on the box's square: the middle of a wide box with a short text is no part of it.
void tickABox(QCheckBox& box, bool ticked) {
    // Clicks only when the state differs, since a click toggles; the point is half the height in
    // from the left and top edges, (10, 10) for a box 20 pixels high.
    if (box.isChecked() != ticked) QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.height() / 2, box.height() / 2));
}

void typeASize(PrintDialog& dialog, const char* boxName, const char* text) {
    auto& box = testing::requireChild<QLineEdit>(dialog, boxName);
    clickMouse(box, Qt::LeftButton);
    // Selecting all makes the typed text replace the old size rather than join it.
    box.selectAll();
    QTest::keyClicks(&box, QString::fromLatin1(text));
    QTest::keyClick(&box, Qt::Key_Return);
}

void expectASizeTypedWhileAFigureIsDrawnLaysOutTheNextOne(PrintDialog& dialog, const QString& pdf,
                                                          const std::function<void()>& runAWhile) {
    auto& frame = testing::requireChild<QCheckBox>(dialog, "Check_Frame");
    tickABox(frame);
    ASSERT_TRUE(frame.isChecked());
    // The values box is optional, and a dialog without Check_Values skips it, while the frame box
    // must exist and end up ticked.
    if (auto* values = dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))) tickABox(*values);
    auto& width = testing::requireChild<QLineEdit>(dialog, "Text_Width");
    auto& height = testing::requireChild<QLineEdit>(dialog, "Text_Height");

    clickMouse(testing::requireChild<QPushButton>(dialog, "Command_Print"), Qt::LeftButton);
    ASSERT_TRUE(dialog.hostState().PrintActive);
    const PrintFigureBox began = dialog.hostFigure();
    // Running first puts the figure in the middle of its drawing when the sizes are typed.
    runAWhile();
    typeASize(dialog, "Text_Width", "6");
    typeASize(dialog, "Text_Height", "5");
    EXPECT_EQ(width.text().toDouble(), 6.0);
    EXPECT_EQ(height.text().toDouble(), 5.0);
    const PrintFigureBox drawn = dialog.hostFigure();
    EXPECT_EQ(drawn.PrintFigLeft, began.PrintFigLeft);
    EXPECT_EQ(drawn.PrintFigTop, began.PrintFigTop);
    EXPECT_EQ(drawn.PrintFigWidth, began.PrintFigWidth);
    EXPECT_EQ(drawn.PrintFigHeight, began.PrintFigHeight);
    ASSERT_TRUE(dialog.hostState().PrintActive);
    runAWhile();
    clickMouse(testing::requireChild<QPushButton>(dialog, "Command_End"), Qt::LeftButton);
    ASSERT_FALSE(dialog.hostState().PrintActive);

    // The next figure takes the new size: 6 cm is 568 x 6 twips.
    const double pixelsPerTwip = dialog.printer().resolution() / 1440.0;
    // At the 600 dpi the caller sets, one twip is 600/1440 of a pixel, so 6 cm, 3408 twips, gives
    // about 1420 pixels and 5 cm about 1183.
    EXPECT_NEAR(dialog.hostFigure().PrintFigWidth, 6 * 568 * pixelsPerTwip, 1.0);
    EXPECT_NEAR(dialog.hostFigure().PrintFigHeight, 5 * 568 * pixelsPerTwip, 1.0);

    clickMouse(testing::requireChild<QPushButton>(dialog, "Command_Eject"), Qt::LeftButton);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QRectF printable = dialog.printer().pageLayout().paintRect(QPageLayout::Point);
    const double pointsPerPixel = 72.0 / dialog.printer().resolution();
    // The box is taken as printer pixels from the printable area's corner: each value is scaled to
    // points (0.12 a pixel at 600 dpi) and shifted by that corner.
    const double left = printable.left() + began.PrintFigLeft * pointsPerPixel;
    const double top = printable.top() + began.PrintFigTop * pointsPerPixel;
    const double right = left + began.PrintFigWidth * pointsPerPixel;
    const double bottom = top + began.PrintFigHeight * pointsPerPixel;

    int below = 0;
    for (const testing::PdfWord& w : testing::PdfWordsOf(pdf)) {
        // The comparisons are strict, so a word that only touches an edge is not inside; y grows
        // downward here, as bottom lies below top.
        const bool inside = w.xMax > left && w.xMin < right && w.yMax > top && w.yMin < bottom;
        EXPECT_FALSE(inside) << "\"" << w.text.toStdString() << "\" printed inside the figure's box at ("
                             << w.xMin << ", " << w.yMin << ") points";
        if (w.yMin >= bottom) ++below;
    }
    EXPECT_GT(below, 0) << "no caption or values line below the figure's box";

    const QImage page = testing::PdfPageImage(pdf, kFramePageDpi);
    ASSERT_FALSE(page.isNull());
    // Turns points into picture pixels at 150 dpi, so 72 points give 150.
    const auto image = [](double points) { return static_cast<int>(std::lround(points * kFramePageDpi / 72.0)); };
    const int midX = image((left + right) / 2), midY = image((top + bottom) / 2);
    EXPECT_TRUE(inkNear(page, image(right), midY)) << "the frame's right side is not where the figure's box began";
    EXPECT_TRUE(inkNear(page, midX, image(bottom))) << "the frame's bottom side is not where the figure's box began";
    EXPECT_TRUE(inkNear(page, image(left), midY)) << "no frame's left side";
}

}  // namespace tessmoor

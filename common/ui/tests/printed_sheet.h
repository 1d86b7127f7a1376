#pragma once
// Reading back a sheet printed at 600 dpi on A4 with 10 mm margins (as setUpPdfPrinter sets the
// printer): where a printer pixel stands on the page, the text lines the page composition puts
// above and below a figure, and whether the page is dark at a point.

#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"

#include <QCheckBox>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessmoor::testing {

// Page points of a printer pixel (72 / 600 points each), measured from the paper's top left corner.
inline double PrinterPixelToPagePoints(double pixels) {
    constexpr double kMarginPoints = 10 / 25.4 * 72;
    return kMarginPoints + pixels * (72.0 / 600.0);
}

// The legend and the values line chosen in a shown print dialog.
inline void ChooseLegendAndValues(PrintDialog& dialog) {
    dialog.findChild<QCheckBox*>(QStringLiteral("Check_Legend"))->setChecked(true);
    dialog.findChild<QCheckBox*>(QStringLiteral("Check_Values"))->click();
}

// The first figure of a sheet with its legend, caption and values line: in twips, the header at
// 2.5 cm less 280 = 1140 (475 printer pixels at 2.4 twips each), the legend 1000 lower (891), the
// figure box 450 lower (1079), the caption 600 below the box (3696) and the values line 350 below
// the caption (3841). Each line's first word, `header` for the header, has its top there within
// `tolerancePoints`.
inline void ExpectFirstFigureLines(const std::vector<PdfWord>& words, const char* header, double tolerancePoints) {
    struct Expected {
        const char* word;
        double topPixels;
    };
    for (const Expected e :
         {Expected{header, 475}, Expected{"Легенда:", 891}, Expected{"Рис.", 3696}, Expected{"(отношение", 3841}}) {
        SCOPED_TRACE(e.word);
        const std::optional<PdfWord> w = FindPdfWord(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(w->yMin, PrinterPixelToPagePoints(e.topPixels), tolerancePoints);
    }
}

// Whether a page rendered at `dpi` has a dark pixel within `radius` pixels of the point
// (`xPoints`, `yPoints`).
inline bool DarkAround(const QImage& page, int dpi, double xPoints, double yPoints, int radius) {
    const double scale = dpi / 72.0;
    const int px = static_cast<int>(xPoints * scale);
    const int py = static_cast<int>(yPoints * scale);
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            if (qGray(page.pixel(px + dx, py + dy)) < 128) return true;
        }
    }
    return false;
}

}  // namespace tessmoor::testing

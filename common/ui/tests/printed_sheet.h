#pragma once
// Reading back a sheet printed at 600 dpi on A4 with 10 mm margins (as setUpPdfPrinter sets the
// printer): where a printer pixel stands on the page, the text lines the page composition puts
// above and below a figure, and the sheet's image read in printer pixels.

#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"
#include "common/ui/print_dialog.h"

#include <QCheckBox>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessmoor::testing {

inline constexpr double kSheetMarginPoints = 10 / 25.4 * 72;

// Page points of a printer pixel (72 / 600 points each), measured from the paper's top left corner.
inline double PrinterPixelToPagePoints(double pixels) { return kSheetMarginPoints + pixels * (72.0 / 600.0); }

// The sheet of `pdf` rendered at 150 dpi, its dark places asked in printer pixels.
inline PrintedPage PrintedSheetOf(const QString& pdf) { return {PdfPageImage(pdf, 150), 150, 600, kSheetMarginPoints}; }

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

}  // namespace tessmoor::testing

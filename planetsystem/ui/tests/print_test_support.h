#pragma once
// Reading a printed PDF back: the words with their boxes (the package's reader), and the page as
// a grey image from pdftoppm.

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

#include "common/testing/pdf_page.h"
#include "common/testing/pdf_words.h"

namespace planetsystem::testing {

using Word = tessmoor::testing::PdfWord;

inline std::vector<Word> WordsOf(const QString& pdf) { return tessmoor::testing::PdfWordsOf(pdf); }

inline std::optional<Word> Find(const std::vector<Word>& words, const QString& text) {
    return tessmoor::testing::FindPdfWord(words, text);
}

// The first page at 72 dpi (one pixel a point), in grey.
inline QImage PageImage(const QString& pdf) { return tessmoor::testing::PdfPageImage(pdf, 72); }

// Dark pixels of column x between rows top and bottom.
inline int DarkInColumn(const QImage& page, int x, int top, int bottom) {
    int dark = 0;
    for (int y = top; y <= bottom; ++y) {
        if (x >= 0 && x < page.width() && y >= 0 && y < page.height() && qGray(page.pixel(x, y)) < 128) ++dark;
    }
    return dark;
}

}  // namespace planetsystem::testing

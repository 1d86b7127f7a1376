#pragma once
// The words of a PDF file with their boxes, as `pdftotext -bbox` (poppler) reads them back: for
// the tests of everything that prints.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessmoor::testing {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left corner
    int page = 1;  // the sheet it is printed on, from 1
};

// Every word of every page, in the order pdftotext gives them; none when the file cannot be read.
std::vector<PdfWord> PdfWordsOf(const QString& pdf);

// The first word that is `text`.
std::optional<PdfWord> FindPdfWord(const std::vector<PdfWord>& words, const QString& text);

// The words of the one line of the page whose top is `top` points (within a point), in order.
QStringList PdfLineAt(const std::vector<PdfWord>& words, double top);

}  // namespace tessmoor::testing

/*
 * Runs pdftotext with -bbox on a PDF and turns each word element of its output into a PdfWord.
 * Each word gets its page number from which page element it follows. FindPdfWord and PdfLineAt
 * then search that list by exact text or by top edge.
 */
#include "common/testing/pdf_words.h"

#include "common/testing/tool_output.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace tessmoor::testing {

std::vector<PdfWord> PdfWordsOf(const QString& pdf) {
    const auto bboxes = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!bboxes) return {};
    // The pattern expects the four coordinates in this attribute order, as unsigned decimals; a
    // word element written any other way is skipped silently.
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    // Each page's words stand inside its own <page> element, the first page's after the first.
    const QStringList pages = QString::fromUtf8(*bboxes).split(QStringLiteral("<page "));
    // Part 0 is whatever precedes the first page, so counting from 1 skips it and numbers pages at
    // once: a split into three parts yields pages 1 and 2.
    for (qsizetype page = 1; page < pages.size(); ++page) {
        for (auto it = word.globalMatch(pages[page]); it.hasNext();) {
            const auto m = it.next();
            words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble(), static_cast<int>(page)});
        }
    }
    return words;
}

std::optional<PdfWord> FindPdfWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& w : words) {
        if (w.text == text) return w;
    }
    return std::nullopt;
}

QStringList PdfLineAt(const std::vector<PdfWord>& words, double top) {
    QStringList line;
    for (const PdfWord& w : words) {
        // Within a point either way: words with yMin 100.4 or 99.2 join the line at top 100, one
        // at 101 does not.
        if (std::abs(w.yMin - top) < 1.0) line.push_back(w.text);
    }
    return line;
}

}  // namespace tessmoor::testing

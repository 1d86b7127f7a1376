#pragma once
// Reading a printed PDF back: the words with their boxes as pdftotext -bbox gives them, and the
// page as a grey image from pdftoppm.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

namespace planetsystem::testing {

struct Word {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

inline std::vector<Word> WordsOf(const QString& pdf) {
    const QString html = pdf + QStringLiteral(".html");
    QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, html});
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

inline std::optional<Word> Find(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words) {
        if (w.text == text) return w;
    }
    return std::nullopt;
}

// The first page at 72 dpi (one pixel a point), in grey.
inline QImage PageImage(const QString& pdf) {
    const QString stem = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// Dark pixels of column x between rows top and bottom.
inline int DarkInColumn(const QImage& page, int x, int top, int bottom) {
    int dark = 0;
    for (int y = top; y <= bottom; ++y) {
        if (x >= 0 && x < page.width() && y >= 0 && y < page.height() && qGray(page.pixel(x, y)) < 128) ++dark;
    }
    return dark;
}

}  // namespace planetsystem::testing

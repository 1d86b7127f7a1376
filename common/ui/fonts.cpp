/*
 * Turns a program's Windows-style font name into a QFont. fontKindOf decides serif or sans from
 * the name, and programFont gives Qt an ordered list of fallback families plus a style hint, then
 * applies the size and weight. The FontChoice overload also applies italics.
 */
#include "common/ui/fonts.h"

#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace tessmoor {

namespace {

std::string lowerCase(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char keeps tolower defined for bytes above 127; only ASCII letters
    // change case.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Families with Cyrillic letters, the first installed one wins.
const QStringList& familiesOf(FontKind kind) {
    static const QStringList serif{"Liberation Serif", "DejaVu Serif", "FreeSerif", "Noto Serif"};
    static const QStringList sans{"Liberation Sans", "DejaVu Sans", "FreeSans", "Noto Sans"};
    return kind == FontKind::serif ? serif : sans;
}

}  // namespace

FontKind fontKindOf(std::string_view programFontName) {
    // Only the prefix is checked: "Times New Roman Cyr" and "TIMES" give serif, while "Arial Cyr"
    // or "MS Sans Serif" give sans.
    return lowerCase(programFontName).starts_with("times") ? FontKind::serif : FontKind::sans;
}

QFont programFont(std::string_view programFontName, double points, bool bold) {
    const FontKind kind = fontKindOf(programFontName);
    QFont font;
    font.setFamilies(familiesOf(kind));
    font.setStyleHint(kind == FontKind::serif ? QFont::Serif : QFont::SansSerif);
    // NaN, infinity, zero or a negative size all fall back to 8.25 points; fractions such as 9.75
    // are kept.
    font.setPointSizeF(std::isfinite(points) && points > 0 ? points : 8.25);
    font.setBold(bold);
    return font;
}

QFont programFont(const FontChoice& desc) {
    QFont font = programFont(desc.name, desc.size, desc.bold);
    font.setItalic(desc.italic);
    return font;
}

}  // namespace tessmoor

#pragma once
// The programs name their fonts as Windows did ("Times New Roman Cyr", "Arial Cyr",
// "MS Sans Serif", "Tahoma"), and their windows were laid out for those fonts' widths. They
// map to installed families with Cyrillic letters chosen by their metrics: the Times names to
// Liberation Serif (metric-compatible with Times New Roman), every other name to Liberation
// Sans (metric-compatible with Arial; Microsoft Sans Serif and Tahoma are within a few per
// cent of it in the regular weight). DejaVu stands in where Liberation is not installed.

#include <QFont>
#include <QString>
#include <string_view>

#include "common/core/canvas.h"

namespace tessmoor {

enum class FontKind { serif, sans };

// Serif for the Times names (with or without " Cyr"), sans for everything else.
FontKind fontKindOf(std::string_view programFontName);

// The font for a program's font name, size in points (fractions kept) and weight. A size
// that is not a positive number gives the default 8.25 points.
QFont programFont(const FontChoice& desc);
QFont programFont(std::string_view programFontName, double points, bool bold = false);

}  // namespace tessmoor

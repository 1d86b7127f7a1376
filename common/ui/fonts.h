#pragma once
// The programs name their fonts as Windows did ("Times New Roman Cyr", "Arial Cyr",
// "MS Sans Serif", "Tahoma"). These map to installed families that hold Cyrillic letters:
// the Times names to a serif (DejaVu Serif where installed), every other name to a sans
// (DejaVu Sans where installed).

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
QFont programFont(const FontSpec& spec);
QFont programFont(std::string_view programFontName, double points, bool bold = false);

}  // namespace tessmoor

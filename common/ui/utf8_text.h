#pragma once
// The programs keep their texts as UTF-8 (most of them Russian), in the sources, the models and
// the tables; this gives them to Qt.

#include <QString>

#include <string_view>

namespace tessmoor {

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

inline QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tessmoor

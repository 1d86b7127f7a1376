#pragma once
// The window's texts, kept as UTF-8 in the model and the tables, as Qt strings.

#include <QString>

#include <string_view>

namespace vaunder {

inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vaunder

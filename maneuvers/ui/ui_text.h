#pragma once
// The windows' texts are UTF-8 in the source and in the model.

#include <QString>

#include <string>

namespace maneuvers {

inline QString u(const char* text) { return QString::fromUtf8(text); }
inline QString u(const std::string& text) { return QString::fromStdString(text); }

}  // namespace maneuvers

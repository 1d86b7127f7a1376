#pragma once
// The colours of the launcher's window and pictures.

#include "common/core/colors.h"

namespace zentaro::palette {

using tessmoor::Color;
using tessmoor::colors::black;
using tessmoor::colors::red;
using tessmoor::colors::white;
inline constexpr Color silver{192, 192, 192};     // the window
inline constexpr Color grey{128, 128, 128};       // the rows, the picture's axes
inline constexpr Color shadow{64, 64, 64};        // below and right of the rows' frame
inline constexpr Color yellow{255, 255, 0};       // the title of the current row
inline constexpr Color lightCyan{192, 255, 255};  // the package's subtitle
inline constexpr Color green{0, 255, 0};          // the planet's trace
inline constexpr Color orange{255, 128, 0};       // the star
inline constexpr Color night{0, 0, 64};           // the emblems' sky
inline constexpr Color sun{255, 200, 0};
inline constexpr Color orbit{0, 255, 255};
inline constexpr Color planet{0, 160, 255};
inline constexpr Color navy{0, 0, 128};           // the help marks

}  // namespace zentaro::palette

#pragma once
// The launcher's small decorative pictures: an orbit about a star, and the round help marks of
// the overview frame.

#include "common/core/canvas.h"

#include <string_view>

namespace zentaro {

// A planet on an ellipse about a star on a dark sky, filling the canvas.
void DrawOrbitEmblem(tessmoor::Canvas& canvas);

// A round mark with a letter in it ("?" or "i"), filling the canvas.
void DrawHelpMark(tessmoor::Canvas& canvas, std::string_view letter);

}  // namespace zentaro

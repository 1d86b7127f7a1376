#pragma once
// The titles drawn into the view pictures; they carry the number of planets and, in the
// two-frame windows, the ratio of the two panes' scales.

#include <string>

#include "planetsystem/draw/pane_view.h"

namespace planetsystem {

std::string SingleFrameTitle(Frame frame, int planets);

enum class TwinKind { HelCen, HelGeo, CenGeo };

// The title of pane `pane` (0 first, 1 second) of a two-frame window, as the redraw of pane
// `writer` writes it; `ratio` is this pane's scale over the other's, written "0.0#".
std::string TwinPaneTitle(TwinKind kind, int pane, int writer, int planets, double ratio, bool decimalComma);

}  // namespace planetsystem

#pragma once
// The seven entry rows of morvane's configuration panel: names, captions, bar ranges, the
// formats they write, and the limits with their messages.

#include <QString>

#include <array>

#include "common/ui/entry_row.h"

namespace planetsystem {

enum class InputField { Mass, Distance, Position, Velocity, Angle, Radius, SunRadius };
inline constexpr int kInputFieldCount = 7;
// The rows stand one under the other from this top, this far apart (twips).
inline constexpr int kInputRowTop = 120;
inline constexpr int kInputRowPitch = 760;

// A row's controls are Label_<key>, Label_<key>Units, Text_<key> and Scroll_<key>. The entry's
// range, messages and formats are what the panel's own validation holds a value to; position and
// direction, the only rows a minus may be typed into, are angles normalised to half a turn instead.
struct InputFieldRow : tessmoor::EntryRow {
    QString activationFormat;  // what the panel's activation and a loaded planet show
};

const std::array<InputFieldRow, kInputFieldCount>& InputFieldRows();
const InputFieldRow& RowOf(InputField field);

}  // namespace planetsystem

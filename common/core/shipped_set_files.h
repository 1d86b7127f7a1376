#pragma once
// The file names of every program's shipped example sets, as the build writes them into the
// programs' one folder. A program never writes over any of them, its own or another's: a shipped
// set replaced by a program's own set could no longer be read by the program it belongs to.

#include <span>
#include <string_view>

namespace tessmoor {

std::span<const std::string_view> everyShippedSetFile();

}  // namespace tessmoor

#pragma once
// The numeric value of a program's command line.

#include <string_view>

namespace tessmoor {

// The leading number of `text` as the programs read their command line: blanks, an optional
// sign, digits with at most one point; whatever follows is ignored. 0 when the text starts with
// no number ("abc", "", "0x4" gives 0), or with one beyond the range of a double.
// " 4" and "4.0" give 4, "+3" 3, "2.5 x" 2.5, "5." 5, ".5" 0.5, "1e3" 1.
double commandLineValue(std::string_view text);

}  // namespace tessmoor

#pragma once
// The files of the programs hold their Cyrillic texts in the Windows-1251 code page, one byte
// a letter; inside the programs every text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace tessmoor {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond
// U+10FFFF). Plain ASCII is well-formed.
bool isValidUtf8(std::string_view bytes);

// Every byte has a character: the one byte the code page leaves unassigned (0x98) becomes
// U+0098, so that a file read and written again keeps its bytes.
std::string windows1251ToUtf8(std::string_view bytes);

// No value when `utf8` is not well-formed or holds a character the code page lacks.
std::optional<std::string> utf8ToWindows1251(std::string_view utf8);

// The text of a file that may have been saved in either encoding, as UTF-8. A leading UTF-8
// byte-order mark is dropped; then well-formed UTF-8 is taken as it is, anything else as
// Windows-1251. A Russian text in Windows-1251 practically never passes as UTF-8: its lower-
// case letters are bytes 0xE0-0xFF, which UTF-8 allows only as the start of a three- or
// four-byte sequence whose further bytes would all have to lie in 0x80-0xBF.
std::string decodeTextFile(std::string_view bytes);

}  // namespace tessmoor

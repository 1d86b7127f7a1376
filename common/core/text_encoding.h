#pragma once
// The files of the programs hold their Cyrillic texts in the Windows-1251 code page, one byte
// a letter; inside the programs every text is UTF-8.

#include <cstddef>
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

// The first character of `utf8` that the code page lacks, as UTF-8 (a malformed sequence counts as
// one such character, its bytes as they stand); none when the code page has every character.
std::optional<std::string> firstCharacterWindows1251Lacks(std::string_view utf8);

// The text of a file that may have been saved in either encoding, as UTF-8. The programs
// write Windows-1251, so a file is read as UTF-8 only where it cannot be taken for their own:
// - it begins with a UTF-8 byte-order mark (dropped) and is well-formed UTF-8 after it; a
//   character the code page lacks then becomes "?", so that what is read can be saved again;
// - or it is well-formed UTF-8 without a mark whose characters beyond ASCII are all ones the
//   code page has, at least one of them a Cyrillic letter.
// Anything else is Windows-1251. So " \xC4\xB0 \xC6\xA8" (" Д° ЖЁ" in Windows-1251, also well-formed
// UTF-8 for the Latin "İ" and "ƨ") reads back as the Cyrillic the program wrote.
std::string decodeTextFile(std::string_view bytes);

// True when `bytes`, written in Windows-1251, read back by decodeTextFile as the same text.
bool readsBackAsWindows1251(std::string_view bytes);

// The number of characters of well-formed UTF-8: in Windows-1251, the number of bytes the text
// takes in a file (each line break counted as the one character it is in memory).
std::size_t characterCount(std::string_view utf8);

}  // namespace tessmoor

#pragma once
// Damage done at random to the bytes of a set file, for the property tests of the set reader:
// a byte changed, a snippet put in, bytes cut out, a span copied elsewhere (whole records, when
// it falls so), the file cut short, a digit put before the last index; and, for the reader's
// end, a span of the file put after it. The sequence follows from the seed alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/core/uniform_random.h"

namespace tessmoor::testing {

class SetDamage {
public:
    explicit SetDamage(std::uint64_t seed) : random_(seed) {}

    std::string Apply(std::string bytes) {
        const std::size_t operations = 1 + Pick(3);
        for (std::size_t i = 0; i < operations; ++i) {
            const std::size_t at = Pick(bytes.size() + 1);
            switch (Pick(6)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(Pick(256));
                break;
            case 1: bytes.insert(at, kSnippets[Pick(kSnippets.size())]); break;
            case 2: bytes.erase(at, 1 + Pick(20)); break;
            case 3: {
                const std::size_t from = Pick(bytes.size() + 1);
                const std::string span = bytes.substr(from, 1 + Pick(400));
                bytes.insert(Pick(bytes.size() + 1), span);
                break;
            }
            case 4: bytes.resize(at); break;
            default:  // the last-index line, third of the file
                const std::size_t line = bytes.find("\r\n", bytes.find("\r\n") + 2);
                if (line != std::string::npos) bytes.insert(line + 2, std::string(" ") + static_cast<char>('0' + Pick(10)));
                break;
            }
        }
        return bytes;
    }

    // Damage as Apply does, then a span of the undamaged file put after the end: records past the
    // index line, most often ending in one cut short, where a reader may leave bytes unread.
    std::string ApplyWithTail(const std::string& bytes) {
        const std::size_t from = Pick(bytes.size() + 1);
        return Apply(bytes) + bytes.substr(from, 1 + Pick(600));
    }

private:
    // Bytes and snippets that steer the reader: quotes, separators, line ends, signs and digits,
    // numbers at the edges of their fields, Cyrillic in both encodings, a byte-order mark.
    static constexpr std::array<std::string_view, 22> kSnippets = {
        "\"", ",", "\r\n", "\n", "\r", " ", "-", ".", "E", "0", "7",
        "32767", "-32769", "1.7976931348623157E+308", "1E+400", "\xC0\xFF", "\xD0\x90", "\xC4\xB0",
        "\xEF\xBB\xBF", "\x98", "\"\"", "\t"};

    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(random_.next() * static_cast<double>(n)); }

    UniformRandom random_;
};

}  // namespace tessmoor::testing

#include "common/core/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessmoor {

namespace {

// Characters of the bytes 0x80-0xBF; 0xC0-0xFF are U+0410-U+044F in order.
constexpr std::array<char16_t, 64> upperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

char32_t characterOfByte(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte < 0xC0) return upperHalf[byte - 0x80];
    return 0x0410 + (byte - 0xC0);
}

std::optional<unsigned char> byteOfCharacter(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the UTF-8 sequence at `pos`, advancing it; no value for a malformed sequence.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos < static_cast<std::size_t>(length)) return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += static_cast<std::size_t>(length);
    return c;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        if (!nextCharacter(bytes, pos)) return false;
    }
    return true;
}

std::string windows1251ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) appendUtf8(out, characterOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8ToWindows1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = nextCharacter(utf8, pos);
        if (!c) return std::nullopt;
        const auto byte = byteOfCharacter(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::optional<std::string> firstCharacterWindows1251Lacks(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const auto c = nextCharacter(utf8, pos);
        if (!c) return std::string(utf8.substr(start, 1));
        if (!byteOfCharacter(*c)) return std::string(utf8.substr(start, pos - start));
    }
    return std::nullopt;
}

namespace {

bool isCyrillicLetter(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }

// True when every character beyond ASCII is one the code page has and at least one of them
// is a Cyrillic letter: what a Russian text saved as UTF-8 looks like. Bytes written in
// Windows-1251 pass only in a contrived case (no letter beyond ASCII but an upper-case Р, С, Т
// or У followed by a symbol of 0x80-0xBF), which the set writer writes with a byte-order mark.
bool readsAsCyrillicUtf8(std::string_view bytes) {
    bool anyCyrillic = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto c = nextCharacter(bytes, pos);
        if (!c) return false;
        if (*c < 0x80) continue;
        if (!byteOfCharacter(*c)) return false;
        anyCyrillic = anyCyrillic || isCyrillicLetter(*c);
    }
    return anyCyrillic;
}

// UTF-8 as it stands, each character the code page lacks made a question mark, so that every
// text read can be written again.
std::string withinCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto c = nextCharacter(utf8, pos);
        if (!c) return out;
        if (byteOfCharacter(*c)) {
            appendUtf8(out, *c);
        } else {
            out += '?';
        }
    }
    return out;
}

}  // namespace

std::string decodeTextFile(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) {
        bytes.remove_prefix(byteOrderMark.size());
        if (isValidUtf8(bytes)) return withinCodePage(bytes);
        return windows1251ToUtf8(bytes);
    }
    if (readsAsCyrillicUtf8(bytes)) return std::string(bytes);
    return windows1251ToUtf8(bytes);
}

bool readsBackAsWindows1251(std::string_view bytes) { return decodeTextFile(bytes) == windows1251ToUtf8(bytes); }

std::size_t characterCount(std::string_view utf8) {
    // Every character has exactly one byte that is not a continuation byte (10xxxxxx).
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace tessmoor

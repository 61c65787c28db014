/*
 * Turns single-byte text of the game files into UTF-16 and strips blanks from it. DecodeGameName
 * builds on DecodeWindows1252, and both give one character per byte, so widths counted in bytes
 * still hold afterwards.
 */
#include "gamedata/code_page.h"

#include <array>

namespace gamedata {

namespace {

// 0x80-0x9F: the only range where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::u16string DecodeWindows1252(std::span<const std::byte> bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const std::byte b : bytes) {
        const auto code = std::to_integer<unsigned>(b);
        // The table starts at 0x80: byte 0x80 takes entry 0, the euro sign 0x20AC, while byte 0xE9
        // keeps its value.
        text.push_back(code >= 0x80 && code <= 0x9F ? kHighControls[code - 0x80]
                                                    : static_cast<char16_t>(code));
    }
    return text;
}

std::u16string DecodeGameName(std::span<const std::byte> bytes) {
    std::u16string text = DecodeWindows1252(bytes);
    for (char16_t& c : text) {
        if (c == u'\0') {
            c = u' ';
        }
    }
    return text;
}

std::u16string TrimSpaces(const std::u16string& text) {
    const std::size_t first = text.find_first_not_of(u' ');
    // Empty or all-blank text ends here, so below last is never before first.
    if (first == std::u16string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

} // namespace gamedata

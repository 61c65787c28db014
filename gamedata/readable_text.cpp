#include "gamedata/readable_text.h"

#include <cstdio>

namespace gamedata {

namespace {

void AppendEscaped(std::string& text, std::string_view raw) {
    for (const char c : raw) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        text += escaped;
    }
}

// A control character of C0, DEL or C1, given the code point.
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

} // namespace

std::string ReadableText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The length of the UTF-8 sequence that starts here, and the bounds
        // of its second byte (which rule out overlong forms, surrogates and
        // code points past U+10FFFF); 0 for a byte that starts none.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t code = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
            code = lead & 0x07u;
        }
        bool valid = length > 0 && at + length <= bytes.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            valid = i == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            AppendEscaped(text, bytes.substr(at, 1));
            ++at;
            continue;
        }
        const std::string_view sequence = bytes.substr(at, length);
        if (IsControl(code)) {
            AppendEscaped(text, sequence);
        } else {
            text += sequence;
        }
        at += length;
    }
    return text;
}

} // namespace gamedata

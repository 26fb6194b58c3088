/*
 * Goes through the text once and builds the output: printable ASCII and valid UTF-8 sequences are
 * copied whole, and other bytes turn into hex escapes. The UTF-8 check returns a length, which
 * also says how far to advance.
 */
#include "engine/core/printable.hpp"

#include <cstdio>

namespace engine {

namespace {

// Length of the well-formed UTF-8 sequence of two to four bytes at `at`, or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t code = 0;
    // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which
    // take one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Bytes E0 80 80 decode to 0, which is below 0x800, so this three-byte form is refused as
    // overlong.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C1 controls are as unprintable as the C0 ones.
    const bool control = code >= 0x80 && code < 0xA0;
    if (overlong || surrogate || control || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string printable(std::string_view text, std::size_t maxLength) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // Tested before appending, so no sequence or escape is cut: from 159 bytes a four-byte
        // piece still goes in, giving 163 before the dots.
        if (out.size() >= maxLength) {
            out += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = utf8Length(text, i); n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still found.
            ++i;
        }
    }
    return out;
}

}  // namespace engine

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/OneLine.h"

#include <cstdint>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence of a printable character starting at `at`, or 0 for a byte that is not
// one (a control byte, C1 controls included, a stray or overlong byte, a surrogate, a cut sequence).
size_t printableSequence(std::string_view text, size_t at) {
    const auto byte = [&text](size_t i) { return i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{0}; };
    const uint8_t lead = byte(at);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;  // the second byte's range
    if (lead == 0xC2) {
        low = 0xA0;  // C2 80 to C2 9F are the C1 controls
        length = 2;
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        const size_t printable = c == '\\' ? 0 : printableSequence(text, at);
        if (printable > 0) {
            escaped.append(text.substr(at, printable));
            at += printable;
            continue;
        }
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\t') {
            escaped += "\\t";
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            const auto byte = static_cast<uint8_t>(c);
            escaped += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
        }
        ++at;
    }
    return escaped;
}

void printErrorLine(std::string_view message) {
    const std::string line = "korvaxe: " + escapedText(message) + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

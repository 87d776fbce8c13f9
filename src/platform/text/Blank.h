#pragma once

namespace platform {

/// Whether the character draws nothing by itself: a space of any width, or a mark that only joins, separates or
/// fills (the zero-width space, the byte-order mark, the Hangul fillers). A name made only of these shows blank.
constexpr bool IsBlank(char32_t c) {
    return c == 0x20 || c == 0xa0 || c == 0xad || c == 0x34f || c == 0x115f || c == 0x1160 || c == 0x1680 ||
           c == 0x180e || (c >= 0x2000 && c <= 0x200f) || c == 0x202f || (c >= 0x205f && c <= 0x2064) || c == 0x2800 ||
           c == 0x3000 || c == 0x3164 || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c == 0xffa0 ||
           (c >= 0xe0000 && c <= 0xe0fff);
}

}  // namespace platform

/*
 * Lowercases UTF-8 text one code point at a time, using fixed ranges and no locale. toLowerText
 * decodes a sequence, maps it through lowerCodePoint and encodes the result; bytes that do not
 * decode are copied unchanged, so invalid input is not lost. Code points outside the Latin, Greek
 * and Cyrillic ranges tested here stay as they are.
 */
#include "../../text_case.h"

#include <cstdint>

namespace orvane::host {
namespace {

char32_t lowerCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    // U+00D7 is the multiplication sign and has no case; U+00C9 becomes U+00E9.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs: even upper/odd lower, except 0x139-0x148 and
        // 0x179-0x17E, which are odd upper/even lower.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddUpper ? (c % 2 == 1) : (c % 2 == 0)) return c + 1;
        return c;
    }
    // U+03A2 is unassigned: the place 32 above it holds final sigma, which is already lowercase.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    // These capitals lie 80 below their lowercase, not 32: U+0401 becomes U+0451.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

// Does not check c: it must be a valid code point, as decodeUtf8 ensures for what it returns.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, or 0.
size_t decodeUtf8(std::string_view text, size_t i, char32_t& out) {
    const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) return out = lead, 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07;
    else
        return 0;
    // Must come before the loop, which would otherwise read past the end of a truncated sequence.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. C0 AF decodes to 0x2F,
    // below 0x80, and is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return length;
}

} // namespace

std::string toLowerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const size_t length = decodeUtf8(text, i, c);
        if (length == 0) {
            // Skips a single byte, so a valid sequence starting right after a bad byte is still
            // decoded.
            out += text[i++];
            continue;
        }
        appendUtf8(out, lowerCodePoint(c));
        i += length;
    }
    return out;
}

} // namespace orvane::host

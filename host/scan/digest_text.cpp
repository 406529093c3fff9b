/*
 * Spells a digest in hexadecimal, two characters a byte: 0xA5 becomes "a5".
 */
#include "digest_text.h"

namespace orvane::host::scan {

std::string digestText(const platform::Sha256& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

} // namespace orvane::host::scan

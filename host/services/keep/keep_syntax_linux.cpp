/*
 * Keep-list syntax for Linux: "/" alone separates and anchors, and names compare byte for byte,
 * case included.
 */
#include "keep_syntax.h"

namespace orvane::host::services::keep_syntax {

bool isSeparator(char c) {
    return c == '/';
}

bool isAnchored(std::string_view rule) {
    return rule.starts_with('/');
}

std::string comparable(std::string_view name) {
    return std::string(name);
}

} // namespace orvane::host::services::keep_syntax

#include "../../platform/win32/text.h"
#include "keep_syntax.h"

#include <windows.h>

namespace orvane::host::services::keep_syntax {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isAnchored(std::string_view rule) {
    const bool drive = rule.size() >= 3 &&
                       ((rule[0] >= 'A' && rule[0] <= 'Z') || (rule[0] >= 'a' && rule[0] <= 'z')) &&
                       rule[1] == ':' && isSeparator(rule[2]);
    return drive || (rule.size() > 2 && isSeparator(rule[0]) && isSeparator(rule[1]));
}

// Names compare as the file system does, without regard to case in any
// script: the invariant locale's lower case, not the C library's, which
// knows only ASCII.
std::string comparable(std::string_view name) {
    std::wstring wide = platform::toUtf16(name);
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, wide.data(), length, wide.data(), length,
                  nullptr, nullptr, 0);
    return platform::toUtf8(wide);
}

} // namespace orvane::host::services::keep_syntax

/*
 * Lowers UTF-8 text by widening it to UTF-16, mapping each unit with towlower, and converting
 * back.
 */
#include "../../text_case.h"
#include "text.h"

#include <cwctype>

namespace orvane::host {

std::string toLowerText(std::string_view text) {
    std::wstring wide = platform::toUtf16(text);
    for (auto& unit : wide)
        unit = static_cast<wchar_t>(std::towlower(unit));
    return platform::toUtf8(wide);
}

} // namespace orvane::host

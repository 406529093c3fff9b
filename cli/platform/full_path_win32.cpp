/*
 * Resolves typed paths with GetFullPathNameW and tests containment on lower-cased UTF-16 text,
 * converting from UTF-8 on entry.
 */
#include "cli/platform/full_path.h"
#include "host/platform/win32/text.h"

#include <windows.h>

#include <cwctype>

namespace orvane::cli {
namespace {

std::wstring lowerCase(std::wstring text) {
    for (wchar_t& unit : text)
        unit = static_cast<wchar_t>(std::towlower(unit));
    return text;
}

} // namespace

std::string fullPath(const std::string& typed) {
    const std::wstring wide = host::platform::toUtf16(typed);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        // A path that cannot be resolved is handed back as typed, so the result is not certain to
        // be a full path.
        if (length == 0) return typed;
        // On success the length leaves out the final null and is below the buffer's size.
        // Otherwise it is the size needed, null included, so the buffer grows and the call is
        // repeated.
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);
    }
    // "C:\" keeps its separator; "C:\Users\" does not.
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/'))
        full.pop_back();
    return host::platform::toUtf8(full);
}

bool isInside(const std::string& path, const std::string& folder) {
    const std::wstring wholePath = lowerCase(host::platform::toUtf16(path));
    std::wstring base = lowerCase(host::platform::toUtf16(folder));
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/'))
        base.pop_back();
    return wholePath.compare(0, base.size(), base) == 0 &&
           (wholePath.size() == base.size() || wholePath[base.size()] == L'\\' ||
            wholePath[base.size()] == L'/');
}

} // namespace orvane::cli

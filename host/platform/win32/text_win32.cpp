/*
 * Converts text between UTF-8 and UTF-16 and looks up known folders through the Windows API. Each
 * conversion calls the API twice: once without a buffer to learn the length, then into a string of
 * exactly that length.
 */
#include "text.h"

#include <windows.h>

#include <shlobj.h>

#include <climits>

namespace orvane::host::platform {

std::string toUtf8(std::wstring_view text) {
    // The API takes an int length and rejects zero, so both cases end here with an empty result.
    if (text.empty() || text.size() > INT_MAX) return {};
    const int units = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, out.data(), bytes, nullptr, nullptr);
    return out;
}

std::wstring toUtf16(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const int bytes = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, nullptr, 0);
    if (units <= 0) return {};
    std::wstring out(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), bytes, out.data(), units);
    return out;
}

std::wstring knownFolder(const void* folderId) {
    PWSTR raw = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(*static_cast<const KNOWNFOLDERID*>(folderId), 0, nullptr, &raw);
    std::wstring out;
    if (SUCCEEDED(result) && raw) out = raw;
    // The shell asks for this on failure too, and null is harmless here.
    CoTaskMemFree(raw);
    return out;
}

} // namespace orvane::host::platform

/*
 * Opens registry keys and reads text and number values from them. uninstallPlaces says where to
 * look, a RegistryKey keeps one key open for as long as it lives, and the read functions only
 * borrow its handle. Failure shows as a key that tests false, an empty text or 0.
 */
#include "registry_win32.h"

namespace orvane::host::services {
namespace {

constexpr DWORD kTextBufferBytes = 4096;
constexpr size_t kLongestText = 2047;
constexpr DWORD kExpandedUnits = 2048;

std::wstring expanded(const std::wstring& text) {
    wchar_t buffer[kExpandedUnits];
    const DWORD units = ExpandEnvironmentStringsW(text.c_str(), buffer, kExpandedUnits);
    // 0 means the call failed, and a count above the buffer size means the expanded text did not
    // fit.
    if (units == 0 || units > kExpandedUnits) return {};
    return std::wstring(buffer); // units counts the terminator
}

} // namespace

std::array<UninstallPlace, 3> uninstallPlaces() {
    return {UninstallPlace{HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
            UninstallPlace{HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
            UninstallPlace{HKEY_CURRENT_USER, 0}};
}

RegistryKey::RegistryKey(HKEY parent, const std::wstring& path, REGSAM view) {
    // A failed open leaves a null handle, which operator bool reports and the destructor does not
    // close.
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ | view, &m_key) != ERROR_SUCCESS)
        m_key = nullptr;
}

RegistryKey::~RegistryKey() {
    if (m_key) RegCloseKey(m_key);
}

std::wstring readRegistryText(HKEY key, const wchar_t* name) {
    wchar_t buffer[kTextBufferBytes / sizeof(wchar_t)];
    DWORD type = 0;
    DWORD bytes = kTextBufferBytes;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    // Stored text may or may not include its terminator, so the length comes from the byte count
    // and trailing zeros are stripped: "ab" stored in 6 bytes gives 3 units, then 2.
    std::wstring text(buffer, bytes / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    if (text.size() > kLongestText) return {};
    return type == REG_EXPAND_SZ ? expanded(text) : text;
}

DWORD readRegistryDword(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return 0;
    return value;
}

} // namespace orvane::host::services

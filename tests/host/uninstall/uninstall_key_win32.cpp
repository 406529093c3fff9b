/*
 * Creates a registry entry under the current user's Uninstall key, fills it through chained
 * setters and deletes it on destruction. The setters write through the one handle the constructor
 * opens.
 */
#include "uninstall_key_win32.h"

#include "host/platform/win32/text.h"

#include <chrono>

namespace orvane::test {
namespace {

const std::wstring kUninstall = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

} // namespace

UninstallKey::UninstallKey(const std::wstring& name) : m_name(name) {
    RegCreateKeyExW(HKEY_CURRENT_USER, (kUninstall + name).c_str(), 0, nullptr, 0,
                    KEY_READ | KEY_WRITE, nullptr, &m_key, nullptr);
}

UninstallKey::~UninstallKey() {
    if (m_key) RegCloseKey(m_key);
    // RegDeleteKeyW takes the values along but fails on a key with subkeys, so an entry should
    // hold values only.
    RegDeleteKeyW(HKEY_CURRENT_USER, (kUninstall + m_name).c_str());
}

UninstallKey& UninstallKey::text(const wchar_t* value, const std::wstring& data, DWORD type) {
    // The size is in bytes and includes the terminating null: "ab" gives (2 + 1) * 2 = 6.
    RegSetValueExW(m_key, value, 0, type, reinterpret_cast<const BYTE*>(data.c_str()),
                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    return *this;
}

UninstallKey& UninstallKey::number(const wchar_t* value, DWORD data) {
    RegSetValueExW(m_key, value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    return *this;
}

std::string UninstallKey::id() const {
    return orvane::host::platform::toUtf8(m_name);
}

std::wstring uniqueKeyPrefix() {
    // Keeps the clock count's last eight digits: 123456789012 gives "OrvaneTest56789012-".
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return L"OrvaneTest" + std::to_wstring(stamp % 100'000'000) + L"-";
}

} // namespace orvane::test

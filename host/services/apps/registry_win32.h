#pragma once

// Reading the uninstall entries of the registry, as listApps and the
// still-installed check need it.
// Owned by the listing; the uninstaller (uninstall/) reads it from here.

#include <windows.h>

#include <array>
#include <string>

namespace orvane::host::services {

inline constexpr const wchar_t* kUninstallKeyPath =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// One place that holds uninstall entries: a root and its registry view.
struct UninstallPlace {
    HKEY root;
    REGSAM view;
};

// In precedence order: the machine's 64-bit view, its 32-bit view, the user's.
std::array<UninstallPlace, 3> uninstallPlaces();

// Owns one open registry key.
class RegistryKey {
  public:
    // Opens path under parent with KEY_READ plus the view flag; check with
    // operator bool.
    RegistryKey(HKEY parent, const std::wstring& path, REGSAM view);
    ~RegistryKey();
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    explicit operator bool() const { return m_key != nullptr; }
    HKEY get() const { return m_key; }

  private:
    HKEY m_key = nullptr;
};

// A REG_SZ or REG_EXPAND_SZ value (the latter with its environment variables
// expanded) of at most 2047 UTF-16 units; "" for a missing value, another
// type or a longer text.
std::wstring readRegistryText(HKEY key, const wchar_t* name);

// A REG_DWORD value; 0 for a missing value or another type.
DWORD readRegistryDword(HKEY key, const wchar_t* name);

} // namespace orvane::host::services

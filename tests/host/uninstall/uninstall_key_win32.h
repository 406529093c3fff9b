#pragma once

// An uninstall entry of the test's own under HKEY_CURRENT_USER, removed when
// the test ends.

#include <windows.h>

#include <string>

namespace orvane::test {

class UninstallKey {
  public:
    explicit UninstallKey(const std::wstring& name);
    ~UninstallKey();
    UninstallKey(const UninstallKey&) = delete;
    UninstallKey& operator=(const UninstallKey&) = delete;

    UninstallKey& text(const wchar_t* value, const std::wstring& data, DWORD type = REG_SZ);
    UninstallKey& number(const wchar_t* value, DWORD data);

    const std::wstring& name() const { return m_name; }
    // The key's name as the channel carries it.
    std::string id() const;

  private:
    std::wstring m_name;
    HKEY m_key = nullptr;
};

// Names of this run's own, so tests never touch entries they did not make.
std::wstring uniqueKeyPrefix();

} // namespace orvane::test

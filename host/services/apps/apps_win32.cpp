/*
 * Lists Windows programs from the uninstall keys of the registry. The places are read in the order
 * uninstallPlaces gives, which decides which of two entries with the same name is kept. Within a
 * place the subkeys are enumerated by index, and those that describe a visible program become
 * records.
 */
#include "../../platform/win32/text.h"
#include "apps_source.h"
#include "icon_win32.h"
#include "registry_win32.h"

namespace orvane::host::services {
namespace {

// Registry key names have at most 255 characters; one more unit holds the terminating null.
constexpr DWORD kLongestKeyName = 256;

std::string readText(HKEY key, const wchar_t* name) {
    return platform::toUtf8(readRegistryText(key, name));
}

void readEntry(HKEY key, const std::wstring& keyName, AppCollector& collector) {
    InstalledApp app;
    app.name = readText(key, L"DisplayName");
    app.uninstall = readText(key, L"UninstallString");
    // This filter must run before claimName: a skipped entry would otherwise take the name from a
    // later one that belongs in the list.
    if (app.name.empty() || app.uninstall.empty() ||
        readRegistryDword(key, L"SystemComponent") == 1)
        return;
    if (!collector.claimName(app.name)) return;
    app.bundleId = platform::toUtf8(keyName);
    app.path = withoutOuterQuotes(readText(key, L"InstallLocation"));
    app.publisher = readText(key, L"Publisher");
    app.version = readText(key, L"DisplayVersion");
    app.quietUninstall = readText(key, L"QuietUninstallString");
    // The registry counts in KiB, so 2048 becomes 2,097,152 bytes. The 64-bit type keeps the
    // product from overflowing for programs of 4 GiB and more.
    const std::int64_t estimatedKiB = readRegistryDword(key, L"EstimatedSize");
    app.size = appSize(estimatedKiB * 1024, app.path, collector.context().cancelFlag());
    app.icon = iconAsBase64Png(readRegistryText(key, L"DisplayIcon"));
    collector.add(std::move(app));
}

void readPlace(const UninstallPlace& place, AppCollector& collector) {
    const RegistryKey uninstall(place.root, kUninstallKeyPath, place.view);
    if (!uninstall) return;
    for (DWORD index = 0;; ++index) {
        wchar_t name[kLongestKeyName];
        // Passed in as the buffer's capacity and returned as the name's length without the null,
        // so it has to be reset for every subkey.
        DWORD units = kLongestKeyName;
        if (RegEnumKeyExW(uninstall.get(), index, name, &units, nullptr, nullptr, nullptr,
                          nullptr) != ERROR_SUCCESS)
            break;
        const std::wstring keyName(name, units);
        const RegistryKey entry(uninstall.get(), keyName, place.view);
        if (entry) readEntry(entry.get(), keyName, collector);
    }
}

} // namespace

void collectInstalledApps(AppCollector& collector) {
    for (const UninstallPlace& place : uninstallPlaces())
        readPlace(place, collector);
}

} // namespace orvane::host::services

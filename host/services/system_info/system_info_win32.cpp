/*
 * Reads the Windows facts through Win32 calls and turns the wide strings into UTF-8. Buffers and
 * structures start zeroed, so a call that fails without writing leaves an empty or zero fact.
 * Disks come from the bitmap of drive letters: readDisks walks it in order, and readDrive drops
 * the drives that are of another kind or cannot be measured.
 */
#include "../../platform/win32/text.h"
#include "names.h"
#include "system_info_platform.h"

#include <windows.h>

#include <cwctype>
#include <optional>

namespace orvane::host::services::system_info {
namespace {

constexpr DWORD kNameUnits = 256;
// A size in bytes, as the registry call expects, unlike the sizes counted in wchar_t around it:
// 1024 bytes hold 512 units.
constexpr DWORD kCpuNameBytes = 1024;
constexpr DWORD kLabelUnits = 261;
constexpr UINT kWindowsFolderUnits = 260;
constexpr ULONG kVersionInfoSize = 276; // sizeof(RTL_OSVERSIONINFOW)

using RtlGetVersionFunction = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);

// Unlike GetVersionExW, RtlGetVersion is not subject to the compatibility
// shims that report an older Windows to unmanifested programs.
RTL_OSVERSIONINFOW windowsVersion() {
    RTL_OSVERSIONINFOW version{};
    // RtlGetVersion reads the size to learn which structure it was given, so it must be set before
    // the call.
    version.dwOSVersionInfoSize = kVersionInfoSize;
    // ntdll.dll is loaded in every Windows process, so its handle is only looked up and needs no
    // release. If the function is not found, the version stays 0.0.0.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto rtlGetVersion =
        ntdll ? reinterpret_cast<RtlGetVersionFunction>(
                    reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
              : nullptr;
    if (rtlGetVersion) rtlGetVersion(&version);
    return version;
}

std::string computerName() {
    wchar_t name[kNameUnits] = {};
    DWORD units = kNameUnits;
    // The result is not checked, since the zeroed buffer already reads as an empty name if nothing
    // is written.
    GetComputerNameW(name, &units);
    return platform::toUtf8(name);
}

std::string accountName() {
    wchar_t name[kNameUnits] = {};
    DWORD units = kNameUnits;
    GetUserNameW(name, &units);
    return platform::toUtf8(name);
}

std::string processorName() {
    wchar_t name[kCpuNameBytes / sizeof(wchar_t)] = {};
    DWORD bytes = kCpuNameBytes;
    // RRF_RT_REG_SZ refuses values of another type, and RegGetValueW ensures the terminating null
    // that the conversion below needs to find the end.
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0",
                     L"ProcessorNameString", RRF_RT_REG_SZ, nullptr, name, &bytes) != ERROR_SUCCESS)
        return {};
    return platform::toUtf8(name);
}

std::optional<DiskFacts> readDrive(wchar_t letter, wchar_t windowsDrive) {
    // The volume calls want the root with its trailing backslash, as in "C:\".
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    const UINT type = GetDriveTypeW(root);
    // Network, optical and RAM drives are left out here, before a slower query is made on them.
    if (type != DRIVE_REMOVABLE && type != DRIVE_FIXED) return std::nullopt;
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    ULARGE_INTEGER totalFree{};
    // Fails for a removable drive with no medium in it, which then is not listed. "available"
    // respects the user's quota and is the figure reported, while totalFree is only filled in.
    if (!GetDiskFreeSpaceExW(root, &available, &total, &totalFree)) return std::nullopt;
    wchar_t label[kLabelUnits] = {};
    // A label is optional, so failure here empties it and keeps the drive, which gets the generic
    // name.
    if (!GetVolumeInformationW(root, label, kLabelUnits, nullptr, nullptr, nullptr, nullptr, 0))
        label[0] = L'\0';

    DiskFacts disk;
    disk.isRemovable = type == DRIVE_REMOVABLE;
    // The name takes only the first two units of the root, "C:", while the path keeps "C:\".
    disk.name = diskDisplayName(platform::toUtf8(label), disk.isRemovable,
                                platform::toUtf8(std::wstring_view(root, 2)));
    disk.path = platform::toUtf8(root);
    disk.total = static_cast<std::int64_t>(total.QuadPart);
    disk.free = static_cast<std::int64_t>(available.QuadPart);
    // If the Windows folder could not be read, windowsDrive is zero and matches no letter, so no
    // disk is marked as the system's.
    disk.isSystem = std::towupper(windowsDrive) == std::towupper(letter);
    return disk;
}

std::vector<DiskFacts> readDisks() {
    wchar_t windowsFolder[kWindowsFolderUnits] = {};
    GetWindowsDirectoryW(windowsFolder, kWindowsFolderUnits);
    const DWORD drives = GetLogicalDrives();
    std::vector<DiskFacts> disks;
    for (int index = 0; index < 26; ++index) {
        // Bit 0 stands for A, so bit 2 is C. Counting upwards gives the letter order in which the
        // disks are shown.
        if (!(drives & (1u << index))) continue;
        if (auto disk = readDrive(static_cast<wchar_t>(L'A' + index), windowsFolder[0]))
            disks.push_back(std::move(*disk));
    }
    return disks;
}

} // namespace

SystemFacts readSystemFacts() {
    const RTL_OSVERSIONINFOW version = windowsVersion();
    SYSTEM_INFO system{};
    // Unlike GetSystemInfo, this describes the machine and not the emulated one that a 32-bit
    // process sees under WOW64.
    GetNativeSystemInfo(&system);

    SystemFacts facts;
    facts.os = windowsProductName(version.dwBuildNumber);
    facts.osVersion =
        dottedVersion(version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber);
    facts.host = computerName();
    facts.user = accountName();
    facts.cpu = processorName();
    facts.arm64 = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_ARM64;
    facts.cores = static_cast<std::int32_t>(system.dwNumberOfProcessors);
    // The tick count is in milliseconds, and the division drops the fraction: 90,500 gives 90.
    facts.uptime = static_cast<std::int64_t>(GetTickCount64() / 1000);
    facts.disks = readDisks();
    return facts;
}

} // namespace orvane::host::services::system_info

/*
 * Reads the Windows memory figures and empties working sets, taking a fresh process snapshot for
 * each listing and each trim. A process is opened with just the rights the task needs, and one
 * that refuses is passed over while the walk goes on. trimProcesses enables privileges on the
 * host's own token, where they stay enabled; flushFileCache enables none itself and so relies on
 * trimProcesses having run before it.
 */
#include "../../platform/win32/text.h"
#include "../../platform/win32/unique_handle.h"
#include "memory_platform.h"

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <functional>

namespace orvane::host::services::memory {
namespace {

using platform::UniqueHandle;

// Enough for K32GetProcessMemoryInfo, and granted for many processes that refuse the full query
// right.
constexpr DWORD kQueryLimited = PROCESS_QUERY_LIMITED_INFORMATION;           // 0x1000
constexpr DWORD kTrimAccess = PROCESS_SET_QUOTA | PROCESS_QUERY_INFORMATION; // 0x500
// SeDebugPrivilege lets OpenProcess reach processes of other users; SetSystemFileCacheSize needs
// SeIncreaseQuotaPrivilege.
constexpr const wchar_t* kTrimPrivileges[] = {L"SeDebugPrivilege", L"SeIncreaseQuotaPrivilege",
                                              L"SeProfileSingleProcessPrivilege"};

// Calls visit with every process of a snapshot; nothing when there is none.
void forEachProcess(const std::function<void(const PROCESSENTRY32W&)>& visit) {
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof(PROCESSENTRY32W); // 568
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry))
        visit(entry);
}

// Failures are ignored: without elevation the host simply holds fewer
// privileges and trims fewer processes.
void enablePrivilege(const wchar_t* name) {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) return;
    const UniqueHandle token(raw);
    TOKEN_PRIVILEGES privileges{};
    if (!LookupPrivilegeValueW(nullptr, name, &privileges.Privileges[0].Luid)) return;
    // TOKEN_PRIVILEGES has room for a single entry, so each privilege takes a call of its own.
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof privileges, nullptr, nullptr);
}

} // namespace

MemoryStatus readMemoryStatus() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(MEMORYSTATUSEX); // 64
    GlobalMemoryStatusEx(&status);
    PERFORMANCE_INFORMATION performance{};
    performance.cb = sizeof(PERFORMANCE_INFORMATION); // 104
    const bool havePerformance = K32GetPerformanceInfo(&performance, sizeof performance);

    MemoryStatus figures;
    figures.total = static_cast<std::int64_t>(status.ullTotalPhys);
    figures.available = static_cast<std::int64_t>(status.ullAvailPhys);
    figures.load = static_cast<std::int32_t>(status.dwMemoryLoad);
    // SystemCache counts pages: 1,000 pages of 4,096 bytes make 4,096,000. Without the figure
    // cached stays 0, as wired and compressed do here in any case.
    if (havePerformance)
        figures.cached = static_cast<std::int64_t>(performance.SystemCache * performance.PageSize);
    return figures;
}

std::vector<ProcessMemory> readProcesses() {
    std::vector<ProcessMemory> processes;
    forEachProcess([&processes](const PROCESSENTRY32W& entry) {
        // The process may have ended since the snapshot; a return from here skips this one alone.
        const UniqueHandle process(OpenProcess(kQueryLimited, FALSE, entry.th32ProcessID));
        if (!process) return;
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof(PROCESS_MEMORY_COUNTERS); // 72
        if (!K32GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) return;
        processes.push_back({static_cast<std::int32_t>(entry.th32ProcessID),
                             platform::toUtf8(entry.szExeFile),
                             static_cast<std::int64_t>(counters.WorkingSetSize)});
    });
    return processes;
}

std::int32_t trimProcesses() {
    for (const wchar_t* privilege : kTrimPrivileges)
        enablePrivilege(privilege);
    std::int32_t trimmed = 0;
    forEachProcess([&trimmed](const PROCESSENTRY32W& entry) {
        const UniqueHandle process(OpenProcess(kTrimAccess, FALSE, entry.th32ProcessID));
        // The host is in the snapshot too, so its own working set is emptied and counted like the
        // others.
        if (process && K32EmptyWorkingSet(process.get())) ++trimmed;
    });
    return trimmed;
}

void flushFileCache() {
    // Both limits at -1 ask Windows to empty the cache rather than to resize it.
    SetSystemFileCacheSize(static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1), 0);
}

} // namespace orvane::host::services::memory

#include "memory_linux.h"

#include "../../platform/linux/small_file.h"
#include "../../platform/linux/unique_fd.h"
#include "meminfo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>

namespace orvane::host::services::memory {
namespace {

constexpr size_t kRangesPerCall = 1024; // UIO_MAXIOV

std::string procPath(std::int32_t pid, const char* leaf) {
    return "/proc/" + std::to_string(pid) + "/" + leaf;
}

std::int64_t pageSize() {
    return static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

std::optional<std::int64_t> residentBytes(std::int32_t pid) {
    const auto statm = platform::readSmallFile(procPath(pid, "statm"));
    return statm ? residentFromStatm(*statm, pageSize()) : std::nullopt;
}

std::int64_t zramBytes() {
    std::int64_t total = 0;
    DIR* block = ::opendir("/sys/block");
    if (!block) return 0;
    while (const dirent* entry = ::readdir(block)) {
        if (std::string_view(entry->d_name).starts_with("zram")) {
            const auto mmStat =
                platform::readSmallFile("/sys/block/" + std::string(entry->d_name) + "/mm_stat");
            if (mmStat) total += zramUsedBytes(*mmStat);
        }
    }
    ::closedir(block);
    return total;
}

// The mapped ranges of /proc/PID/maps; empty when the caller may not see
// them. [vsyscall] is not a mapping of the process and would fail the call.
std::vector<iovec> mappedRanges(std::int32_t pid) {
    std::vector<iovec> ranges;
    const auto maps = platform::readSmallFile(procPath(pid, "maps"));
    if (!maps) return ranges;
    std::string_view text = *maps;
    while (!text.empty()) {
        const auto lineEnd = std::min(text.find('\n'), text.size());
        const std::string line(text.substr(0, lineEnd));
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        if (line.ends_with("[vsyscall]") ||
            std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &start, &end) != 2 || end <= start)
            continue;
        ranges.push_back({reinterpret_cast<void*>(start), end - start});
    }
    return ranges;
}

// How many ranges from `first` the kernel got through, given the bytes it
// reports: it stops at the first range it refuses (locked or special
// mappings), which is then skipped.
size_t rangesConsumed(const std::vector<iovec>& ranges, size_t first, size_t count,
                      size_t advised) {
    size_t done = 0;
    while (done < count && advised >= ranges[first + done].iov_len)
        advised -= ranges[first + done++].iov_len;
    return done < count ? done + 1 : done;
}

bool adviseAll(int pidFd, const std::vector<iovec>& ranges) {
    bool advised = false;
    for (size_t next = 0; next < ranges.size();) {
        const size_t count = std::min(kRangesPerCall, ranges.size() - next);
        const ssize_t result = ::process_madvise(pidFd, &ranges[next], count, MADV_PAGEOUT, 0);
        if (result < 0 && (errno == EPERM || errno == ESRCH || errno == ENOSYS)) break;
        if (result > 0) advised = true;
        next += result < 0 ? 1 : rangesConsumed(ranges, next, count, static_cast<size_t>(result));
    }
    return advised;
}

} // namespace

std::vector<std::int32_t> processIds() {
    std::vector<std::int32_t> pids;
    DIR* proc = ::opendir("/proc");
    if (!proc) return pids;
    while (const dirent* entry = ::readdir(proc)) {
        const std::string_view name = entry->d_name;
        std::int32_t pid = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error == std::errc() && end == name.data() + name.size() && pid > 0)
            pids.push_back(pid);
    }
    ::closedir(proc);
    return pids;
}

std::optional<ProcessMemory> readProcess(std::int32_t pid) {
    const auto resident = residentBytes(pid);
    if (!resident) return std::nullopt;
    const auto cmdline = platform::readSmallFile(procPath(pid, "cmdline"));
    const auto comm = platform::readSmallFile(procPath(pid, "comm"));
    if (!cmdline && !comm) return std::nullopt;
    return ProcessMemory{pid, processName(cmdline.value_or(""), comm.value_or("")), *resident};
}

bool pageOutProcess(std::int32_t pid) {
    // The descriptor pins the process: if the id is reused meanwhile, the
    // advice fails instead of reaching a stranger.
    // Through syscall(): glibc 2.36's <sys/pidfd.h> lacks C linkage for C++.
    const platform::UniqueFd pidFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (!pidFd) return false;
    const auto before = residentBytes(pid);
    const auto ranges = mappedRanges(pid);
    if (!before || ranges.empty() || !adviseAll(pidFd.get(), ranges)) return false;
    const auto after = residentBytes(pid);
    return after && *after < *before;
}

MemoryStatus readMemoryStatus() {
    const auto meminfo = platform::readSmallFile("/proc/meminfo");
    return meminfo ? statusFromMeminfo(*meminfo, zramBytes()) : MemoryStatus{};
}

std::vector<ProcessMemory> readProcesses() {
    std::vector<ProcessMemory> processes;
    for (const std::int32_t pid : processIds()) {
        if (auto process = readProcess(pid)) processes.push_back(std::move(*process));
    }
    return processes;
}

std::int32_t trimProcesses() {
    std::int32_t trimmed = 0;
    for (const std::int32_t pid : processIds()) {
        if (pageOutProcess(pid)) ++trimmed;
    }
    return trimmed;
}

void flushFileCache() {
    // Only root may write drop_caches; sync first so that dirty pages become
    // clean ones the drop can release.
    if (::geteuid() != 0) return;
    ::sync();
    const platform::UniqueFd control(::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC));
    if (control) (void)!::write(control.get(), "1", 1);
}

} // namespace orvane::host::services::memory

/*
 * Checks the Linux memory figures at two levels. The parsing functions get hand-written kernel
 * text, including empty and overflowing input, while the live functions are compared with /proc or
 * pointed at child processes started here. The two tests that drop to nobody need root and skip
 * without it. They run their checks in a child and bring back text, where an empty string means
 * that nothing went wrong.
 */
#include "host/services/memory/meminfo.h"
#include "host/services/memory/memory.h"
#include "host/services/memory/memory_linux.h"
#include "linux/child_process.h"
#include "support/temp_tree.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

using namespace orvane::host;
using namespace orvane::host::services::memory;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

// Matches the whole key with its colon, so "Cached" does not pick up "SwapCached:". The figure is
// scaled from KiB to bytes, and -1 means the field was not found.
std::int64_t meminfoField(const std::string& name) {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::int64_t kib = 0;
    std::string unit;
    while (meminfo >> key >> kib) {
        if (key == name + ":") return kib * 1024;
        // Some meminfo lines have no unit. Dropping the rest of the line copes with both forms,
        // where reading a unit as a word would swallow the next key.
        std::getline(meminfo, unit);
    }
    return -1;
}

// A child that maps a file of its own and reads every page, then waits to be
// killed. Returns its pid once the pages are resident.
pid_t startChildWithMappedFile(const std::string& path, size_t bytes) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        // The reads through a volatile pointer cannot be optimized away, and they are what makes
        // the pages resident. Pages of a file that are only read stay clean, so the kernel can
        // drop them without swap.
        auto* pages =
            static_cast<volatile char*>(::mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fd, 0));
        char sum = 0;
        for (size_t offset = 0; offset < bytes; offset += 4096)
            sum = static_cast<char>(sum + pages[offset]);
        (void)!::write(ready[1], &sum, 1);
        // The child must not return into the test runner, so it sleeps here, keeping its mapping,
        // until SIGKILL arrives.
        for (;;)
            ::pause();
    }
    // The parent closes its own write end before reading. If the child dies early, the read then
    // meets end-of-file instead of blocking for good.
    char byte = 0;
    ::close(ready[1]);
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    return child;
}

// Needs a real child pid: kill with -1 would signal every process it may reach. The wait reaps the
// child so no zombie is left.
void stopChild(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TEST(MemoryMeminfoTest, FiguresFromMeminfoText) {
    const char* meminfo = "MemTotal:       16000000 kB\n"
                          "MemFree:         1000000 kB\n"
                          "MemAvailable:    4000000 kB\n"
                          "Buffers:          100000 kB\n"
                          "Cached:          2000000 kB\n"
                          "Unevictable:       18664 kB\n"
                          "Zswap:              5000 kB\n"
                          "SReclaimable:     300000 kB\n";
    // Cached is Buffers + Cached + SReclaimable, 100000 + 2000000 + 300000 = 2400000 KiB.
    // Compressed is Zswap plus the zram bytes passed in. Load is the share not available: (16 - 4)
    // / 16 = 75 percent.
    const MemoryStatus status = statusFromMeminfo(meminfo, 7 * kMiB);
    EXPECT_EQ(status.total, 16'000'000LL * 1024);
    EXPECT_EQ(status.available, 4'000'000LL * 1024);
    EXPECT_EQ(status.cached, 2'400'000LL * 1024);
    EXPECT_EQ(status.wired, 18'664LL * 1024);
    EXPECT_EQ(status.compressed, 5'000LL * 1024 + 7 * kMiB);
    EXPECT_EQ(status.load, 75);

    const MemoryStatus bare = statusFromMeminfo("MemTotal: 1000 kB\nMemAvailable: 1000 kB\n", 0);
    EXPECT_EQ(bare.wired, 0);
    EXPECT_EQ(bare.compressed, 0);
    EXPECT_EQ(bare.load, 0);
    // With no total there is nothing to divide by, and the load is 0.
    EXPECT_EQ(statusFromMeminfo("", 0).load, 0);

    // Counts whose bytes overflow 64 bits are read as missing.
    const MemoryStatus huge = statusFromMeminfo(
        "MemTotal: 2000 kB\nMemAvailable: 1000 kB\nCached: 4444444444444444449 kB\n", 0);
    EXPECT_EQ(huge.total, 2000 * 1024);
    EXPECT_EQ(huge.cached, 0);
    EXPECT_EQ(huge.load, 50);

    // Totals near the top of the range still give a load, and a zram figure
    // that would carry the compressed sum past 64 bits stops at its top.
    const MemoryStatus vast = statusFromMeminfo(
        "MemTotal: 9000000000000000 kB\nMemAvailable: 2250000000000000 kB\nZswap: 4 kB\n",
        std::numeric_limits<std::int64_t>::max());
    // 9000000000000000 KiB still fits in 64 bits as bytes, but the used bytes times 100 would not,
    // so the percentage cannot be computed by that plain product.
    EXPECT_EQ(vast.load, 75);
    EXPECT_EQ(vast.compressed, std::numeric_limits<std::int64_t>::max());
    // More available than total would give a negative load; it is held at 0.
    EXPECT_EQ(statusFromMeminfo("MemTotal: 1000 kB\nMemAvailable: 3000 kB\n", 0).load, 0);
}

TEST(MemoryMeminfoTest, ZramStatmAndProcessNames) {
    // The answer is the third column, which differs here from the original size in the first and
    // the compressed size in the second.
    EXPECT_EQ(zramUsedBytes("  4096000  1024000  1200000        0  1200000        0        0\n"),
              1'200'000);
    EXPECT_EQ(zramUsedBytes("       0        0        0        0"), 0);
    EXPECT_EQ(zramUsedBytes(""), 0);
    // The second statm field counts resident pages, so 439 pages of 4096 bytes are expected. A
    // product past 64 bits, as two lines below, gives no value.
    EXPECT_EQ(residentFromStatm("1234 439 300 10 0 200 0\n", 4096), 439 * 4096);
    EXPECT_FALSE(residentFromStatm("", 4096));
    EXPECT_FALSE(residentFromStatm("1 4444444444444444 0\n", 4096));

    using namespace std::string_literals;
    // The s suffix keeps the embedded NULs that separate arguments. The name is the last path part
    // of the first argument; when that is empty, the second text is used without its newline,
    // slashes included.
    EXPECT_EQ(processName("/usr/lib/firefox/firefox\0-contentproc\0"s, "Web Content\n"), "firefox");
    EXPECT_EQ(processName("bash\0"s, "bash\n"), "bash");
    EXPECT_EQ(processName("", "kworker/0:1-events\n"), "kworker/0:1-events");
    EXPECT_EQ(processName("/opt/dir/\0"s, "fallback\n"), "fallback");
}

TEST(MemoryLinuxTest, FiguresAgreeWithMeminfoAtTheSameMoment) {
    // Memory use moves while the test runs, so the figure is bracketed by two readings with 64 MiB
    // of slack. Readings of 5000 and 5010 MiB would accept 4936 to 5074.
    const std::int64_t usedBefore = meminfoField("MemTotal") - meminfoField("MemAvailable");
    const ValueMap info = services::readMemoryInfo();
    const std::int64_t usedAfter = meminfoField("MemTotal") - meminfoField("MemAvailable");
    EXPECT_EQ(info.at("total"), Value(meminfoField("MemTotal")));
    const std::int64_t used = info.at("used").as<std::int64_t>();
    EXPECT_GE(used, std::min(usedBefore, usedAfter) - 64 * kMiB);
    EXPECT_LE(used, std::max(usedBefore, usedAfter) + 64 * kMiB);
    EXPECT_EQ(info.at("wired"), Value(meminfoField("Unevictable")));
}

TEST(MemoryLinuxTest, ProcessThatHasGoneIsLeftOut) {
    // The child is reaped before the lookup, because a zombie would still have its /proc entry. It
    // leaves through _exit so that the parent's exit handlers do not run twice.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(readProcess(child));
    EXPECT_FALSE(pageOutProcess(child));

    const auto self = readProcess(static_cast<std::int32_t>(::getpid()));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->name, "orvane_host_tests");
    EXPECT_GT(self->resident, 0);
}

TEST(MemoryLinuxTest, PagesOutAProcessOnlyWithTheRightToIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "paging out another process needs root";
    orvane::test::TempTree tree;
    constexpr size_t kBytes = 16 * 1024 * 1024;
    const std::string path = tree.file("mapped.bin", kBytes).string();
    ::sync(); // dirty pages cannot be paged out until written back
    const pid_t child = startChildWithMappedFile(path, kBytes);
    ASSERT_GT(child, 0);

    // The refusal is tried first and in a child, so this process keeps the root rights that the
    // real page-out below needs.
    const auto refused = orvane::test::runInChild([child] {
        if (!orvane::test::becomeNobody()) return "could not become nobody";
        return pageOutProcess(child) ? "nobody paged out a root process" : "";
    });
    EXPECT_EQ(refused, "");

    const auto before = readProcess(child);
    EXPECT_TRUE(pageOutProcess(child));
    const auto after = readProcess(child);
    // Stopped before the assertions, since a failing ASSERT returns at once and would leave the
    // child asleep.
    stopChild(child);
    ASSERT_TRUE(before && after);
    // Only half of the 16 MiB has to go, which leaves room for pages the kernel keeps.
    EXPECT_LT(after->resident, before->resident - static_cast<std::int64_t>(kBytes) / 2);
}

TEST(MemoryLinuxTest, OptimizeWithoutPrivilegeStillAnswersItsSixKeys) {
    if (::geteuid() != 0) GTEST_SKIP() << "dropping to nobody needs root";
    const auto report = orvane::test::runInChild([] {
        if (!orvane::test::becomeNobody()) return std::string("could not become nobody");
        ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
        const ValueMap result = services::optimizeMemory(context, Args());
        // A failed EXPECT in a child would not reach the parent's test result, so faults are
        // gathered as text and compared outside.
        std::ostringstream faults;
        if (result.size() != 6) faults << "keys: " << result.size() << "; ";
        if (result.at("ok") != Value(true) || result.at("error") != Value("")) faults << "ok; ";
        const auto before = result.at("before").as<std::int64_t>();
        const auto after = result.at("after").as<std::int64_t>();
        if (result.at("freed") != Value(std::max<std::int64_t>(before - after, 0)))
            faults << "freed; ";
        if (!result.at("trimmed").is<std::int32_t>()) faults << "trimmed kind; ";
        return faults.str();
    });
    EXPECT_EQ(report, "");
}

} // namespace

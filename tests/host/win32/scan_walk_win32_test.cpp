// What the scans' walk reads from Windows attributes: hidden and system
// entries, files whose data is elsewhere, files locked against reading.

#include "host/services/disk/disk.h"
#include "host/services/duplicates/duplicates.h"
#include "host/services/large_files/large_files.h"
#include "scan_harness.h"
#include "support/temp_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::test;

namespace {

// Leaves the cache out, so that no earlier run's answer can take the place of reading the files.
// The 5000-byte files used below are well over minSize.
ValueMap scanDupes(const std::string& root) {
    ScanHarness harness;
    return harness.run(services::scanDuplicates,
                       ValueMap{{"root", root}, {"minSize", 1000}, {"useCache", false}});
}

// Reads the attributes back, because a call that succeeds may still not have kept the one asked
// for; false lets the test skip.
bool addAttribute(const std::filesystem::path& entry, DWORD attribute) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    return SetFileAttributesW(entry.c_str(), attributes | attribute) &&
           (GetFileAttributesW(entry.c_str()) & attribute);
}

TEST(ScanWalkWin32Test, SystemEntriesAreLeftOutByTheFilteredWalkOnly) {
    TempTree tree;
    tree.file("shown.bin", 10);
    if (!addAttribute(tree.file("system.bin", 20), FILE_ATTRIBUTE_SYSTEM) ||
        !addAttribute(tree.folder("system-folder"), FILE_ATTRIBUTE_SYSTEM))
        GTEST_SKIP() << "the system attribute cannot be set here";
    // Has no system attribute itself, so the filtered walk can miss it only by not entering its
    // folder. That leaves shown.bin as the one file scanned.
    tree.file("system-folder/inner.bin", 30);
    ScanHarness harness;
    const ValueMap large =
        harness.run(services::scanLargeFiles, ValueMap{{"root", tree.text()}, {"minSize", 0}});
    EXPECT_EQ(numberOf(Value(large), "scanned"), 1);
    const ValueMap disk =
        harness.run(services::analyzeDisk, ValueMap{{"path", tree.text()}, {"depth", 2}});
    // 10 + 20 + 30: the disk analysis counts system entries and what lies beneath them.
    EXPECT_EQ(numberOf(Value(disk), "size"), 60);
}

TEST(ScanWalkWin32Test, AFileWhoseDataIsElsewhereIsCountedButNeverRead) {
    TempTree tree;
    tree.file("local.bin", 5000);
    if (!addAttribute(tree.file("offline.bin", 5000), FILE_ATTRIBUTE_OFFLINE))
        GTEST_SKIP() << "the offline attribute cannot be set here";
    const ValueMap result = scanDupes(tree.text());
    EXPECT_EQ(numberOf(Value(result), "scanned"), 2);
    // The two files are equal in size and would form a group if both were read, as a.bin and b.bin
    // do in the next test. No group means that offline.bin was not compared.
    EXPECT_TRUE(listOf(result, "groups").empty());
}

TEST(ScanWalkWin32Test, AFileLockedAgainstReadingDropsOutOfItsGroup) {
    TempTree tree;
    for (const char* name : {"a.bin", "b.bin", "locked.bin"})
        tree.file(name, 5000);
    // Share mode 0 makes other opens for reading fail while this handle is open, so it is closed
    // only after the scan has returned.
    HANDLE lock = CreateFileW((tree.root() / "locked.bin").c_str(), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const ValueMap result = scanDupes(tree.text());
    CloseHandle(lock);
    ASSERT_EQ(listOf(result, "groups").size(), 1u);
    // a.bin and b.bin remain a group without the locked file. It still shows in the scanned count,
    // which takes in files found, whether or not they could be read.
    EXPECT_EQ(listOf(listOf(result, "groups").front(), "paths").size(), 2u);
    EXPECT_EQ(numberOf(Value(result), "scanned"), 3);
}

} // namespace

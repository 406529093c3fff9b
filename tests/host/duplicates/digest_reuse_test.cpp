/*
 * Checks when a duplicate scan may take a file's digest from the saved cache instead of reading
 * the file. Each case writes two equal copies, saves a cache that holds a planted digest for them,
 * changes the files or the cache, and then scans. The digest on the resulting group tells which
 * source was used: the planted one means the cache was believed, the real one means the files were
 * read. The stamps have to be taken before the change, as the change is what they must reveal.
 */
#include "../scan_harness.h"
#include "../support/temp_tree.h"
#include "host/platform/file_stamp.h"
#include "host/scan/digest_cache.h"
#include "host/scan/digest_text.h"
#include "host/scan/file_digests.h"
#include "host/services/duplicates/duplicates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace orvane::host;
using namespace orvane::test;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kSize = 100 * 1024; // above the 64 KiB prefix
const char* const kCopies[] = {"scanned/a.bin", "scanned/b.bin"};

// The stream is a temporary and closes at the end of the statement, so the bytes are written out
// before a caller sets the file's time. A later flush would move that time again.
void write(const fs::path& file, char fill) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(kSize, fill);
}

// Gives empty text if the file cannot be read, so a failed read shows up as a mismatch with the
// group's digest.
std::string realDigest(const std::string& file) {
    std::vector<std::uint8_t> buffer;
    const auto digest = scan::digestOfFile(file, -1, buffer);
    return digest ? scan::digestText(digest->sha256) : "";
}

// Rewrites each copy in place with other bytes of the same size, then puts
// its modification time back: only the change time tells.
void rewriteKeepingTime(const TempTree& tree) {
    for (const char* copy : kCopies) {
        const fs::path file = tree.root() / copy;
        // The time has to be read before write() changes it. Both copies get the same new bytes,
        // so they still form a group.
        const auto time = fs::last_write_time(file);
        write(file, 'y');
        fs::last_write_time(file, time);
    }
}

// Puts a new file of equal size and time in each copy's place.
void replace(const TempTree& tree) {
    for (const char* copy : kCopies) {
        const fs::path file = tree.root() / copy;
        // The new file is made outside "scanned" and then moved over the copy, so the name, bytes,
        // size and modification time match and only the file itself is another one.
        const fs::path other = tree.root() / "other.bin";
        write(other, 'x');
        fs::last_write_time(other, fs::last_write_time(file));
        fs::rename(other, file);
    }
}

void linkElsewhere(const TempTree& tree) {
    // A further name changes neither the bytes, the size nor the modification time. The links lie
    // outside "scanned", so the scan still finds just two files.
    fs::create_directories(tree.root() / "links");
    for (const char* copy : kCopies)
        fs::create_hard_link(tree.root() / copy, tree.root() / "links" / fs::path(copy).filename());
}

void truncateCache(const fs::path& cache) {
    fs::resize_file(cache, fs::file_size(cache) / 2);
}

// The cache as a release with another format would have left it.
void writeOtherVersion(const fs::path& cache) {
    std::ofstream(cache, std::ios::binary | std::ios::trunc) << "ORVDIGST\x02";
}

// Every case starts with both copies remembered under a digest no file has,
// so a group that carries it proves the cache was believed.
TEST(DigestReuseTest, ADigestIsReusedOnlyWhileTheFileIsProvablyTheSame) {
    platform::Sha256 planted{};
    planted.fill(0x5A);
    const std::string plantedText = scan::digestText(planted);
    const struct {
        const char* name;
        std::function<void(const TempTree&, const fs::path& cache)> change;
        bool reused;
    } cases[] = {
        {"unchanged", [](const TempTree&, const fs::path&) {}, true},
        {"same size, time put back",
         [](const TempTree& t, const fs::path&) { rewriteKeepingTime(t); }, false},
        {"replaced by another file", [](const TempTree& t, const fs::path&) { replace(t); }, false},
        {"given another name", [](const TempTree& t, const fs::path&) { linkElsewhere(t); }, false},
        {"cache cut short", [](const TempTree&, const fs::path& c) { truncateCache(c); }, false},
        {"cache of another version",
         [](const TempTree&, const fs::path& c) { writeOtherVersion(c); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;
        tree.folder("scanned");
        // Both copies are remembered alike. If only one of them were taken from the cache, their
        // digests would differ and no group would form.
        for (const char* copy : kCopies)
            write(tree.root() / copy, 'x');
        const std::string cacheFile = tree.text("cache/digests");
        {
            // The inner block ends the life of this cache object before the case changes the files
            // or the cache on disk.
            scan::DigestCache cache(cacheFile);
            for (const char* copy : kCopies) {
                const auto stamp = platform::fileStamp(tree.text(copy));
                ASSERT_TRUE(stamp);
                cache.remember(*stamp, {planted, planted});
            }
            ASSERT_TRUE(cache.save());
        }
        c.change(tree, tree.root() / "cache/digests");

        // The cache file lies beside "scanned", not in it, so it is not among the scanned files.
        // The copies are exactly kSize long and just meet the minimum.
        ScanHarness harness;
        const ValueMap result = services::scanDuplicatesKeeping(
            harness.context(),
            Args(Value(ValueMap{{"root", tree.text("scanned")}, {"minSize", kSize}})), cacheFile);
        const auto& groups = listOf(result, "groups");
        ASSERT_EQ(groups.size(), 1u);
        // The real digest is computed after the change, so for the rewritten copies it belongs to
        // their new bytes.
        EXPECT_EQ(textOf(groups.front(), "hash"),
                  c.reused ? plantedText : realDigest(tree.text(kCopies[0])));
        // The file is read back after the scan. For the shortened cache and the one of another
        // version, this shows that a readable cache has taken its place.
        std::ifstream in(tree.root() / "cache/digests", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        EXPECT_TRUE(scan::readDigestCache(bytes)) << "the cache is written anew";
    }
}

} // namespace

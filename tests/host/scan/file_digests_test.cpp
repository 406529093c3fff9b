/*
 * Checks the digests taken from files, first of one file, whole or up to a limit, and then of
 * several files read together. Single-file results are held against written-out hex digests, and
 * one side-by-side test is held against the single-file results, so it can be trusted only while
 * the first test passes. Most comparisons go through hex text, where an empty text stands for no
 * digest and a failure prints something readable.
 */
#include "host/scan/digest_text.h"
#include "host/scan/file_digests.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane::host;
using orvane::test::TempTree;

namespace {

// Two overloads, because digestOfFile returns a digest with its length and digestsSideBySide
// returns the bare hash.
std::string textOf(const std::optional<scan::FileDigest>& digest) {
    return digest ? scan::digestText(digest->sha256) : "";
}

std::string textOf(const std::optional<platform::Sha256>& digest) {
    return digest ? scan::digestText(*digest) : "";
}

// size bytes of `fill`, with `odd` at offset `at`.
void writeFile(const TempTree& tree, const char* name, size_t size, char fill, size_t at = 0,
               char odd = 0) {
    std::string content(size, fill);
    // An `odd` of zero leaves the file uniform; otherwise `at` must be below `size`.
    if (odd) content[at] = odd;
    std::ofstream(tree.root() / name, std::ios::binary) << content;
}

TEST(FileDigestsTest, DigestTextsMatchKnownSha256) {
    TempTree tree;
    std::ofstream(tree.root() / "abc", std::ios::binary) << "abc";
    tree.file("empty", 0);
    // The written-out digests for this file hold only for the content that TempTree fills in.
    tree.file("three-mib", 3 * 1024 * 1024); // longer than one read
    struct Case {
        const char* name;
        std::int64_t limit;
        const char* digest;
        std::int64_t length;
    };
    // A limit of -1 takes the whole file, 65536 at most its first 64 KiB. The last case is shorter
    // than its limit, so it gives the digest of the whole file and a length of 3, the bytes taken
    // in and not the limit.
    const Case cases[] = {
        {"abc", -1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 3},
        {"empty", -1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", 0},
        {"three-mib", -1, "3bea8a9a07c1e8dcaa4c1b816815c35a29b4fb585ba6ecc70ea44840a794cfb3",
         3 * 1024 * 1024},
        {"three-mib", 65536, "1f8745f0d2d1387ec1af2211a3cf417b2e9e885e853472649c1d979d0e9370e3",
         65536},
        {"abc", 65536, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 3},
    };
    // One buffer serves all cases, so bytes left over from the large file would spoil the digest
    // of the short "abc" read after it.
    std::vector<std::uint8_t> buffer;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
        const auto digest = scan::digestOfFile(tree.text(c.name), c.limit, buffer);
        EXPECT_EQ(textOf(digest), c.digest);
        EXPECT_EQ(digest ? digest->length : -1, c.length);
    }
}

TEST(FileDigestsTest, NoDigestForWhatCannotBeRead) {
    TempTree tree;
    tree.folder("folder");
    std::vector<std::uint8_t> buffer;
    EXPECT_FALSE(scan::digestOfFile(tree.text("missing"), -1, buffer));
    // On Linux a folder can be opened for reading and fails only at the read, so this is another
    // path than the missing file.
    EXPECT_FALSE(scan::digestOfFile(tree.text("folder"), -1, buffer));
}

TEST(FileDigestsTest, FilesReadSideBySideGetTheDigestsTheyWouldGetAlone) {
    TempTree tree;
    const size_t size = 2 * scan::kReadBlockBytes + 1000; // three blocks, the last one short
    // The first six files have the same size but part at different points: b1 in the first block,
    // d1 in the second, c1 at its last byte. A file that has parted from the others must still get
    // the digest of its whole content.
    writeFile(tree, "a1", size, 'a');
    writeFile(tree, "b1", size, 'a', 10, 'B');                        // differs in block 1
    writeFile(tree, "a2", size, 'a');                                 // a copy of a1
    writeFile(tree, "c1", size, 'a', size - 1, 'C');                  // differs at the very end
    writeFile(tree, "b2", size, 'a', 10, 'B');                        // a copy of b1
    writeFile(tree, "d1", size, 'a', scan::kReadBlockBytes + 5, 'D'); // differs in block 2
    writeFile(tree, "short", size - 1, 'a');
    writeFile(tree, "long", size + 1, 'a');
    const std::vector<std::string> names{"a1", "b1",    "a2",   "c1",     "b2",
                                         "d1", "short", "long", "missing"};
    std::vector<std::string> paths;
    for (const auto& name : names)
        paths.push_back(tree.text(name));
    const std::atomic<bool> notCancelled{false};
    const auto digests =
        scan::digestsSideBySide(paths, static_cast<std::int64_t>(size), notCancelled);
    ASSERT_EQ(digests.size(), names.size());
    std::vector<std::uint8_t> buffer;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // The first six names have exactly the size passed in. The others are a byte short, a byte
        // long or missing, and must come back without a digest, so new names of the right size
        // belong before "short".
        const bool sized = i < 6;
        EXPECT_EQ(textOf(digests[i]),
                  sized ? textOf(scan::digestOfFile(paths[i], -1, buffer)) : "");
    }
    EXPECT_EQ(digests[0], digests[2]);
    EXPECT_EQ(digests[1], digests[4]);
    EXPECT_NE(digests[0], digests[3]);
    EXPECT_NE(digests[0], digests[5]);
}

TEST(FileDigestsTest, MoreCopiesThanAreReadAtOnceAllGetTheSameDigest) {
    TempTree tree;
    std::vector<std::string> paths;
    for (int i = 0; i < 19; ++i)
        paths.push_back(tree.file("copy" + std::to_string(i), 70'000).string());
    const std::atomic<bool> notCancelled{false};
    const auto digests = scan::digestsSideBySide(paths, 70'000, notCancelled);
    ASSERT_EQ(digests.size(), 19u);
    for (const auto& digest : digests)
        EXPECT_EQ(textOf(digest),
                  "bca09f4a757d5571c7d9f3341d4301f3c391c090826acc1a3013c6bcb7c01722");
    // The same files gave digests just above, so the flag, set before the start, is the only
    // difference.
    const std::atomic<bool> cancelled{true};
    for (const auto& digest : scan::digestsSideBySide(paths, 70'000, cancelled))
        EXPECT_FALSE(digest);
}

TEST(FileDigestsTest, TextIsLowerCaseHexHighNibbleFirst) {
    platform::Sha256 digest{};
    // Byte n fills characters 2n and 2n + 1, so byte 31 ends the text and substr(60) shows bytes
    // 30 and 31. 0x0F checks that a leading zero is kept.
    digest[0] = 0xAB;
    digest[1] = 0x0F;
    digest[31] = 0xF0;
    const std::string text = scan::digestText(digest);
    ASSERT_EQ(text.size(), 64u);
    EXPECT_EQ(text.substr(0, 4), "ab0f");
    EXPECT_EQ(text.substr(60), "00f0");
}

} // namespace

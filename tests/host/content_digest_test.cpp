/*
 * Checks SHA-256 digests of files and their text form. `ContentHasher` reads a file, whole or up
 * to a limit, and returns the digest with the number of bytes it covers, or nothing if the file
 * cannot be read; `digestText` turns the 32 bytes into 64 hex characters.
 */
#include "host/platform/content_digest.h"
#include "host/scan/digest_text.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace orvane::host;
using orvane::test::TempTree;

namespace {

// A missing digest becomes empty text, so a failed read shows up as a mismatch and is not
// dereferenced.
std::string textOf(const std::optional<platform::ContentDigest>& digest) {
    return digest ? scan::digestText(digest->sha256) : "";
}

TEST(ContentDigestTest, DigestTextsMatchKnownSha256) {
    TempTree tree;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is hashed.
    std::ofstream(tree.root() / "abc", std::ios::binary) << "abc";
    tree.file("empty", 0);
    tree.file("three-mib", 3 * 1024 * 1024); // longer than one read
    struct Case {
        const char* name;
        std::int64_t limit;
        const char* digest;
        std::int64_t length;
    };
    // A limit of -1 means the whole file. With 65536, the large file is hashed only that far and
    // the length says 65536, while `abc` ends first and gives the same digest and length 3 as
    // without a limit.
    const Case cases[] = {
        {"abc", -1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 3},
        {"empty", -1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", 0},
        {"three-mib", -1, "3bea8a9a07c1e8dcaa4c1b816815c35a29b4fb585ba6ecc70ea44840a794cfb3",
         3 * 1024 * 1024},
        {"three-mib", 65536, "1f8745f0d2d1387ec1af2211a3cf417b2e9e885e853472649c1d979d0e9370e3",
         65536},
        {"abc", 65536, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", 3},
    };
    // One hasher serves every case, so nothing of one file may carry over into the next digest.
    platform::ContentHasher hasher;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.limit));
        const auto digest = hasher.digest(tree.text(c.name), c.limit);
        EXPECT_EQ(textOf(digest), c.digest);
        EXPECT_EQ(digest ? digest->length : -1, c.length);
    }
}

TEST(ContentDigestTest, NoDigestForWhatCannotBeRead) {
    TempTree tree;
    tree.folder("folder");
    platform::ContentHasher hasher;
    EXPECT_FALSE(hasher.digest(tree.text("missing"), -1));
    EXPECT_FALSE(hasher.digest(tree.text("folder"), -1));
}

TEST(ContentDigestTest, TextIsLowerCaseHexHighNibbleFirst) {
    // Each byte tests one slip: 0x0F would read `f0` with its halves swapped, or `f` without the
    // leading zero. The last four characters are bytes 30 and 31, hence `00f0`.
    platform::Sha256 digest{};
    digest[0] = 0xAB;
    digest[1] = 0x0F;
    digest[31] = 0xF0;
    const std::string text = scan::digestText(digest);
    ASSERT_EQ(text.size(), 64u);
    EXPECT_EQ(text.substr(0, 4), "ab0f");
    EXPECT_EQ(text.substr(60), "00f0");
}

} // namespace

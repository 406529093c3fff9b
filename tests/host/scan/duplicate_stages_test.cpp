#include "host/platform/folder_listing.h"
#include "host/scan/duplicate_stages.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using scan::DuplicateCandidate;

namespace {

std::string at(const char* relative) {
    std::string path = "root";
    for (std::string_view rest = relative; !rest.empty();) {
        const size_t slash = rest.find('/');
        path = platform::joinPath(path, rest.substr(0, slash));
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    }
    return path;
}

DuplicateCandidate file(const char* relative, std::int64_t size, std::uint64_t index) {
    return DuplicateCandidate{at(relative), size, platform::FileIdentity{1, index, false}, false};
}

DuplicateCandidate name(const char* relative, std::int64_t size, std::uint64_t index) {
    return DuplicateCandidate{at(relative), size, platform::FileIdentity{1, index, true}, false};
}

TEST(DuplicateStagesTest, SizeBucketsHoldTwoOrMoreFilesLargestSizeFirstInPathOrder) {
    const auto buckets =
        scan::sizeBuckets({file("z", 10, 1), file("alone", 99, 2), file("b/y", 10, 3),
                           file("a/x", 10, 4), file("p", 20, 5), file("q", 20, 6)});
    ASSERT_EQ(buckets.size(), 2u);
    EXPECT_EQ(buckets[0].size, 20);
    EXPECT_EQ(buckets[0].paths, (std::vector<std::string>{at("p"), at("q")}));
    EXPECT_EQ(buckets[1].size, 10);
    EXPECT_EQ(buckets[1].paths, (std::vector<std::string>{at("a/x"), at("b/y"), at("z")}));
}

TEST(DuplicateStagesTest, NamesOfOneFileCountOnceUnderTheFirstInPathOrder) {
    // Three names of file 7 and one other file: two distinct files.
    const auto buckets = scan::sizeBuckets({name("m/link", 10, 7), name("c/original", 10, 7),
                                            file("d/copy", 10, 8), name("x", 10, 7)});
    ASSERT_EQ(buckets.size(), 1u);
    EXPECT_EQ(buckets[0].paths, (std::vector<std::string>{at("c/original"), at("d/copy")}));
    // Two names of one file alone are no bucket at all.
    EXPECT_TRUE(scan::sizeBuckets({name("a", 10, 7), name("b", 10, 7)}).empty());
    // The same index on another volume is another file.
    auto elsewhere = name("b", 10, 7);
    elsewhere.identity.volume = 2;
    EXPECT_EQ(scan::sizeBuckets({name("a", 10, 7), elsewhere}).size(), 1u);
}

TEST(DuplicateStagesTest, FilesWhoseDataIsElsewhereAreLeftOut) {
    auto placeholder = file("cloud", 10, 3);
    placeholder.dataOffline = true;
    EXPECT_TRUE(scan::sizeBuckets({file("local", 10, 1), placeholder}).empty());
    const auto buckets = scan::sizeBuckets({file("a", 10, 1), placeholder, file("b", 10, 2)});
    ASSERT_EQ(buckets.size(), 1u);
    EXPECT_EQ(buckets[0].paths, (std::vector<std::string>{at("a"), at("b")}));
}

TEST(DuplicateStagesTest, DigestGroupsKeepTheMembersOrderAndDropTheUnhashed) {
    const platform::Sha256 a{1}, b{2}, c{3};
    const std::vector<std::optional<platform::Sha256>> digests{
        a, b, a, std::nullopt, c, c, std::nullopt, b};
    const std::vector<size_t> members{5, 4, 3, 2, 0, 6};
    EXPECT_EQ(scan::groupByDigest(members, digests),
              (std::vector<std::vector<size_t>>{{5, 4}, {2, 0}}));
    // Two members without a digest never form a group of their own.
    const std::vector<size_t> unhashed{3, 6};
    EXPECT_TRUE(scan::groupByDigest(unhashed, digests).empty());
}

TEST(DuplicateStagesTest, PathOrderComparesComponentsWithTheSeparatorFirst) {
    struct Case {
        std::string left, right;
        bool less;
    };
    const std::string doubled = platform::joinPath("root", "") + platform::joinPath("", "a");
    const Case cases[] = {
        {at("a/b"), at("a-b"), true},    // separator before '-'
        {at("a-b"), at("a/b"), false},   //
        {at("a b/x"), at("a/x"), false}, // ' ' comes after the separator
        {at("A"), at("a"), true},        // case-sensitive
        {at("a"), at("a/b"), true},      // a prefix first
        {at("a/b"), at("a/b"), false},   // equal
        {doubled, at("a"), false},       // a run of separators
        {at("a"), doubled, false},       // counts as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left + " < " + c.right);
        EXPECT_EQ(platform::pathLess(c.left, c.right), c.less);
    }
}

} // namespace

/*
 * Checks the steps that narrow files down to duplicates: gathering candidates, putting them in
 * buckets by size and grouping members by digest, and also the path order in which a bucket lists
 * its files. The tests make no files on disk; short tables give made-up sizes and identities,
 * which addAll turns into candidates and bucketsOf carries on to sizes with paths. Expected paths
 * are built with the platform's own join, so they hold whichever separator it uses.
 */
#include "host/platform/folder_listing.h"
#include "host/scan/duplicate_stages.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using scan::CandidateFile;
using scan::DuplicateCandidates;

namespace {

std::string at(const char* relative) {
    std::string path = "root";
    for (std::string_view rest = relative; !rest.empty();) {
        // With no slash left, find gives npos, substr takes the whole rest, and the rest set to
        // empty ends the loop. So "a/b" joins "a" to root first and then "b" to the result.
        const size_t slash = rest.find('/');
        path = platform::joinPath(path, rest.substr(0, slash));
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
    }
    return path;
}

// One row of a test table. Volume and index together tell which file a name belongs to: rows that
// share both, with otherNames set, are names of one file.
struct Listed {
    const char* relative;
    std::int64_t size;
    std::uint64_t index;
    bool otherNames = false;
    std::uint64_t volume = 1;
};

// The candidates as a walk would add them, folder by folder.
void addAll(DuplicateCandidates& candidates, std::initializer_list<Listed> files) {
    for (const Listed& file : files) {
        const std::string_view relative = file.relative;
        const size_t slash = relative.rfind('/');
        const std::string folder = slash == std::string_view::npos
                                       ? "root"
                                       : at(std::string(relative.substr(0, slash)).c_str());
        const std::string_view name =
            slash == std::string_view::npos ? relative : relative.substr(slash + 1);
        // The modified time carries the index in its last digits, so index 2 ends in 002 and a
        // stamp mixed up between two files would show. The changed time is the same for all rows.
        const CandidateFile listed{name,
                                   file.size,
                                   platform::FileIdentity{file.volume, file.index, file.otherNames},
                                   1'600'000'000'000'000'000 +
                                       static_cast<std::int64_t>(file.index),
                                   1'600'000'001'000'000'000,
                                   true};
        // Each file goes in as a listing of its own, so a folder with several files is added
        // several times.
        candidates.addFolder(folder, std::span(&listed, 1));
    }
}

// Each bucket as its size and its files' paths.
std::vector<std::pair<std::int64_t, std::vector<std::string>>>
bucketsOf(std::initializer_list<Listed> files) {
    DuplicateCandidates candidates;
    addAll(candidates, files);
    // Buckets hold file numbers, not paths, so the candidates must live until the loop below has
    // looked the paths up.
    const auto buckets = scan::sizeBuckets(candidates);
    std::vector<std::pair<std::int64_t, std::vector<std::string>>> out;
    for (const auto& bucket : buckets.buckets) {
        out.emplace_back(bucket.size, std::vector<std::string>{});
        for (const std::uint32_t file : buckets.filesOf(bucket))
            out.back().second.push_back(candidates.path(file));
    }
    return out;
}

using Buckets = std::vector<std::pair<std::int64_t, std::vector<std::string>>>;

// Size 99 has a single file and gives no bucket. Size 20 comes first although its files were added
// last, and the files of size 10 come out in the reverse of the order they were added.
TEST(DuplicateStagesTest, SizeBucketsHoldTwoOrMoreFilesLargestSizeFirstInPathOrder) {
    EXPECT_EQ(bucketsOf({{"z", 10, 1},
                         {"alone", 99, 2},
                         {"b/y", 10, 3},
                         {"a/x", 10, 4},
                         {"p", 20, 5},
                         {"q", 20, 6}}),
              (Buckets{{20, {at("p"), at("q")}}, {10, {at("a/x"), at("b/y"), at("z")}}}));
}

// In the first case m/link is added first, yet c/original stands for the file because it comes
// first in path order.
TEST(DuplicateStagesTest, NamesOfOneFileCountOnceUnderTheFirstInPathOrder) {
    // Three names of file 7 and one other file: two distinct files.
    EXPECT_EQ(bucketsOf({{"m/link", 10, 7, true},
                         {"c/original", 10, 7, true},
                         {"d/copy", 10, 8},
                         {"x", 10, 7, true}}),
              (Buckets{{10, {at("c/original"), at("d/copy")}}}));
    // Two names of one file alone are no bucket at all.
    EXPECT_TRUE(bucketsOf({{"a", 10, 7, true}, {"b", 10, 7, true}}).empty());
    // The same index on another volume is another file.
    EXPECT_EQ(bucketsOf({{"a", 10, 7, true}, {"b", 10, 7, true, 2}}).size(), 1u);
}

// A million files cost a folder number and a name each: what names a file
// outlives the rest of what was known of it.
TEST(DuplicateStagesTest, CandidatesKeepPathsStampsAndNamesCompactly) {
    DuplicateCandidates candidates;
    addAll(candidates, {{"a/b/one.bin", 10, 1}, {"two.bin", 20, 2, true}});
    ASSERT_EQ(candidates.count(), 2u);
    EXPECT_EQ(candidates.path(0), at("a/b/one.bin"));
    EXPECT_EQ(candidates.name(0), "one.bin");
    EXPECT_EQ(candidates.folder(0), at("a/b"));
    EXPECT_EQ(candidates.size(1), 20);
    EXPECT_FALSE(candidates.identity(0).mayHaveOtherNames);
    EXPECT_TRUE(candidates.identity(1).mayHaveOtherNames);
    EXPECT_EQ(candidates.stamp(1), (platform::FileStamp{1, 2, 20, 1'600'000'000'000'000'002,
                                                        1'600'000'001'000'000'000}));
    // The 2 nanoseconds left over from index 2 are cut off.
    EXPECT_EQ(candidates.modifiedSeconds(1), 1'600'000'000);
    candidates.setStamp(1, std::nullopt);
    EXPECT_FALSE(candidates.stamp(1));
    // The references are taken while the facts are still there and resolved after dropFacts, which
    // shows that a path needs only the folder and the name.
    const std::uint64_t one = candidates.nameRef(0), two = candidates.nameRef(1);
    candidates.dropFacts();
    EXPECT_EQ(candidates.pathOf(one), at("a/b/one.bin"));
    EXPECT_EQ(candidates.pathBelow(one, "root"),
              platform::joinPath(platform::joinPath("a", "b"), "one.bin"));
    EXPECT_EQ(candidates.pathBelow(two, "root"), "two.bin");
}

TEST(DuplicateStagesTest, DigestGroupsKeepTheMembersOrderAndDropTheUnhashed) {
    const platform::Sha256 a{1}, b{2}, c{3};
    const std::vector<std::optional<platform::Sha256>> digests{
        a, b, a, std::nullopt, c, c, std::nullopt, b};
    // Members are positions in `digests`: 5 and 4 lead to c, 2 and 0 to a, while 3 and 6 have no
    // digest. The groups follow the first member met, so c comes before a. The two b at 1 and 7
    // are not members and form no group.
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
    // Joined in two halves so that the run is made of the platform's own separator. The two cases
    // that use it are both false, which makes the two spellings equal in the order.
    const std::string doubled = platform::joinPath("root", "") + platform::joinPath("", "a");
    // '-' is 0x2D and ' ' is 0x20, both below '/' at 0x2F, so a plain byte comparison would get
    // the first three cases wrong.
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

#pragma once

// The duplicate finder's stages, each a plain function over what the one
// before produced: files of equal size, then files of an equal first-64-KiB
// digest, then files of an equal whole-content digest.

#include "../platform/content_digest.h"
#include "../platform/file_stamp.h"
#include "../platform/folder_listing.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::scan {

// A file the walk found at or above the minimum size, as a folder gives it.
struct CandidateFile {
    std::string_view name;
    std::int64_t size = 0;
    platform::FileIdentity identity;
    // The times of the file's stamp (file_stamp.h); stamped says whether the
    // identity, size and these times are the file's stamp as fileStamp()
    // would read it.
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool stamped = false;
};

// Every candidate of a scan, kept small: a million files cost about 48 bytes
// each plus their names, where a full path per file would cost several times
// that. Each file has a number (0 .. count() - 1), its folder's path is kept
// once, its name in one shared run of text.
//
// Contract: addFolder() may be called from several threads at once; the rest
// from one thread once the walk is over. Up to 2^32 files and 4 GiB of names
// (a walk that found more would have run out of memory long before).
class DuplicateCandidates {
  public:
    DuplicateCandidates();
    ~DuplicateCandidates();
    DuplicateCandidates(const DuplicateCandidates&) = delete;
    DuplicateCandidates& operator=(const DuplicateCandidates&) = delete;

    // One folder's candidates (none is fine: the folder is then not kept).
    void addFolder(const std::string& folderPath, std::span<const CandidateFile> files);

    std::uint32_t count() const { return m_count; }
    std::int64_t size(std::uint32_t file) const { return record(file).size; }
    std::string_view folder(std::uint32_t file) const;
    std::string_view name(std::uint32_t file) const;
    std::string path(std::uint32_t file) const;
    platform::FileIdentity identity(std::uint32_t file) const;
    // The file's stamp when it is known (from the walk, or from setStamp).
    std::optional<platform::FileStamp> stamp(std::uint32_t file) const;
    // A stamp read afresh; none forgets the one the walk gave.
    void setStamp(std::uint32_t file, const std::optional<platform::FileStamp>& stamp);
    // The modification time the walk (or setStamp) gave, whole seconds since
    // 1970; 0 when unknown.
    std::int64_t modifiedSeconds(std::uint32_t file) const;

    // What names a file (its folder and name) in 8 bytes, still good after
    // dropFacts(): a reply about a million files is built once the rest of
    // what was known of them is gone.
    std::uint64_t nameRef(std::uint32_t file) const;
    std::string pathOf(std::uint64_t nameRef) const;
    // The path below root, the folder the walk began at (every folder's path
    // begins with it), without a separator in front: "a/b.txt".
    std::string pathBelow(std::uint64_t nameRef, std::string_view root) const;
    // Frees every file's facts but its folder and name; only pathOf() may be
    // called afterwards.
    void dropFacts();

  private:
    // 48 bytes; a million of them in chunks, so that growing never copies
    // them all.
    struct Record {
        std::int64_t size;
        std::uint64_t volume;
        std::uint64_t index;
        std::int64_t modifiedNs;
        std::int64_t changedNs;
        // The folder's number, with the flags below in its top bits.
        std::uint32_t folderAndFlags;
        // Where the name starts in m_names; it ends at a 0 byte.
        std::uint32_t nameAt;
    };
    static constexpr std::uint32_t kOtherNames = 1u << 31;
    static constexpr std::uint32_t kStamped = 1u << 30;
    static constexpr std::uint32_t kFolderBits = kStamped - 1;
    static constexpr std::uint32_t kChunkShift = 16;
    static constexpr std::uint32_t kChunkFiles = 1u << kChunkShift;

    const Record& record(std::uint32_t file) const {
        return m_chunks[file >> kChunkShift][file & (kChunkFiles - 1)];
    }
    Record& record(std::uint32_t file) {
        return m_chunks[file >> kChunkShift][file & (kChunkFiles - 1)];
    }

    std::mutex m_lock;
    std::vector<std::string> m_folders;
    std::vector<char> m_names;
    std::vector<std::unique_ptr<Record[]>> m_chunks;
    std::uint32_t m_count = 0;
};

// Distinct files of one size, by number, in path order: sizeBuckets() keeps
// them all in one list, each bucket a run of it.
struct SizeBuckets {
    struct Bucket {
        std::int64_t size = 0;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };
    std::vector<std::uint32_t> files;
    // Largest size first.
    std::vector<Bucket> buckets;

    std::span<const std::uint32_t> filesOf(const Bucket& bucket) const {
        return std::span(files).subspan(bucket.begin, bucket.end - bucket.begin);
    }
};

// The buckets that hold two or more distinct files, largest size first.
// Several names of one file (hard links) are one file, kept under its first
// name in path order: deleting one of them would free nothing.
SizeBuckets sizeBuckets(const DuplicateCandidates& candidates);

// The members whose digests are equal, as groups of two or more, members in
// the order given; a member without a digest belongs to no group. Groups
// come in the order of their first member.
std::vector<std::vector<size_t>>
groupByDigest(std::span<const size_t> members,
              std::span<const std::optional<platform::Sha256>> digests);

} // namespace orvane::host::scan

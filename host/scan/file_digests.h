#pragma once

// SHA-256 digests of file contents for the duplicate finder.

#include "../platform/content_digest.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orvane::host::scan {

// Files are read in blocks of this size.
constexpr std::size_t kReadBlockBytes = 1024 * 1024;

struct FileDigest {
    platform::Sha256 sha256{};
    // How many bytes the digest covers.
    std::int64_t length = 0;
    // The file opened had the stamp the caller expected.
    bool asStamped = false;
};

// The digest of a file's first `limit` bytes (all of them when limit is
// negative), or none when the file cannot be opened or a read fails: a
// digest of part of a file is never passed off as its content's. buffer is
// scratch space the caller keeps between calls. With `expected`, the stamp
// of the file opened is compared with it.
std::optional<FileDigest> digestOfFile(const std::string& path, std::int64_t limit,
                                       std::vector<std::uint8_t>& buffer,
                                       const platform::FileStamp* expected = nullptr);

// The whole-content digests of files that should each hold `size` bytes,
// read side by side: files whose bytes have been equal so far share one
// running digest, which is copied when one of them turns out different, so
// each distinct content is hashed once. None for a file that cannot be read
// or does not hold exactly `size` bytes; none for all when the cancel flag
// rises before the end. With `expected` (one per path), asStamped gets one
// flag per path: 1 when the file opened had the stamp expected.
std::vector<std::optional<platform::Sha256>>
digestsSideBySide(std::span<const std::string> paths, std::int64_t size,
                  const std::atomic<bool>& cancel,
                  std::span<const std::optional<platform::FileStamp>> expected = {},
                  std::vector<std::uint8_t>* asStamped = nullptr);

} // namespace orvane::host::scan

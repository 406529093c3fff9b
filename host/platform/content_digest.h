#pragma once

// SHA-256 of a file's content, read sequentially from its start: OpenSSL's
// EVP interface on Linux, bcrypt on Windows.
//
// Contract: one ContentHasher per thread; digest() may be called any number
// of times. It never follows a link into something that is not a regular
// file, and never blocks on a FIFO.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::host::platform {

using Sha256 = std::array<std::uint8_t, 32>;

struct ContentDigest {
    Sha256 sha256{};
    // How many bytes the digest covers.
    std::int64_t length = 0;
};

class ContentHasher {
  public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    // The digest of the first `limit` bytes (all of them when limit is
    // negative), or none when the file cannot be opened or a read fails:
    // a digest of part of a file is never passed off as its content's.
    std::optional<ContentDigest> digest(const std::string& path, std::int64_t limit);

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orvane::host::platform

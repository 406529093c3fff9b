#pragma once

// SHA-256 and sequential reading of files for the duplicate finder:
// OpenSSL's EVP interface and read(2) on Linux, bcrypt and ReadFile on
// Windows.
//
// Contract: a Sha256Stream takes bytes in order and can be copied at any
// point, the copy going on from the same state; a FileReader reads one
// regular file from its start. Neither is shared between threads.

#include "file_stamp.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvane::host::platform {

using Sha256 = std::array<std::uint8_t, 32>;

class Sha256Stream {
  public:
    Sha256Stream();
    Sha256Stream(const Sha256Stream& other);
    Sha256Stream(Sha256Stream&& other) noexcept;
    Sha256Stream& operator=(const Sha256Stream&) = delete;
    ~Sha256Stream();

    void add(const std::uint8_t* bytes, std::size_t count);
    // None when anything failed along the way. Ends the stream.
    std::optional<Sha256> finish();

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

class FileReader {
  public:
    // Opened for reading with the sequential-scan hint. Something that is
    // not a regular file is not opened, and a FIFO never blocks the open.
    explicit FileReader(const std::string& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool isOpen() const;
    // The stamp of the file opened, read from the open file itself, so that
    // a caller can tell it is the file it stamped before (none when the
    // facts cannot be read).
    std::optional<FileStamp> stamp() const;
    // Fills buffer with up to `bytes` bytes, fewer only where the file
    // ends; the count read, or -1 when a read failed. Linux: a read that
    // comes short exactly where the file ended when it was opened is taken
    // as the end, without another read to confirm it.
    std::int64_t read(std::uint8_t* buffer, std::size_t bytes);

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orvane::host::platform

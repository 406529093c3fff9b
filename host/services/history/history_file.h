#pragma once

// Where the deletion history lives and how it is written: the file
// "history.tsv" (history_record.h has its lines) beside "history.lock" in
// the user's state folder, $XDG_STATE_HOME/orvane (else
// ~/.local/state/orvane) on Linux and %LOCALAPPDATA%\Orvane on Windows.
//
// Contract: any worker thread; several writers at once, in this process and
// others, each holding its own HistoryFile. A writer holds the lock file
// shared for its whole life and appends whole lines, each in one write, so
// that lines of writers never mix; the trimming takes the lock alone and is
// skipped while anyone writes. A line cut short by a crash is ended before
// the next is added, so that it stays one broken line. Nothing throws;
// failures leave the history as it was.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::host::services {

// The history's size past which it is trimmed, and its size after.
inline constexpr std::size_t kHistoryLimitBytes = 5 * 1024 * 1024;
inline constexpr std::size_t kHistoryTrimmedBytes = 4 * 1024 * 1024;

// The user's state folder for Orvane; "" when it cannot be found.
std::string userHistoryFolder();

class HistoryFile {
  public:
    // Makes the folder as needed and opens the file for appending; a folder
    // of "" opens nothing.
    explicit HistoryFile(const std::string& folder);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    bool isOpen() const;
    // Appends whole lines (each ending in a line feed) in one write.
    bool append(std::string_view lines);

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The history's whole text; "" when there is none.
std::string readHistoryText(const std::string& folder);

// When the history is longer than `limit` bytes and nobody writes to it,
// replaces it (through a temporary file and a rename) with its text trimmed
// to `target` bytes (history_runs.h). True when it was trimmed.
bool trimHistory(const std::string& folder, std::size_t limit = kHistoryLimitBytes,
                 std::size_t target = kHistoryTrimmedBytes);

// Writes text to a new file in `folder` named stem + extension, or, when
// that name is taken, stem + "-2" + extension and so on: never over a file.
// The path written; "" when none could be.
std::string writeNewFile(const std::string& folder, const std::string& stem,
                         const std::string& extension, std::string_view text);

} // namespace orvane::host::services

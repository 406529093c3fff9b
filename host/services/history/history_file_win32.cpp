/*
 * Stores the history on Windows, with a byte-range lock on a separate file keeping appends and
 * trimming apart. A writer takes that lock shared, then opens the history for appending and keeps
 * both handles until it is destroyed. Trimming takes the lock exclusively, writes the shortened
 * text to a temporary file and moves it over the history. Paths arrive as UTF-8 and are converted
 * to UTF-16 in extended form before they reach the system.
 */
#include "../../platform/platform.h"
#include "../../platform/win32/long_path.h"
#include "../../platform/win32/text.h"
#include "../../platform/win32/unique_handle.h"
#include "history_file.h"
#include "history_runs.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>

namespace orvane::host::services {
namespace {

using platform::UniqueHandle;

constexpr const wchar_t* kFileName = L"\\history.tsv";
constexpr const wchar_t* kLockName = L"\\history.lock";
constexpr const wchar_t* kTemporaryName = L"\\history.tsv.new";
// Share modes let several writers and readers have the files open at once; what keeps trimming
// away from writers is the lock on history.lock.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring inFolder(const std::string& folder, const wchar_t* name) {
    return platform::extendedPath(platform::toUtf16(folder) + name);
}

UniqueHandle openLock(const std::string& folder) {
    return UniqueHandle(CreateFileW(inFolder(folder, kLockName).c_str(),
                                    GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

// The range starts at offset 0 and has the greatest length, which works on an empty file because a
// lock may reach past the end. With flags 0 the lock is shared and the call waits for it.
bool lockFile(HANDLE file, DWORD flags) {
    OVERLAPPED whole{};
    return LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &whole) != 0;
}

bool writeAll(HANDLE file, std::string_view text) {
    while (!text.empty()) {
        DWORD written = 0;
        // WriteFile counts in a DWORD, so a longer text goes in pieces of 1 GiB: 3 GiB takes at
        // least three writes. Anything up to that size is handed over in one write, which the
        // appending of whole lines depends on.
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1U << 30));
        // A write that succeeds with zero bytes would otherwise repeat this loop forever.
        if (!WriteFile(file, text.data(), chunk, &written, nullptr) || written == 0) return false;
        text.remove_prefix(written);
    }
    return true;
}

std::string readAll(HANDLE file) {
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

// A crash can leave the last line without its line feed; it is ended, so
// that the next line is not glued to it.
void endTornLine(HANDLE file) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size) || size.QuadPart == 0) return;
    OVERLAPPED at{};
    // The offset is split into two halves: for a size of 4294967297 the last byte is at
    // 4294967296, so Offset is 0 and OffsetHigh is 1.
    const auto last = static_cast<std::uint64_t>(size.QuadPart - 1);
    at.Offset = static_cast<DWORD>(last);
    at.OffsetHigh = static_cast<DWORD>(last >> 32);
    char byte = '\n';
    DWORD got = 0;
    if (ReadFile(file, &byte, 1, &got, &at) && got == 1 && byte != '\n') writeAll(file, "\n");
}

} // namespace

// The lock is declared first so that it is destroyed last, after the history is closed.
struct HistoryFile::State {
    UniqueHandle lock;
    UniqueHandle file;
};

std::string userHistoryFolder() {
    const std::wstring local = platform::knownFolder(&FOLDERID_LocalAppData);
    return local.empty() ? std::string() : platform::toUtf8(local + L"\\Orvane");
}

HistoryFile::HistoryFile(const std::string& folder) : m_state(std::make_unique<State>()) {
    if (folder.empty() || !platform::makeFolders(folder)) return;
    UniqueHandle lock = openLock(folder);
    // The lock comes before the history is opened, so a trim cannot replace the file between the
    // two steps. An early return closes the local handles and leaves the state empty.
    if (!lock || !lockFile(lock.get(), 0)) return;
    // Appending only: every write lands at the end, whoever else appends.
    UniqueHandle file(CreateFileW(inFolder(folder, kFileName).c_str(),
                                  FILE_APPEND_DATA | FILE_READ_DATA | SYNCHRONIZE, kShareAll,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    // Reading the last byte is why the file is opened with FILE_READ_DATA as well as for
    // appending.
    endTornLine(file.get());
    m_state->lock = std::move(lock);
    m_state->file = std::move(file);
}

HistoryFile::~HistoryFile() = default;

bool HistoryFile::isOpen() const {
    return static_cast<bool>(m_state->file);
}

bool HistoryFile::append(std::string_view lines) {
    return isOpen() && writeAll(m_state->file.get(), lines);
}

std::string readHistoryText(const std::string& folder) {
    if (folder.empty()) return {};
    // OPEN_EXISTING keeps a mere read from creating an empty history.
    const UniqueHandle file(CreateFileW(inFolder(folder, kFileName).c_str(), GENERIC_READ,
                                        kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    return file ? readAll(file.get()) : std::string();
}

bool trimHistory(const std::string& folder, std::size_t limit, std::size_t target) {
    if (folder.empty()) return false;
    const std::wstring path = inFolder(folder, kFileName);
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info)) return false;
    // The size comes in two halves: high 1 and low 5 make 4294967301.
    const std::uint64_t size =
        (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size <= limit) return false;
    const UniqueHandle lock = openLock(folder);
    // A trim gives up at once when a writer holds the lock. Once taken, the lock lasts until the
    // function returns, so it also covers the move.
    if (!lock || !lockFile(lock.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY))
        return false;
    const std::string kept = trimmedHistory(readHistoryText(folder), target);
    const std::wstring temporary = inFolder(folder, kTemporaryName);
    bool written = false;
    {
        // This handle shares nothing, so it has to be closed by the end of the block before the
        // file can be moved or deleted.
        const UniqueHandle out(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = out && writeAll(out.get(), kept) && FlushFileBuffers(out.get());
    }
    if (!written || !MoveFileExW(temporary.c_str(), path.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

std::string writeNewFile(const std::string& folder, const std::string& stem,
                         const std::string& extension, std::string_view text) {
    constexpr int kMaxAttempts = 1000;
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        // The name is kept in UTF-8 apart from the converted path, since the caller gets back its
        // own folder plus this name, not the extended form.
        const std::string name =
            "\\" + stem + (attempt > 1 ? "-" + std::to_string(attempt) : "") + extension;
        const std::wstring path = platform::extendedPath(platform::toUtf16(folder + name));
        if (path.empty()) return {};
        bool written = false;
        {
            const UniqueHandle out(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
            // CREATE_NEW fails on a taken name instead of opening the file, so no other program
            // can slip in between test and creation. Any other error ends the search.
            if (!out && GetLastError() == ERROR_FILE_EXISTS) continue;
            if (!out) return {};
            written = writeAll(out.get(), text);
        }
        // A file written only in part is removed, so a failed export leaves no half a CSV behind.
        if (!written) {
            DeleteFileW(path.c_str());
            return {};
        }
        return folder + name;
    }
    return {};
}

} // namespace orvane::host::services

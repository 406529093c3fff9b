/*
 * Finds, reads and replaces the keep-list file on Windows. Writing fills a second file beside the
 * target, flushes and closes it, and then moves it over the old list; a failure on the way deletes
 * the second file and leaves the list as it was.
 */
#include "../../platform/platform.h"
#include "../../platform/win32/long_path.h"
#include "../../platform/win32/text.h"
#include "../../platform/win32/unique_handle.h"
#include "keep_file.h"

#include <windows.h>

#include <shlobj.h>

#include <algorithm>

namespace orvane::host::services {
namespace {

using platform::UniqueHandle;

// Reading shares everything, so an editor that has the list open for writing or wants to replace
// it is not blocked.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring fullPath(const std::string& path) {
    return platform::extendedPath(platform::toUtf16(path));
}

} // namespace

std::string userKeepListPath() {
    const std::wstring roaming = platform::knownFolder(&FOLDERID_RoamingAppData);
    return roaming.empty() ? std::string() : platform::toUtf8(roaming + L"\\Orvane\\keep");
}

std::optional<std::string> readKeepList(const std::string& path) {
    if (path.empty()) return std::nullopt;
    const UniqueHandle file(CreateFileW(fullPath(path).c_str(), GENERIC_READ, kShareAll, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        // A missing file or folder is an empty list, as before the first rule is added. Other
        // errors return nothing, so that callers can refuse to overwrite a list they could not
        // read.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::string();
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

bool writeKeepList(const std::string& path, std::string_view text) {
    const auto slash = path.rfind('\\');
    if (path.empty() || slash == std::string::npos || !platform::makeFolders(path.substr(0, slash)))
        return false;
    const std::wstring target = fullPath(path);
    const std::wstring temporary = fullPath(path + ".new");
    // The inner block closes the file before the move. It is opened without sharing, so moving it
    // while the handle is open would fail.
    bool written = false;
    {
        const UniqueHandle out(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr,
                                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        written = static_cast<bool>(out);
        while (written && !text.empty()) {
            DWORD put = 0;
            // WriteFile counts in a DWORD, so one call gets at most 1 GiB: a text of 2.5 GiB takes
            // at least three rounds.
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1U << 30));
            // A call that writes nothing counts as failed, or the loop would never end.
            written = WriteFile(out.get(), text.data(), chunk, &put, nullptr) && put > 0;
            text.remove_prefix(put);
        }
        written = written && FlushFileBuffers(out.get());
    }
    if (!written || !MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace orvane::host::services

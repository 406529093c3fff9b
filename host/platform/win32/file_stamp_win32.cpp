/*
 * Builds a file's stamp (identity, size and times) from an open handle, so a reader can stamp the
 * very file it is reading, while the path form opens a handle of its own first. Folders and
 * reparse points get no stamp. The user's cache folder is also named here.
 */
#include "../file_stamp.h"
#include "../folder_listing.h"
#include "handle_stamp.h"
#include "text.h"
#include "unique_handle.h"

#include <windows.h>

#include <shlobj.h>

namespace orvane::host::platform {
namespace {

// FILETIME counts 100 ns from 1601; the stamp counts ns from 1970.
constexpr std::int64_t kUnixEpochIn100Ns = 116444736000000000;

// Zero stays zero, as a time not given, instead of becoming a date in 1601. One second past the
// 1970 epoch is 10000000 units above the constant, giving 1000000000 ns.
std::int64_t nanoseconds(LARGE_INTEGER time) {
    return time.QuadPart == 0 ? 0 : (time.QuadPart - kUnixEpochIn100Ns) * 100;
}

} // namespace

std::optional<FileStamp> stampOfHandle(HANDLE file) {
    // Two queries are needed: this structure has the identity and size but no change time, which
    // FILE_BASIC_INFO supplies.
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!GetFileInformationByHandle(file, &info) ||
        !GetFileInformationByHandleEx(file, FileBasicInfo, &times, sizeof times) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return std::nullopt;
    FileStamp stamp;
    stamp.volume = info.dwVolumeSerialNumber;
    stamp.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) |
                                           info.nFileSizeLow);
    stamp.modifiedNs = nanoseconds(times.LastWriteTime);
    stamp.changedNs = nanoseconds(times.ChangeTime);
    return stamp;
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    // FILE_FLAG_OPEN_REPARSE_POINT: a link is stamped as itself, then refused.
    const UniqueHandle file(
        CreateFileW(toUtf16(path).c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return std::nullopt;
    return stampOfHandle(file.get());
}

bool listedStampIsLive() {
    return false;
}

std::string userCacheFolder() {
    const std::string localAppData = toUtf8(knownFolder(&FOLDERID_LocalAppData));
    return localAppData.empty() ? std::string() : joinPath(localAppData, "Orvane");
}

} // namespace orvane::host::platform

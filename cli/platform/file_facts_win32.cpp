/*
 * Classifies a path with a single attribute query; a query that fails for any reason gives
 * Missing.
 */
#include "cli/platform/file_facts.h"
#include "host/platform/win32/text.h"

#include <windows.h>

namespace orvane::cli {

FileFacts fileFacts(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(host::platform::toUtf16(path).c_str(), GetFileExInfoStandard, &data))
        return {};
    // Tested before the directory bit, since a junction carries both and must count as a link.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return {FileType::Link, 0};
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileType::Other, 0};
    // The high half is widened before the shift, which a 32-bit value could not hold.
    const auto size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    return {FileType::RegularFile, static_cast<std::int64_t>(size)};
}

} // namespace orvane::cli

/*
 * Makes files and folders, and asks whether they exist, through the extended-length form of their
 * paths; a failure is a plain false, with no error code kept.
 */
#include "extended_files_win32.h"

#include "host/platform/win32/long_path.h"

#include <windows.h>

#include <string>

namespace orvane::test {

using orvane::host::platform::extendedPath;

bool makeFolderAt(const std::wstring& path) {
    return CreateDirectoryW(extendedPath(path).c_str(), nullptr) != 0;
}

// CREATE_NEW makes a file already at path a failure instead of overwriting it. A short write also
// answers false.
bool makeFileAt(const std::wstring& path, std::uint32_t size) {
    HANDLE file = CreateFileW(extendedPath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::string filler(size, 'x');
    DWORD written = 0;
    const BOOL ok = WriteFile(file, filler.data(), size, &written, nullptr);
    CloseHandle(file);
    return ok && written == size;
}

bool existsAt(const std::wstring& path) {
    // Any attributes at all mean yes, so a folder counts as well as a file.
    return GetFileAttributesW(extendedPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace orvane::test

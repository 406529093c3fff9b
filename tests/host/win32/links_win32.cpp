/*
 * Makes junctions and symbolic links and proves each one by reading it back. makeJunction creates
 * an empty folder and writes a mount-point reparse buffer onto it, while makeSymbolicLink leaves
 * the work to CreateSymbolicLinkW. Both end in isLinkWithTag, because a call that succeeds does
 * not by itself show that a link stands there. A failure is returned as false with the reason in
 * why, which a success leaves untouched.
 */
#include "links_win32.h"

#include "host/platform/win32/entry_handles.h"

#include <windows.h>

#include <winioctl.h>

#include <cstring>
#include <vector>

namespace orvane::test {
namespace {

using orvane::host::platform::attributeTagOf;
using orvane::host::platform::kShareAll;
using orvane::host::platform::openPath;

std::string errorText(const char* call, DWORD error) {
    return std::string(call) + " failed with Win32 error " + std::to_string(error);
}

// Whether link now stands as a reparse point with the tag asked for.
bool isLinkWithTag(const std::filesystem::path& link, DWORD tag, const char* call,
                   std::string& why) {
    const auto entry = openPath(link.wstring(), FILE_READ_ATTRIBUTES, kShareAll, false);
    const auto info = entry.handle ? attributeTagOf(entry.handle.get()) : std::nullopt;
    if (info && (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && info->ReparseTag == tag)
        return true;
    why = std::string(call) + " answered success, but no link stands there (Wine 8 makes none)";
    return false;
}

// Turns the empty folder at link into a junction to target.
bool makeFolderAJunction(const std::filesystem::path& link, const std::filesystem::path& target,
                         std::string& why) {
    // The mount-point reparse buffer: the NT form of the target, then the
    // form shown to people, each ended by a NUL.
    const std::wstring substitute = L"\\??\\" + target.wstring();
    const std::wstring printed = target.wstring();
    // Lengths are in bytes and leave out the closing NULs. For the target C:\t the NT form has 8
    // characters, so 16 bytes, and the printed form 4, so 8 bytes; with two NULs pathBytes is 28.
    const auto substituteBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    const auto printedBytes = static_cast<WORD>(printed.size() * sizeof(wchar_t));
    const WORD pathBytes = static_cast<WORD>(substituteBytes + printedBytes + 2 * sizeof(wchar_t));
    constexpr WORD kMountHeader = 4 * sizeof(WORD);
    // The vector starts zeroed, which supplies both NULs and the reserved word at offset 6. For
    // C:\t it is 8 bytes of tag and length, 8 of offsets and lengths and 28 of text: 44.
    std::vector<char> buffer(8 + kMountHeader + pathBytes);
    const DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
    // Counts only what follows the first 8 bytes: 36 of those 44.
    const WORD dataBytes = static_cast<WORD>(kMountHeader + pathBytes);
    // Offset and length of the NT form, then of the printed form, with offsets taken from the
    // start of the text. C:\t gives 0, 16, 18, 8: the printed form begins after the first NUL.
    const WORD fields[4] = {0, substituteBytes,
                            static_cast<WORD>(substituteBytes + sizeof(wchar_t)), printedBytes};
    std::memcpy(buffer.data(), &tag, 4);
    std::memcpy(buffer.data() + 4, &dataBytes, 2);
    std::memcpy(buffer.data() + 8, fields, sizeof fields);
    std::memcpy(buffer.data() + 8 + kMountHeader, substitute.data(), substituteBytes);
    std::memcpy(buffer.data() + 8 + kMountHeader + substituteBytes + sizeof(wchar_t),
                printed.data(), printedBytes);

    const auto folder = openPath(link.wstring(), GENERIC_WRITE, kShareAll, false);
    if (!folder.handle) {
        why = errorText("opening the junction's folder", folder.error);
        return false;
    }
    DWORD returned = 0;
    if (!DeviceIoControl(folder.handle.get(), FSCTL_SET_REPARSE_POINT, buffer.data(),
                         static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr)) {
        why = errorText("FSCTL_SET_REPARSE_POINT", GetLastError());
        return false;
    }
    return isLinkWithTag(link, IO_REPARSE_TAG_MOUNT_POINT, "FSCTL_SET_REPARSE_POINT", why);
}

} // namespace

// Fails when something already stands at link, so the folder taken away after a later failure is
// one made here.
bool makeJunction(const std::filesystem::path& link, const std::filesystem::path& target,
                  std::string& why) {
    if (!CreateDirectoryW(link.c_str(), nullptr)) {
        why = errorText("CreateDirectoryW", GetLastError());
        return false;
    }
    if (makeFolderAJunction(link, target, why)) return true;
    RemoveDirectoryW(link.c_str()); // another kind of link may take its place
    return false;
}

bool makeSymbolicLink(const std::filesystem::path& link, const std::filesystem::path& target,
                      bool folder, std::string& why) {
    // The unprivileged flag lets an account without the symbolic link privilege make one where
    // Developer Mode is on.
    const DWORD flags =
        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (folder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), flags)) {
        why = errorText("CreateSymbolicLinkW", GetLastError());
        return false;
    }
    return isLinkWithTag(link, IO_REPARSE_TAG_SYMLINK, "CreateSymbolicLinkW", why);
}

} // namespace orvane::test

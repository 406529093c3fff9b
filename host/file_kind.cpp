/*
 * Finds a file's kind by a linear search through a small table of extensions, and turns a kind
 * into its name by using the enum value as an index. No extension stands in two rows, so the order
 * of the rows does not affect the result.
 */
#include "file_kind.h"

#include <initializer_list>

namespace orvane::host {
namespace {

struct Row {
    FileKind kind;
    // Only refers to its strings; they last because kindRows is a namespace-scope constant.
    std::initializer_list<std::string_view> exts;
};

const std::array<Row, 5> kindRows{{
    {FileKind::Video, {"mp4", "mov", "mkv", "avi", "webm", "m4v", "wmv"}},
    {FileKind::Image, {"jpg", "jpeg", "png", "heic", "gif", "webp", "raw", "psd", "tiff", "bmp"}},
    {FileKind::Archive, {"zip", "rar", "7z", "tar", "gz", "xz", "bz2"}},
    {FileKind::Disk, {"dmg", "iso", "img", "pkg", "msi", "exe", "vmdk", "vdi", "qcow2"}},
    {FileKind::Doc,
     {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt", "key", "pages", "numbers"}},
}};

} // namespace

FileKind fileKindOf(std::string_view ext) {
    if (ext.empty()) return FileKind::Other;
    for (const Row& row : kindRows)
        for (std::string_view candidate : row.exts)
            if (candidate == ext) return row.kind;
    return FileKind::Other;
}

std::string_view fileKindName(FileKind kind) {
    // Must follow the order of FileKind: Disk has the value 3 and so picks "disk".
    static constexpr std::array<std::string_view, kFileKinds> names{"video", "image", "archive",
                                                                    "disk",  "doc",   "other"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace orvane::host

/*
 * Sorts file extensions into a few broad kinds by looking through a fixed table. The comparison is
 * exact, so the extension must come in lower case and without its dot: "mp4" gives "video", while
 * "MP4" and ".mp4" give "other".
 */
#include "cli/output/file_kind.h"

#include <algorithm>
#include <initializer_list>

namespace orvane::cli {

std::string_view fileKind(std::string_view ext) {
    struct Kind {
        std::string_view name;
        std::initializer_list<std::string_view> extensions;
    };
    // The names are string literals, so the returned view stays valid for the whole run.
    static const Kind kKinds[] = {
        {"video", {"mp4", "mov", "mkv", "avi", "webm", "m4v", "wmv"}},
        {"image", {"jpg", "jpeg", "png", "heic", "gif", "webp", "raw", "psd", "tiff", "bmp"}},
        {"archive", {"zip", "rar", "7z", "tar", "gz", "xz", "bz2"}},
        {"disk", {"dmg", "iso", "img", "pkg", "msi", "exe", "vmdk", "vdi", "qcow2"}},
        {"doc",
         {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt", "key", "pages", "numbers"}},
    };
    for (const auto& kind : kKinds)
        if (std::find(kind.extensions.begin(), kind.extensions.end(), ext) != kind.extensions.end())
            return kind.name;
    return "other";
}

} // namespace orvane::cli

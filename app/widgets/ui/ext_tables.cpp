#include "ext_tables.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace orvane::app::ui {
namespace {

struct Row {
    std::string_view name;
    std::initializer_list<std::string_view> exts;
};

// First matching row wins, so the order of rows is part of the rule.
const std::array<Row, 6> iconRows{{
    {"movie", {"mp4", "mov", "mkv", "avi", "webm", "m4v"}},
    {"image", {"jpg", "jpeg", "png", "heic", "gif", "webp", "raw", "psd"}},
    {"folder_zip", {"zip", "rar", "7z", "tar", "gz", "xz"}},
    {"album", {"dmg", "iso", "img", "pkg", "msi", "exe"}},
    {"description", {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt"}},
    {"music_note", {"mp3", "wav", "flac", "aac", "m4a"}},
}};

const std::array<Row, 5> categoryRows{{
    {"video", {"mp4", "mov", "mkv", "avi", "webm", "m4v", "wmv"}},
    {"image", {"jpg", "jpeg", "png", "heic", "gif", "webp", "raw", "psd", "tiff", "bmp"}},
    {"archive", {"zip", "rar", "7z", "tar", "gz", "xz", "bz2"}},
    {"disk", {"dmg", "iso", "img", "pkg", "msi", "exe", "vmdk", "vdi", "qcow2"}},
    {"doc", {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx", "txt", "key", "pages", "numbers"}},
}};

template <std::size_t N>
QString lookUp(const std::array<Row, N>& rows, const QString& ext, const char* fallback) {
    const QByteArray utf8 = ext.toUtf8();
    const std::string_view wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    for (const Row& row : rows) {
        for (std::string_view candidate : row.exts) {
            if (candidate == wanted)
                return QString::fromLatin1(row.name.data(), qsizetype(row.name.size()));
        }
    }
    return QString::fromLatin1(fallback);
}

} // namespace

QString iconForExt(const QString& ext) {
    return lookUp(iconRows, ext, "insert_drive_file");
}

QString extCategory(const QString& ext) {
    return lookUp(categoryRows, ext, "other");
}

} // namespace orvane::app::ui

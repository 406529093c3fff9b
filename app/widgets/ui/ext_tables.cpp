/*
 * Looks up an extension by exact text and returns an icon name or a kind name. iconForExt scans
 * the rows below, while extCategory asks the host for the kind and converts its name.
 */
#include "ext_tables.h"

#include "host/file_kind.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace orvane::app::ui {
namespace {

// Owns nothing: the fields refer to literals and arrays that live as long as the table.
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

// Passes the length explicitly, since a string_view need not end in a null.
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QString iconForExt(const QString& ext) {
    const QByteArray utf8 = ext.toUtf8();
    // The view borrows the buffer of utf8, which must outlive the search.
    const std::string_view wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    for (const Row& row : iconRows)
        for (std::string_view candidate : row.exts)
            if (candidate == wanted) return latin1(row.name);
    // Nothing is normalised before the search, so "PNG" and ".png" both end here.
    return QStringLiteral("insert_drive_file");
}

QString extCategory(const QString& ext) {
    const QByteArray utf8 = ext.toUtf8();
    return latin1(host::fileKindName(host::fileKindOf(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())))));
}

} // namespace orvane::app::ui

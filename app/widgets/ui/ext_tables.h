#pragma once

// The two tables that classify a file by its extension: which icon a file row
// shows, and which kind the large-files filters put it in (the host's
// fileKindOf, which the disk analysis sorts by too). The tables differ on
// purpose (wmv has a kind but the generic icon; audio has an icon but no
// kind), so they are kept as two lists rather than one.
//
// Contract: the extension is compared exactly as the host sends it (lower
// case, no dot); anything that matches no row, the empty text included, gets
// the fallback. Pure functions, safe from any thread.

#include <QString>

namespace orvane::app::ui {

// A Material icon name: movie, image, folder_zip, album, description,
// music_note, or insert_drive_file.
QString iconForExt(const QString& ext);

// "video", "image", "archive", "disk", "doc" or "other".
QString extCategory(const QString& ext);

} // namespace orvane::app::ui

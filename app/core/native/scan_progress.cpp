/*
 * Reads progress events from the host's map and turns the latest one, if there is one, into a map
 * for QML.
 */
#include "scan_progress.h"

#include "value_reader.h"

namespace orvane::app {

ScanProgress ScanProgress::fromMap(const host::ValueMap& map) {
    ScanProgress progress;
    progress.task = readText(map, "task");
    progress.path = readText(map, "path");
    progress.count = readInt(map, "count");
    progress.bytes = readInt(map, "bytes");
    return progress;
}

QVariant ScanProgress::toVariant(const std::optional<ScanProgress>& progress) {
    // No progress gives an invalid variant, which QML sees as undefined.
    if (!progress) return {};
    // QML looks these keys up by name, so renaming one breaks its readers without a compile error.
    return QVariantMap{{QStringLiteral("task"), progress->task},
                       {QStringLiteral("path"), progress->path},
                       {QStringLiteral("count"), progress->count},
                       {QStringLiteral("bytes"), progress->bytes}};
}

} // namespace orvane::app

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

} // namespace orvane::app

/*
 * Turns the host's history replies into plain records: run summaries, one run's detail with its
 * entries, and the result of an export. Each fromMap() starts from the default values and fills
 * the fields by key.
 */
#include "history_records.h"

#include "value_reader.h"

namespace orvane::app {

HistoryRunSummary HistoryRunSummary::fromMap(const host::ValueMap& map) {
    HistoryRunSummary summary;
    summary.run = readText(map, "run");
    summary.time = readInt(map, "time");
    summary.tool = readText(map, "tool");
    summary.items = readInt(map, "items");
    summary.bytes = readInt(map, "bytes");
    // This count and the next three have no Q_PROPERTY, so only C++ code can read them.
    summary.removed = readInt(map, "removed");
    summary.inTrash = readInt(map, "inTrash");
    summary.failed = readInt(map, "failed");
    summary.restored = readInt(map, "restored");
    summary.restorable = readInt(map, "restorable");
    summary.restorableBytes = readInt(map, "restorableBytes");
    return summary;
}

HistoryEntry HistoryEntry::fromMap(const host::ValueMap& map) {
    HistoryEntry entry;
    entry.path = readText(map, "path");
    entry.bytes = readInt(map, "bytes");
    entry.outcome = readText(map, "outcome");
    entry.reason = readText(map, "reason");
    entry.restorable = readFlag(map, "restorable");
    return entry;
}

HistoryRunDetail HistoryRunDetail::fromMap(const host::ValueMap& map) {
    HistoryRunDetail detail;
    detail.ok = readFlag(map, "ok");
    detail.run = readText(map, "run");
    detail.time = readInt(map, "time");
    detail.tool = readText(map, "tool");
    // In a run's summary "items" is a number; here the same key holds a list of maps, each read by
    // HistoryEntry::fromMap().
    detail.items = readList<HistoryEntry>(map, "items", HistoryEntry::fromMap);
    return detail;
}

HistoryExport HistoryExport::fromMap(const host::ValueMap& map) {
    HistoryExport written;
    written.ok = readFlag(map, "ok");
    written.path = readText(map, "path");
    written.error = readText(map, "error");
    return written;
}

} // namespace orvane::app

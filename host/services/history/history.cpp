/*
 * Turns the stored history text into answers for the front ends and appends new records to it.
 * Each query reads and parses the whole text, folds it into runs and builds its ValueMap from
 * them, keeping nothing between calls. Whether an item can be restored is asked of the bin while
 * the answer is built, so it can change from call to call with the same history. Writing goes the
 * other way: HistoryWriter opens the file at its first record and holds it until it is destroyed.
 */
#include "history.h"

#include "history_runs.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace orvane::host::services {
namespace {

constexpr const char* kNoSuchRun = "no such run";

std::vector<HistoryRun> readRuns(const std::string& folder) {
    return foldHistory(parseHistory(readHistoryText(folder)));
}

// The two cheap tests come first, so the bin is asked only about items recorded as in the bin with
// a known place.
bool isRestorable(const HistoryItem& item, Trash& trash) {
    return item.outcome == history_outcome::kInTrash && !item.where.empty() &&
           trash.holds(item.where, item.origin);
}

// Tallies one run. With 100 bytes removed, 200 in the bin and still held, and 300 recorded in the
// bin but no longer held, bytes is 600, removed 1, inTrash 2, restorable 1 and restorableBytes
// 200.
ValueMap runSummary(const HistoryRun& run, Trash& trash) {
    std::int64_t bytes = 0, removed = 0, inTrash = 0, failed = 0, restored = 0, restorable = 0,
                 restorableBytes = 0;
    for (const HistoryItem& item : run.items) {
        bytes += item.bytes;
        if (item.outcome == history_outcome::kRemoved) ++removed;
        if (item.outcome == history_outcome::kFailed) ++failed;
        if (item.outcome == history_outcome::kRestored) ++restored;
        // The bin counts below concern this outcome alone. An item with an outcome none of these
        // tests know still adds to items and bytes.
        if (item.outcome != history_outcome::kInTrash) continue;
        ++inTrash;
        if (!isRestorable(item, trash)) continue;
        ++restorable;
        restorableBytes += item.bytes;
    }
    return ValueMap{{"run", run.id},
                    {"time", run.time},
                    {"tool", run.tool},
                    {"items", static_cast<std::int64_t>(run.items.size())},
                    {"bytes", bytes},
                    {"removed", removed},
                    {"inTrash", inTrash},
                    {"failed", failed},
                    {"restored", restored},
                    {"restorable", restorable},
                    {"restorableBytes", restorableBytes}};
}

ValueMap failure(const std::string& error) {
    return ValueMap{{"ok", false}, {"error", error}};
}

// RFC 4180: a field with a comma, quote or line break is quoted, its quotes
// doubled.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    // A field a"b comes out as "a""b", with the outer quotes added around the loop.
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::string isoTime(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds at{std::chrono::seconds(seconds)};
    // Rounding down, not towards zero, keeps the clock part from going negative: -1 gives
    // 1969-12-31T23:59:59Z, and 90061 gives 1970-01-02T01:01:01Z.
    const auto day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

// The trash column carries the item's where; its origin is not exported. A run without items gives
// the header row alone.
std::string runCsv(const HistoryRun& run) {
    std::string csv = "run,time,tool,path,bytes,outcome,reason,trash\r\n";
    // These fields are the same on every row, so they are built once. The time needs no quoting,
    // as its format has no comma, quote or line break.
    const std::string runFields =
        csvField(run.id) + ',' + isoTime(run.time) + ',' + csvField(run.tool) + ',';
    for (const HistoryItem& item : run.items)
        csv += runFields + csvField(item.path) + ',' + std::to_string(item.bytes) + ',' +
               csvField(item.outcome) + ',' + csvField(item.reason) + ',' + csvField(item.where) +
               "\r\n";
    return csv;
}

} // namespace

HistoryWriter::HistoryWriter(std::string folder, std::string run, std::string tool)
    : m_folder(std::move(folder)), m_run(std::move(run)), m_tool(std::move(tool)) {}

HistoryWriter::~HistoryWriter() = default;

void HistoryWriter::add(std::string_view outcome, const std::string& path, std::int64_t bytes,
                        const std::string& where, const std::string& origin,
                        std::string_view reason) {
    if (m_folder.empty()) return;
    // Trimming must come before opening: HistoryFile holds the lock shared for its whole life, and
    // trimHistory gives up when it cannot have the lock alone. The record is added whether or not
    // anything was trimmed. If the open fails, m_file is set all the same, so later calls do not
    // try again.
    if (!m_file) {
        trimHistory(m_folder);
        m_file = std::make_unique<HistoryFile>(m_folder);
    }
    // The values follow the field order of HistoryRecord; most are strings, so two swapped ones
    // would still compile. The time is taken per record, so the records of a long run can differ
    // in it.
    const HistoryRecord record{m_run,
                               static_cast<std::int64_t>(std::time(nullptr)),
                               m_tool,
                               std::string(outcome),
                               bytes,
                               path,
                               where,
                               origin,
                               std::string(reason)};
    m_file->append(historyLine(record));
}

ValueMap listHistoryIn(const std::string& folder, Trash& trash) {
    const std::vector<HistoryRun> runs = readRuns(folder);
    ValueList listed;
    listed.reserve(runs.size());
    // Going backwards through the folded runs puts the newest first in the answer.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        listed.emplace_back(runSummary(*run, trash));
    return ValueMap{{"runs", std::move(listed)}};
}

ValueMap historyRunIn(const std::string& folder, Trash& trash, std::string_view id) {
    const std::vector<HistoryRun> runs = readRuns(folder);
    // The result points into runs, which therefore has to stay alive and unchanged until the
    // answer is built.
    const HistoryRun* run = findRun(runs, id);
    if (!run) return failure(kNoSuchRun);
    ValueList items;
    items.reserve(run->items.size());
    for (const HistoryItem& item : run->items)
        items.emplace_back(ValueMap{{"path", item.path},
                                    {"bytes", item.bytes},
                                    {"outcome", item.outcome},
                                    {"where", item.where},
                                    {"reason", item.reason},
                                    {"restorable", isRestorable(item, trash)}});
    return ValueMap{{"ok", true},
                    {"run", run->id},
                    {"time", run->time},
                    {"tool", run->tool},
                    {"items", std::move(items)}};
}

ValueMap exportHistoryRunIn(const std::string& folder, std::string_view id,
                            const std::string& destination) {
    const std::vector<HistoryRun> runs = readRuns(folder);
    const HistoryRun* run = findRun(runs, id);
    if (!run) return failure(kNoSuchRun);
    std::string csv = runCsv(*run);
    // Without a destination the text itself is the answer and nothing is written.
    if (destination.empty()) return ValueMap{{"ok", true}, {"csv", std::move(csv)}};
    // The file is named after the id found, not the one asked for, which may be only its first
    // characters.
    std::string written = writeNewFile(destination, "orvane-history-" + run->id, ".csv", csv);
    if (written.empty()) return failure("cannot write in " + destination);
    return ValueMap{{"ok", true}, {"path", std::move(written)}};
}

ValueMap listHistory(ServiceContext&, const Args&) {
    // The bin is opened for this call and lent to listHistoryIn by reference, so it must outlive
    // that call.
    const auto trash = openUserTrash();
    return listHistoryIn(userHistoryFolder(), *trash);
}

ValueMap historyRun(ServiceContext&, const Args& args) {
    const auto trash = openUserTrash();
    return historyRunIn(userHistoryFolder(), *trash, args.argString("run", ""));
}

// No bin is opened here, since the CSV has recorded outcomes only and no restorable column.
ValueMap exportHistoryRun(ServiceContext&, const Args& args) {
    return exportHistoryRunIn(userHistoryFolder(), args.argString("run", ""),
                              args.argString("folder", ""));
}

} // namespace orvane::host::services

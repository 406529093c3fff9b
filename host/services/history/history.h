#pragma once

// The deletion history as the services write it and the front ends read it.
//
// Every deletion (deleteItems, emptyTrash, the leftovers of uninstallApp)
// appends one record per path as each path is done, so a run cut short by a
// crash leaves the records of what it had done; a restore appends a
// "restored" record for each item it put back. history_record.h has the
// records and their names (tools, outcomes, reasons), history_file.h where
// they are kept.
//
// "listHistory": no arguments. {"runs": [...]}, newest first, each
//   {"run", "time", "tool", "items", "bytes", "removed", "inTrash", "failed",
//    "restored", "restorable", "restorableBytes"}: counts of the items by
//   their outcome now, "bytes" their sum, "restorable" the items the bin
//   still holds (emptying the bin or another program may have taken some).
// "historyRun": "run" (an id, or the start of one that only one run has).
//   {"ok": true, "run", "time", "tool", "items": [{"path", "bytes",
//   "outcome", "where", "reason", "restorable"}]} in the order the run named
//   them; {"ok": false, "error": "no such run"} when none matches.
// "exportHistoryRun": "run", "folder" (optional). The run as CSV (RFC 4180;
//   columns run, time, tool, path, bytes, outcome, reason, trash; time in ISO
//   8601 UTC): written to a new file "orvane-history-RUN.csv" in the folder
//   (never over a file: "-2", "-3"... are added) and {"ok": true, "path"};
//   without a folder {"ok": true, "csv": TEXT}. {"ok": false, "error"} when
//   the run is unknown or the file cannot be written.
//
// Contract: worker threads; the history is read whole for each call.

#include "../../args.h"
#include "../../service_context.h"
#include "../trash/trash.h"
#include "history_file.h"
#include "history_record.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvane::host::services {

// Appends the records of one run. Opens the file at the first record (and
// trims the history first when it has grown past its limit), so a run that
// records nothing leaves no trace.
class HistoryWriter {
  public:
    // folder "": records nothing.
    HistoryWriter(std::string folder, std::string run, std::string tool);
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    const std::string& run() const { return m_run; }
    void add(std::string_view outcome, const std::string& path, std::int64_t bytes,
             const std::string& where = {}, const std::string& origin = {},
             std::string_view reason = {});

  private:
    std::string m_folder;
    std::string m_run;
    std::string m_tool;
    std::unique_ptr<HistoryFile> m_file;
};

ValueMap listHistoryIn(const std::string& folder, Trash& trash);
ValueMap historyRunIn(const std::string& folder, Trash& trash, std::string_view run);
ValueMap exportHistoryRunIn(const std::string& folder, std::string_view run,
                            const std::string& destination);

// The methods, on the user's history and bins.
ValueMap listHistory(ServiceContext& context, const Args& args);
ValueMap historyRun(ServiceContext& context, const Args& args);
ValueMap exportHistoryRun(ServiceContext& context, const Args& args);

} // namespace orvane::host::services

/*
 * Reads the host's restore reply into a record, and makes the same record for a call that failed.
 */
#include "restore_result.h"

#include "value_reader.h"

namespace orvane::app {

RestoreResult RestoreResult::fromMap(const host::ValueMap& map) {
    RestoreResult result;
    result.restored = readTexts(map, "restored");
    result.conflict = readTexts(map, "conflict");
    result.gone = readTexts(map, "gone");
    result.failed = readTexts(map, "failed");
    result.reasons = readTexts(map, "reasons");
    result.restoredBytes = readInt(map, "restoredBytes");
    // The default is passed explicitly; the other flags read without one.
    result.ok = readFlag(map, "ok", true);
    result.error = readText(map, "error");
    return result;
}

RestoreResult RestoreResult::failure(const QString& error) {
    RestoreResult result;
    // Needed because ok starts true here, unlike in KeepList.
    result.ok = false;
    result.error = error;
    return result;
}

} // namespace orvane::app

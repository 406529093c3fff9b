/*
 * Takes a fresh run id from the host's history code.
 */
#include "deletion_mode.h"

#include "host/services/history/history_record.h"

namespace orvane::app {

QString DeletionMode::newRun() {
    return QString::fromStdString(host::services::newRunId());
}

} // namespace orvane::app

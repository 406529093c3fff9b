#include "../platform.h"
#include "entry_handles.h"
#include "remove_tree.h"
#include "text.h"

namespace orvane::host::platform {

MeasuredSize measurePath(const std::string& path, const std::atomic<bool>& cancel) {
    if (path.empty()) return {};
    // The entry itself: a link or junction named by the path measures 0.
    const OpenedEntry entry = openPath(toUtf16(path), FILE_READ_ATTRIBUTES, kShareAll, false);
    if (!entry.handle) return {};
    TreeWalkOptions options;
    options.cancel = &cancel;
    const TreeTally tally = walkTreeAt(entry.handle.get(), L"", TreeAction::Measure, options);
    return {tally.bytes, tally.complete};
}

} // namespace orvane::host::platform

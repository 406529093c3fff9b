#pragma once

// A deletion request as the tests of the deletion alone make it: the paths,
// the bin's mode and the caller's folders, nothing else asked.

#include "host/services/deletion/delete_items.h"

#include <string>
#include <vector>

namespace orvane::test {

inline host::services::DeletionRequest deletionOf(std::vector<std::string> paths, bool toTrash,
                                                  std::vector<std::string> roots = {}) {
    host::services::DeletionRequest request;
    request.paths = std::move(paths);
    request.toTrash = toTrash;
    request.roots = std::move(roots);
    return request;
}

} // namespace orvane::test

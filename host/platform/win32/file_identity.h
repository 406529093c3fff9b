#pragma once

#include "../folder_listing.h"

#include <cstdint>

namespace orvane::host::platform {

// The identity of a file id on a volume. A file system without 64-bit ids
// gives 0, and all ones means the id is not unique: such ids tell nothing,
// and each name counts on its own.
inline FileIdentity windowsFileIdentity(std::uint64_t volume, std::uint64_t fileId) {
    FileIdentity identity;
    identity.volume = volume;
    identity.index = fileId;
    identity.mayHaveOtherNames = fileId != 0 && fileId != ~std::uint64_t{0};
    return identity;
}

} // namespace orvane::host::platform

#pragma once

// A chain of folders far deeper than PATH_MAX, made and removed through
// descriptors: std::filesystem can neither reach its bottom nor remove it.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::test {

// Under `parent`, `levels` folders named "d", each inside the one before.
// Every level gets a file "f" of one byte; with a sibling, every level also
// gets a folder "s" beside its "d" holding a one-byte file, so that a walk
// has a folder left to visit at every level on its way back up.
struct DeepChain {
    std::size_t levels = 0;
    bool siblings = false;
};

// The bytes under parent/d when made with `chain`.
std::int64_t deepChainBytes(const DeepChain& chain);
bool makeDeepChain(const std::string& parent, const DeepChain& chain);
// Removes parent/d however deep it is.
bool removeDeepChain(const std::string& parent);

} // namespace orvane::test

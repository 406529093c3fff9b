#pragma once

// The scans' walk: every folder under a root, read by several threads at
// once, each folder handed whole to a visitor.
//
// Contract: walkFolders() returns when every folder has been read, the
// cancel flag rose, or a folder could not be read for a reason other than
// denial (the walk then ends quietly). Its helper threads are joined before
// it returns; an exception in one of them is rethrown to the caller. The
// visitor is called from any of the threads, never twice at once for the
// same folder; which folder comes first is not defined, so what a visitor
// builds must not depend on it.

#include "../platform/folder_listing.h"

#include <atomic>
#include <string>
#include <vector>

namespace orvane::host::scan {

// What the visitor learns about a folder it is given.
struct WalkedFolder {
    // The root as the caller gave it, then the names joined by joinPath.
    const std::string& path;
    // Whatever the visitor gave this folder when its parent was visited.
    void* token;
};

class FolderVisitor {
  public:
    virtual ~FolderVisitor() = default;
    // listing is partial when the cancel flag rose while it was read.
    // subfolderTokens arrives empty; a visitor that wants its folders back
    // pushes one token per entry of listing.folders, in order.
    virtual void visit(unsigned worker, const WalkedFolder& folder,
                       const platform::FolderListing& listing,
                       std::vector<void*>& subfolderTokens) = 0;
};

// How many threads the scans use for their walk and hashing: one per core,
// at most four, unless the environment variable ORVANE_SCAN_THREADS says
// otherwise (1 to 64).
unsigned scanThreads();

// Walks root with `threads` threads (worker numbers 0 .. threads - 1).
void walkFolders(const std::string& root, void* rootToken, platform::WalkRules rules,
                 const std::atomic<bool>& cancel, unsigned threads, FolderVisitor& visitor);

} // namespace orvane::host::scan

#pragma once

// Where a deletion may reach: a path is resolved from the nearest approved
// folder that holds it, one component at a time, never through a link or
// junction and never into another file system below that folder, so that a
// parent swapped for a link or mounted over after a scan leads nowhere.
//
// Contract: build one DeletionScope per call on the worker thread; resolve
// each path, then measure, move or remove what it names. The approved folders
// are the user's home, the system's cleaning roots that lie outside it (the
// home already holds the others, so a link or mount swapped in at one of
// them is caught) and the folders the caller names (the folder a scan
// walked). Refused, never touched: a path the path rule rejects, one with a
// "." or ".." component, one outside every approved folder, one that would
// pass through a link or a mount, a mount point itself, the file-system root,
// the home and every folder above it, and the standard user and XDG base
// folders (or, on Windows, the profile, the known folders and the Windows
// folder) themselves. A name shown with U+FFFD (not valid UTF-8, decoded
// lossily on the way to the caller) reaches the one entry it stands for, and
// is refused when it could stand for several. On Windows each name is opened
// as written from the folder above it (a trailing dot or space is part of
// the name), a short 8.3 name is refused, and the standard folders are known
// by their identity (volume and file id), not their text.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::host::platform {

// The bytes of regular files at or under a target, without following links.
struct TreeSize {
    std::int64_t bytes = 0;
    // A mount point lies inside (never counted, never entered).
    bool holdsMount = false;
};

// Why something of a target stayed: the first trouble the removal met.
enum class RemovalFault {
    None,
    Denied,      // no permission
    InUse,       // another program holds it
    ReadOnly,    // a read-only file system
    MountInside, // a mount point lies inside and stays
    Other,
};

struct Removal {
    // Nothing of the target is left.
    bool complete = true;
    // Bytes of the regular files removed, counted as each went.
    std::int64_t bytes = 0;
    // None when complete.
    RemovalFault fault = RemovalFault::None;
};

// Told now and then, during a long removal, of the bytes removed so far.
using RemovalProgress = std::function<void(std::int64_t removedBytes)>;

enum class TargetState { Absent, Present, Refused };

class DeletionTarget {
  public:
    struct Parts; // the platform's own handles

    DeletionTarget(TargetState state, std::unique_ptr<Parts> parts);
    DeletionTarget(DeletionTarget&&) noexcept;
    ~DeletionTarget();

    TargetState state() const { return m_state; }
    // Present only.
    TreeSize measure() const;
    Removal remove(const RemovalProgress& progress) const;
    const Parts& parts() const { return *m_parts; }

  private:
    TargetState m_state;
    std::unique_ptr<Parts> m_parts;
};

// The folders a deletion may start from, beside the user's home.
struct ApprovedFolders {
    // The host's own cleaning roots: what it offers lies below them.
    std::vector<std::string> cleaningRoots;
    // The host's own cleaning roots that it offers whole, as one item.
    std::vector<std::string> wholeItems;
    // The folders the caller names (the folder a scan walked).
    std::vector<std::string> callerRoots;
};

class DeletionScope {
  public:
    explicit DeletionScope(const ApprovedFolders& approved);
    DeletionScope(DeletionScope&&) noexcept;
    ~DeletionScope();

    DeletionTarget resolve(const std::string& path) const;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orvane::host::platform

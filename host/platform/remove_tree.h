#pragma once

// The permanent removal under every deletion: a file, a link or a whole
// folder tree, never following a link or junction and never leaving the
// chosen path.
//
// Contract: callable from any worker thread; keeps going after an error and
// reports it in the result. Windows: the path's own attributes are set to
// normal first, read-only entries are deleted too, and the final removal of
// a folder is retried while it is not yet empty. Linux: one fd-relative
// walk; links are removed as links, a folder on another file system or a
// mount point (at or under the path) is left alone and counts as an error,
// and a read-only folder the user owns is made writable before its entries
// go.

#include <string>

namespace orvane::host::platform {

// True when the removal met no error; an absent path (see isAbsent) is
// removed without error.
bool removeTree(const std::string& path);

// True when the path is known not to exist: its own status (not following a
// link) says so. On Linux a missing path whose text holds U+FFFD is never
// called absent: it may stand for a name that is not valid UTF-8 and lost its
// bytes on the way to the caller, so the real entry may still be there.
bool isAbsent(const std::string& path);

} // namespace orvane::host::platform

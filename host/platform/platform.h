#pragma once

// The operating-system primitives that several services share. Declared once
// here; win32/ and linux/ implement them, and CMake picks the set. Service
// logic calls these and carries no #ifdef.
//
// Paths are UTF-8 text on the channel. On Windows they are converted to UTF-16
// for every call; on Linux they stay bytes end to end, so a name that is not
// valid UTF-8 is still reachable.

#include "../poster.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvane::host::platform {

// The user's profile folder: FOLDERID_Profile on Windows, $HOME (else the
// passwd entry) on Linux. "" when it cannot be found.
std::string profileFolder();

// An environment variable's value; "" when missing, empty or (on Windows)
// 520 UTF-16 units or longer.
std::string envVar(std::string_view name);

// Makes the folder and every missing folder above it, for the user alone
// where the system has modes (0700). True when the folder is there.
bool makeFolders(const std::string& path);

// Last-write time in whole seconds since 1970, following links; 0 when it
// cannot be read.
std::int64_t modifiedTime(const std::string& path);

// Hands the memory the process has freed but the allocator still holds back
// to the system, so that a scan that let go of a hundred megabytes before
// building its reply does not count them twice. Linux: malloc_trim;
// Windows: HeapCompact of the process heap.
void returnFreedMemory();

// Total bytes of the regular files at or under path. Links, junctions and
// mount points are never entered or counted; unreadable folders are skipped.
// Checks cancel before each directory entry and returns the sum so far. The
// walk holds a bounded number of folders open and uses no stack per level,
// so neither the descriptor limit nor the depth of the tree cuts it short.
struct MeasuredSize {
    std::int64_t bytes = 0;
    // False when the sum is short of the whole: cancelled, a folder that
    // could not be read for a reason other than denial, or a tree that moved
    // under the walk.
    bool complete = true;
};
MeasuredSize measurePath(const std::string& path, const std::atomic<bool>& cancel);

inline std::int64_t pathSize(const std::string& path, const std::atomic<bool>& cancel) {
    return measurePath(path, cancel).bytes;
}

// The per-thread set-up a worker needs for its whole life, and its undoing
// before the worker's reply is queued (a COM single-threaded apartment on
// Windows; on Linux, OpenSSL's per-thread state is freed at the end, since a
// detached worker may not have finished exiting when the process does).
class ThreadApartment {
  public:
    ThreadApartment();
    ~ThreadApartment();
    ThreadApartment(const ThreadApartment&) = delete;
    ThreadApartment& operator=(const ThreadApartment&) = delete;

  private:
    bool m_initialised = false;
};

// Called once on the main thread. Returns the poster that wakes the main
// thread to run drain. Windows: creates the message-only window
// "OrvaneDispatcher" and posts it 0x8011 (the front end's loop must pump
// window messages); frontEndPoster is not used. Elsewhere: frontEndPoster.
// When the wake-up cannot be made (Windows: the window is not created), the
// poster is empty and error says why.
Poster makeMainThreadPoster(Poster frontEndPoster, std::function<void()> drain, std::string& error);

} // namespace orvane::host::platform

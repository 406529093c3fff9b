#pragma once

// The host in this process, driven the way the interface drives it: the same
// dispatcher and method table, one call at a time from the main thread. While
// a call runs its progress is drawn on standard error (progress_line.h) and
// a Ctrl-C becomes the host's own "cancel" (interrupt.h).
//
// Contract: one HostSession per process, used on the main thread only.

#include "host/channel.h"
#include "host/main_loop.h"
#include "host/value.h"

#include <string>
#include <string_view>

namespace orvane::cli {

class HostSession {
  public:
    HostSession();

    // "" when the host is ready, else why it could not start.
    std::string start();

    // The host's answer. progressTask names the progress records drawn while
    // it runs ("" for none).
    host::MethodResult call(const std::string& method, host::ValueMap arguments,
                            std::string_view progressTask = {});

    // A Ctrl-C reached a call of this session.
    bool interrupted() const;

  private:
    host::MainLoop m_loop;
};

} // namespace orvane::cli

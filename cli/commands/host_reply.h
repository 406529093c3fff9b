#pragma once

// What every subcommand does with the host's answer before reading it.

#include "cli/host_session.h"
#include "cli/output/output.h"

#include <optional>

namespace orvane::cli {

// The success value of a call, or nothing after complaining (the status
// for that is in `failure`).
std::optional<host::Value> replyOf(const host::MethodResult& result, const std::string& method,
                                   int& failure);

// For a scan that answered: 130 when a Ctrl-C cut it short (said on
// standard error), else `status`.
int scanStatus(const HostSession& session, int status);

// The folder a scan walks: the typed PATH made full, or the home folder.
// Nothing, after complaining, when the typed PATH does not exist: a scan of
// nothing would look like an empty folder.
std::optional<std::string> scanRoot(HostSession& session, const std::string& typed);

} // namespace orvane::cli

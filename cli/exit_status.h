#pragma once

// orvane-cli's exit statuses, the same for every subcommand.

namespace orvane::cli {

constexpr int kExitOk = 0;
constexpr int kExitSomeFailed = 1; // some items failed, or the job could not be done
constexpr int kExitUsage = 2;
constexpr int kExitNotImplemented = 3;
constexpr int kExitCancelled = 130; // 128 + SIGINT, as shells report it

} // namespace orvane::cli

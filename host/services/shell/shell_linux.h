#pragma once

// The programs the shell helpers start on Linux, as argument vectors.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

using Command = std::vector<std::string>;

// "file://" and the path made absolute (against the current folder), every
// byte but the unreserved characters and '/' percent-encoded, so that the
// URI is one argument no program can read as an option or a list.
std::string fileUri(std::string_view path);

// The file manager's ShowItems over the session bus, then, when that fails,
// xdg-open of the parent folder. Empty for "".
std::vector<Command> revealCommands(std::string_view path);

// xdg-open of the path's URI, or of trash:/// for "shell:RecycleBinFolder";
// empty for "".
std::vector<Command> openCommands(std::string_view path);

// Runs the commands one after another on a thread of their own until one
// exits with 0; returns at once.
void startInTurn(std::vector<Command> commands);

} // namespace orvane::host::services

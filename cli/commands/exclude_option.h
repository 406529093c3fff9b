#pragma once

// The keep-list on the command line: --exclude PATTERN for one scan, and
// the list's bad lines said once on standard error.

#include "cli/output/output.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace orvane::cli {

// --exclude PATTERN, as often as wanted.
void addExcludeOption(CLI::App& command, std::vector<std::string>& patterns);

// The scan's arguments with the patterns as its "exclude" rules.
void addExcludes(host::ValueMap& arguments, const std::vector<std::string>& patterns);

// Each line of the keep-list (or --exclude) that is no rule and was left out.
void reportKeepProblems(const host::Value& reply);

} // namespace orvane::cli

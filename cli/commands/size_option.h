#pragma once

// A size option such as --min 100M (human_size.h), checked by the parser.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace orvane::cli {

CLI::Option* addSizeOption(CLI::App& command, const std::string& name, std::int64_t& bytes,
                           const std::string& description);

} // namespace orvane::cli

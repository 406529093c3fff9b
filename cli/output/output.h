#pragma once

// How a subcommand writes its result on standard output: the host's reply as
// JSON (--json), or text for people with sizes in binary units (exact bytes
// with --bytes) and colour only where colourWanted() allows it. Messages
// about the run itself go to standard error.

#include "host/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::cli {

struct OutputOptions {
    bool json = false;
    bool exactBytes = false;
};

class Output {
  public:
    Output(OutputOptions options, bool colour);

    bool json() const { return m_options.json; }
    // The reply, unchanged, as one line of JSON.
    void writeJson(const host::Value& reply) const;

    std::string size(std::int64_t bytes) const;

    std::string bold(std::string_view text) const { return paint("1", text); }
    std::string dim(std::string_view text) const { return paint("2", text); }
    std::string red(std::string_view text) const { return paint("31", text); }
    std::string green(std::string_view text) const { return paint("32", text); }

  private:
    std::string paint(std::string_view code, std::string_view text) const;

    OutputOptions m_options;
    bool m_colour;
};

// "orvane-cli: " and the message, on standard error.
void complain(std::string_view message);

// Readers of reply maps: the value when it has the kind, else 0, "" or false.
std::int64_t intOf(const host::Value& value);
std::string textOf(const host::Value& value);
bool boolOf(const host::Value& value);
const host::ValueList& listOf(const host::Value& value);

} // namespace orvane::cli

/*
 * Applies the run's output choices to sizes and colour, and reads plain values out of the host's
 * replies. The readers do not report a value of the wrong kind: they return an empty default, so a
 * caller that must tell 0 from absent has to look at the value itself.
 */
#include "cli/output/output.h"

#include "cli/json_value.h"
#include "cli/output/human_size.h"

#include <iostream>

namespace orvane::cli {

Output::Output(OutputOptions options, bool colour) : m_options(options), m_colour(colour) {}

void Output::writeJson(const host::Value& reply) const {
    cli::writeJson(std::cout, reply);
    std::cout << '\n';
}

std::string Output::size(std::int64_t bytes) const {
    return m_options.exactBytes ? std::to_string(bytes) : humanSize(bytes);
}

std::string Output::paint(std::string_view code, std::string_view text) const {
    if (!m_colour) return std::string(text);
    // The closing code resets all attributes, so painted text nested in other painted text ends
    // the outer style early.
    return "\x1b[" + std::string(code) + "m" + std::string(text) + "\x1b[0m";
}

void complain(std::string_view message) {
    // Results already written come out before the message when both streams share a terminal.
    std::cout << std::flush;
    std::cerr << "orvane-cli: " << message << '\n';
}

std::int64_t intOf(const host::Value& value) {
    std::int64_t scratch = 0;
    const std::int64_t* number = value.intWidened(scratch);
    return number ? *number : 0;
}

std::string textOf(const host::Value& value) {
    const auto* text = value.getIf<std::string>();
    return text ? *text : std::string();
}

bool boolOf(const host::Value& value) {
    const auto* flag = value.getIf<bool>();
    return flag && *flag;
}

const host::ValueList& listOf(const host::Value& value) {
    // Static, so the reference returned for a value that is no list outlives the call.
    static const host::ValueList kEmpty;
    const auto* list = value.getIf<host::ValueList>();
    return list ? *list : kEmpty;
}

} // namespace orvane::cli

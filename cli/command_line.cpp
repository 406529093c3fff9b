/*
 * Reads the words of the `call` command line by hand into a ParsedCommandLine, and builds the help
 * text. Reading stops at the first fault, and the result then carries only an error message;
 * otherwise it carries either the help flag or a complete CallRequest. Options may stand before,
 * between or after the positional words, whose number is checked once all words are read. The help
 * takes its method names from the host's own tables.
 */
#include "cli/command_line.h"

#include "cli/json_value.h"
#include "host/method_table.h"

#include <charconv>
#include <sstream>
#include <string_view>
#include <vector>

namespace orvane::cli {
namespace {

// The number must use up the whole text and fit a long long: "250" gives 250, while "250ms", "+5",
// "-1" and an empty text return false and leave `out` untouched.
bool parseMilliseconds(std::string_view text, std::chrono::milliseconds& out) {
    long long value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = std::chrono::milliseconds(value);
    return true;
}

ParsedCommandLine usageError(std::string message) {
    ParsedCommandLine parsed;
    parsed.error = std::move(message);
    return parsed;
}

} // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // The views point into `arguments`, so whatever outlives this call is copied into a
    // std::string first.
    const std::vector<std::string_view> words(arguments.begin(), arguments.end());
    if (words.empty()) return usageError("missing command: expected 'call' or '--help'");
    // Help is recognised only as the first word; after `call`, --help is an unknown option.
    if (words[0] == "--help" || words[0] == "-h") return ParsedCommandLine{true, {}, {}};
    if (words[0] != "call") return usageError("unknown command '" + std::string(words[0]) + "'");

    CallRequest request;
    std::vector<std::string_view> positional;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "--events") {
            request.printEvents = true;
        } else if (word == "--cancel-after") {
            if (i + 1 == words.size()) return usageError("--cancel-after needs milliseconds");
            // The increment consumes the value, so the message below quotes the bad value and not
            // the option's name.
            if (!parseMilliseconds(words[++i], request.cancelAfter))
                return usageError("--cancel-after takes a whole number of milliseconds, not '" +
                                  std::string(words[i]) + "'");
        } else if (word.size() > 2 && word.substr(0, 2) == "--") {
            return usageError("unknown option '" + std::string(word) + "'");
        } else {
            // Words with a single dash land here too, so a negative number such as -5 can be given
            // as ARGS.
            positional.push_back(word);
        }
    }
    if (positional.empty()) return usageError("'call' needs a METHOD");
    // An unquoted {"a": 1} is split at the space by the shell and makes three positional words
    // with METHOD, hence the hint to quote it.
    if (positional.size() > 2)
        return usageError("too many arguments: ARGS must be one JSON value (quote it)");
    request.method = std::string(positional[0]);
    if (positional.size() == 2) {
        std::string error;
        auto value = parseJson(std::string(positional[1]), error);
        if (!value) return usageError("ARGS is not valid JSON: " + error);
        request.arguments = std::move(*value);
    }
    ParsedCommandLine parsed;
    parsed.call = std::move(request);
    return parsed;
}

std::string helpText() {
    std::ostringstream text;
    text << "Usage: orvane-cli call METHOD [ARGS] [--events] [--cancel-after MS]\n"
            "       orvane-cli --help\n\n"
            "Sends one call to Orvane's host, exactly as the interface does, and prints the\n"
            "reply as JSON on stdout.\n\n"
            "  ARGS              one JSON value, usually the argument map, e.g. "
            "'{\"path\":\"/tmp\"}'\n"
            "  --events          print each progress event as one JSON line on stderr\n"
            "  --cancel-after MS send \"cancel\" after MS milliseconds\n\n"
            "Exit status: 0 success, 2 usage error, 3 method not implemented.\n\n"
            "Methods answered at once:\n";
    for (const auto& method : host::mainThreadMethods())
        text << "  " << method.name << '\n';
    text << "Methods run on a worker thread:\n";
    for (const auto& method : host::workerMethods())
        text << "  " << method.name << '\n';
    return text.str();
}

} // namespace orvane::cli

/*
 * Carries --exclude patterns from the command line into a scan's arguments, and tells the user
 * which rules the reply says were left out. Parsing writes into the caller's vector, so it must
 * outlive the parse and be read only after it.
 */
#include "cli/commands/exclude_option.h"

namespace orvane::cli {

void addExcludeOption(CLI::App& command, std::vector<std::string>& patterns) {
    // expected(1) ties one value to each --exclude, so a PATH typed after it is not taken as a
    // second pattern; TakeAll collects the repeats.
    command
        .add_option("--exclude", patterns,
                    "leave out this path or pattern for this run, as a line of the keep-list "
                    "would (repeatable)")
        ->type_name("PATTERN")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void addExcludes(host::ValueMap& arguments, const std::vector<std::string>& patterns) {
    if (patterns.empty()) return;
    host::ValueList rules(patterns.begin(), patterns.end());
    arguments.insert_or_assign("exclude", std::move(rules));
}

void reportKeepProblems(const host::Value& reply) {
    for (const auto& problem : listOf(reply["keepProblems"])) {
        // A line of 0 or less marks a pattern that came from --exclude and so has no place in the
        // keep-list.
        const std::int64_t line = intOf(problem["line"]);
        complain((line > 0 ? "keep-list line " + std::to_string(line) : std::string("--exclude")) +
                 ": '" + textOf(problem["text"]) +
                 "' is neither a full path, a path under ~ nor a name pattern; left out");
    }
}

} // namespace orvane::cli

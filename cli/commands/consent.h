#pragma once

// The question a command asks before it changes the disk (deleting,
// restoring): on the terminal, unless the user said yes already (--yes).
// Without a terminal to ask on nothing is done: a script has to say --yes.

#include <optional>
#include <string>

namespace orvane::cli {

struct Question {
    std::string text;    // "Delete 3 items (1.0 KiB) permanently?"
    std::string verb;    // "deleted", "restored": what "Nothing ..." says
    std::string yesHint; // "delete without asking": what --yes would do
    std::string dryHint; // "see what would go": what --dry-run shows
};

// Nothing when the work may go ahead: `yes`, or the user answered yes.
// Otherwise the exit status: 0 when the user said no, 2 when there was no
// terminal to ask on.
std::optional<int> refuseUnlessAgreed(const Question& question, bool yes);

} // namespace orvane::cli

/*
 * Asks a yes/no question on the terminal and turns the answer into leave to go on, an empty
 * optional, or the exit status to stop with. Agreement given beforehand skips the question and the
 * terminal check.
 */
#include "cli/commands/consent.h"

#include "cli/exit_status.h"
#include "cli/output/output.h"
#include "cli/platform/terminal.h"

#include <iostream>

namespace orvane::cli {
namespace {

enum class Answer { Yes, No, Unaskable };

Answer ask(const std::string& question) {
    if (!isTerminal(Stream::In)) return Answer::Unaskable;
    // Flushed first so that earlier output appears before the question, which goes to stderr to
    // stay out of a redirected stdout.
    std::cout << std::flush;
    std::cerr << question << " [y/N] " << std::flush;
    std::string answer;
    // End of input counts as no, as does anything but the three exact spellings below; "YES"
    // declines.
    if (!std::getline(std::cin, answer)) return Answer::No;
    return answer == "y" || answer == "Y" || answer == "yes" ? Answer::Yes : Answer::No;
}

} // namespace

std::optional<int> refuseUnlessAgreed(const Question& question, bool yes) {
    if (yes) return std::nullopt;
    switch (ask(question.text)) {
    case Answer::Yes:
        return std::nullopt;
    case Answer::No:
        std::cerr << "Nothing " << question.verb << ".\n";
        return kExitOk;
    case Answer::Unaskable:
        break;
    }
    complain("nothing " + question.verb + ": there is no terminal to ask on; add --yes to " +
             question.yesHint + ", or --dry-run to " + question.dryHint);
    return kExitUsage;
}

} // namespace orvane::cli

#include "../../text_case.h"
#include "keep_syntax.h"

namespace orvane::host::services::keep_syntax {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isAnchored(std::string_view rule) {
    const bool drive = rule.size() >= 3 &&
                       ((rule[0] >= 'A' && rule[0] <= 'Z') || (rule[0] >= 'a' && rule[0] <= 'z')) &&
                       rule[1] == ':' && isSeparator(rule[2]);
    return drive || (rule.size() > 2 && isSeparator(rule[0]) && isSeparator(rule[1]));
}

// The shell compares names without regard to case.
std::string comparable(std::string_view name) {
    return toLowerText(name);
}

} // namespace orvane::host::services::keep_syntax

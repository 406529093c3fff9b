/*
 * Parses keep-list lines into rules and tests paths against them. Rules and paths are both split
 * into names by keepNames, so they are compared name by name and in the same normal form. A rule
 * with a separator is anchored and matched from the path's first name on, while a bare name may
 * match at any depth. Lines that make no rule are collected as problems with their line number.
 */
#include "keep_rules.h"

#include "keep_syntax.h"

#include <algorithm>
#include <optional>

namespace orvane::host::services {
namespace {

constexpr std::string_view kAnyFolders = "**";

bool hasSeparator(std::string_view text) {
    return std::any_of(text.begin(), text.end(), keep_syntax::isSeparator);
}

bool hasWildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool isContinuationByte(char c) {
    // In UTF-8, the bytes after a character's first have 10 as their top bits.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// "~" and "~/..." begin at the home; "~name" is another user's home, which
// this list does not reach.
std::optional<std::string> withHome(std::string_view rule, const std::string& home) {
    // With the home "/home/u", "~/a" becomes "/home/u/a" and "~" the home itself. "~bob/a", or any
    // tilde rule without a known home, gives nothing and ends up as a problem.
    if (!rule.starts_with('~')) return std::string(rule);
    if (rule.size() > 1 && !keep_syntax::isSeparator(rule[1])) return std::nullopt;
    if (home.empty()) return std::nullopt;
    return home + std::string(rule.substr(1));
}

// The rule's names from position ri match the path's from pi, the rule
// ending at the path's end or above it (a folder's rule keeps what is in
// it).
bool matchesFrom(const std::vector<std::string>& rule, std::size_t ri,
                 const std::vector<std::string>& path, std::size_t pi) {
    while (ri < rule.size()) {
        if (rule[ri] == kAnyFolders) {
            for (std::size_t skip = pi; skip <= path.size(); ++skip)
                if (matchesFrom(rule, ri + 1, path, skip)) return true;
            return false;
        }
        if (pi == path.size() || !nameMatches(rule[ri], path[pi])) return false;
        ++ri;
        ++pi;
    }
    return true;
}

} // namespace

// The result is a view into the argument and must not outlive it.
std::string_view keepLineText(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

std::vector<std::string> keepNames(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // Runs one step past the end, so the last name is stored without a separator after it. Empty
    // names are dropped: "/a//b/" gives "a" and "b".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !keep_syntax::isSeparator(path[i])) continue;
        if (i > start) names.push_back(keep_syntax::comparable(path.substr(start, i - start)));
        start = i + 1;
    }
    return names;
}

// Remembers the latest star and, on a mismatch, lets it take one more byte and tries again. With
// "*.log" and "a.b.log", the first dot matches but "l" meets "b", so the star grows until it
// covers "a.b". Earlier stars need no second try, which avoids recursion.
bool nameMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t starAt = std::string_view::npos, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            ++n;
            // Skips the rest of a multi-byte character, so "?" stands for one character and not
            // one byte.
            while (n < name.size() && isContinuationByte(name[n]))
                ++n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    // Stars left over match nothing at all, so "a*" matches "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

KeepRules KeepRules::parse(std::string_view text, const std::string& home) {
    KeepRules rules;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        rules.addLine(line, ++number, home);
    }
    return rules;
}

void KeepRules::add(std::string_view rule, const std::string& home) {
    addLine(rule, 0, home);
}

void KeepRules::addLine(std::string_view line, int number, const std::string& home) {
    const std::string_view text = keepLineText(line);
    if (text.empty() || text.starts_with('#')) return;
    const auto expanded = withHome(text, home);
    // Judged after the tilde is replaced: "node_modules" is a bare name, while "~" has become a
    // full path.
    const bool nameOnly = expanded && !hasSeparator(*expanded);
    if (!expanded || text.find('\0') != std::string_view::npos ||
        (!nameOnly && !keep_syntax::isAnchored(*expanded))) {
        m_problems.push_back({number, std::string(text)});
        return;
    }
    Rule rule;
    rule.names = keepNames(*expanded);
    rule.anchored = !nameOnly;
    rule.literal = rule.anchored && !hasWildcard(*expanded);
    // A rule without names would match each path, since matchesFrom succeeds at once when no names
    // are left to compare.
    if (rule.names.empty()) {
        m_problems.push_back({number, std::string(text)});
        return;
    }
    m_rules.push_back(std::move(rule));
}

bool KeepRules::keeps(std::string_view path) const {
    if (m_rules.empty()) return false;
    const std::vector<std::string> names = keepNames(path);
    return std::any_of(m_rules.begin(), m_rules.end(), [&](const Rule& rule) {
        // A match on the path's leading names is enough, so a rule for a folder also covers what
        // lies in it.
        if (rule.anchored) return matchesFrom(rule.names, 0, names, 0);
        return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            // A bare name has no separator, so it holds exactly one entry. It is tried on the
            // folders too, which keeps their contents.
            return nameMatches(rule.names.front(), name);
        });
    });
}

// Tells whether a kept path lies below the folder: with the rule /a/b/c, /a/b gives true, but
// /a/b/c itself gives false, as keeps() answers for that. Rules with wildcards and bare names are
// not considered, since they name no single place to compare with.
bool KeepRules::holdsKept(std::string_view folder) const {
    if (m_rules.empty()) return false;
    const std::vector<std::string> names = keepNames(folder);
    return std::any_of(m_rules.begin(), m_rules.end(), [&](const Rule& rule) {
        return rule.literal && rule.names.size() > names.size() &&
               std::equal(names.begin(), names.end(), rule.names.begin());
    });
}

} // namespace orvane::host::services

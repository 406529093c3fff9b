#pragma once

// The user's keep-list: what no scan lists and no deletion removes.
//
// One rule a line; "#" begins a comment line, blank lines are skipped.
// - A path: "/home/u/Projects", "~/Music" ("~" is the home folder): that
//   file or folder and everything below it.
// - A pattern with "*" (any run of characters within a name), "?" (one
//   character) and "**" (any number of whole folders), anchored at "/" or
//   "~" (Windows: a drive or "~"): "~/Downloads/*.iso", "/srv/**/keep".
// - A name or name pattern without any separator: that name at any depth
//   ("node_modules", "*.vdi").
// A pattern that names a folder keeps everything below it too. Windows
// compares without regard to case and takes "/" or "\" as separators.
// A line that is none of these (a relative path with folders, "~user") is
// a problem: reported with its line number and left out.
//
// Contract: immutable once built; keeps() may be called from any thread.

#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

struct KeepProblem {
    int line = 0; // from 1; 0 for a rule given on its own (an --exclude)
    std::string text;
};

class KeepRules {
  public:
    KeepRules() = default;

    // The rules of a keep-list's text, with "~" read as `home`.
    static KeepRules parse(std::string_view text, const std::string& home);

    // Adds one rule given apart from the file; a bad one becomes a problem.
    void add(std::string_view rule, const std::string& home);

    // The path, or a folder above it, is kept.
    bool keeps(std::string_view path) const;
    // A kept path rule lies below this folder: removing the folder whole
    // would take it.
    bool holdsKept(std::string_view folder) const;

    bool empty() const { return m_rules.empty(); }
    const std::vector<KeepProblem>& problems() const { return m_problems; }

  private:
    struct Rule {
        // The pattern's names in order; "**" stands for any run of folders.
        std::vector<std::string> names;
        bool anchored = false;
        bool literal = false;
    };

    void addLine(std::string_view line, int number, const std::string& home);

    std::vector<Rule> m_rules;
    std::vector<KeepProblem> m_problems;
};

// Splits a path or pattern into its names, in the platform's case for
// comparing; "" parts (repeated separators) are dropped.
std::vector<std::string> keepNames(std::string_view path);

// A line of the list as a rule reads it: without its surrounding blanks.
std::string_view keepLineText(std::string_view line);

// "*" and "?" within one name.
bool nameMatches(std::string_view pattern, std::string_view name);

} // namespace orvane::host::services

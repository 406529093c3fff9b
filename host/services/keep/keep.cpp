/*
 * Answers requests to show, extend and shorten the user's keep-list, and builds the rules that
 * scans apply. The request handlers supply the user's file and home folder to functions that take
 * both as arguments. A change reads the whole file into lines, edits the lines, writes them all
 * back and replies with a description of the new text. Line numbers tie the parts together: the
 * raw lines split here and the problems found by KeepRules::parse must count alike.
 */
#include "keep.h"

#include "../../platform/path_rule.h"
#include "../../platform/platform.h"
#include "keep_file.h"

#include <algorithm>

namespace orvane::host::services {
namespace {

ValueMap failure(const std::string& error) {
    return ValueMap{{"ok", false}, {"error", error}};
}

// Blank lines stay, so that index plus one is the line number, but a final line break opens no
// extra line: "a\r\n\r\nb\n" becomes "a", "" and "b". One trailing carriage return is dropped per
// line.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

// Ends each line with a bare line feed, so a rewritten file loses its carriage returns and gains a
// final line break if it had none. Without that break, the next rule appended by hand would run
// into the last one.
std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

ValueMap describe(const std::string& path, const std::string& text, const std::string& home) {
    const KeepRules parsed = KeepRules::parse(text, home);
    ValueList rules;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = keepLineText(lines[i]);
        const auto number = static_cast<std::int64_t>(i + 1);
        // Matches by line number, which is why both splits must count blank and comment lines. A
        // line refused by the parser is then reported once, under "problems", and not as a rule
        // too.
        const bool problem = std::any_of(parsed.problems().begin(), parsed.problems().end(),
                                         [&](const KeepProblem& p) { return p.line == number; });
        if (line.empty() || line.starts_with('#') || problem) continue;
        rules.push_back(ValueMap{{"line", number}, {"text", std::string(line)}});
    }
    return ValueMap{{"ok", true},
                    {"path", path},
                    {"rules", std::move(rules)},
                    {"problems", keepProblemsValue(parsed)}};
}

} // namespace

KeepRules userKeepRules(const Args& args) {
    const std::string home = platform::profileFolder();
    KeepRules rules = KeepRules::parse(readKeepList(userKeepListPath()).value_or(""), home);
    for (const auto& rule : args.argStringList("exclude"))
        rules.add(rule, home);
    return rules;
}

Value keepProblemsValue(const KeepRules& rules) {
    ValueList problems;
    for (const auto& problem : rules.problems())
        problems.push_back(
            ValueMap{{"line", static_cast<std::int64_t>(problem.line)}, {"text", problem.text}});
    return problems;
}

ValueMap keepListAt(const std::string& path, const std::string& home) {
    const auto text = readKeepList(path);
    if (!text) return failure("cannot read " + path);
    return describe(path, *text, home);
}

ValueMap keepAddAt(const std::string& path, const std::string& home,
                   const std::vector<std::string>& paths) {
    const auto text = readKeepList(path);
    if (!text) return failure("cannot read " + path);
    std::vector<std::string> lines = linesOf(*text);
    for (const auto& added : paths) {
        // A rule is a line of its own: a line break would make two.
        if (!platform::isUsablePath(added) || added.find_first_of("\r\n") != std::string::npos)
            continue;
        // Compares with the trimmed line, so "  /a" in the file already covers "/a". As lines
        // grows inside the loop, a path given twice in one request is also added once.
        const bool present = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return keepLineText(l) == added;
        });
        if (!present) lines.push_back(added);
    }
    if (!writeKeepList(path, textOf(lines))) return failure("cannot write " + path);
    // Describes the text just written without reading the file again, so the line numbers in the
    // reply are those after the change.
    return describe(path, textOf(lines), home);
}

ValueMap keepRemoveAt(const std::string& path, const std::string& home,
                      const std::vector<std::string>& rules) {
    const auto text = readKeepList(path);
    if (!text) return failure("cannot read " + path);
    std::vector<std::string> lines = linesOf(*text);
    // Each matching line goes, so duplicates of a rule leave together: the rule "/a" removes both
    // "/a" and "  /a ". The file is written back even when nothing matched.
    std::erase_if(lines, [&](const std::string& line) {
        return std::find(rules.begin(), rules.end(), keepLineText(line)) != rules.end();
    });
    if (!writeKeepList(path, textOf(lines))) return failure("cannot write " + path);
    return describe(path, textOf(lines), home);
}

ValueMap keepList(ServiceContext&, const Args&) {
    return keepListAt(userKeepListPath(), platform::profileFolder());
}

ValueMap keepAdd(ServiceContext&, const Args& args) {
    return keepAddAt(userKeepListPath(), platform::profileFolder(), args.argStringList("paths"));
}

ValueMap keepRemove(ServiceContext&, const Args& args) {
    return keepRemoveAt(userKeepListPath(), platform::profileFolder(), args.argStringList("rules"));
}

} // namespace orvane::host::services

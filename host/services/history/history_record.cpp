/*
 * Turns history records into lines of text and back, and makes and checks the names used in them.
 * Writing escapes the text fields so that a raw tab or line feed is only ever a separator, which
 * lets reading cut the text at line feeds and then at tabs before it undoes any escape. A line
 * that breaks the format is dropped whole, and reading goes on with the next.
 */
#include "history_record.h"

#include <algorithm>
#include <charconv>
#include <random>

namespace orvane::host::services {
namespace {

constexpr std::string_view kVersion = "1";
constexpr std::string_view kClose = ".";
// Version, run, time, tool, outcome, bytes, path, where, origin, reason and the closing dot.
constexpr std::size_t kFields = 11;
constexpr std::size_t kMaxRunId = 32;

// The backslash is escaped too, so that a path holding a real backslash followed by t does not
// come back with a tab.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has no letter after it, so the field is refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

std::optional<std::int64_t> number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be used up: -5 is accepted, while 12x, +5, an empty field and a value
    // too large for 64 bits are not.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Empty fields are kept, so a line with ten tabs gives eleven fields. The views point into the
// line and are valid only as long as its text.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

} // namespace

std::string historyLine(const HistoryRecord& record) {
    std::string line;
    const auto add = [&line](std::string_view field) {
        line += field;
        line += '\t';
    };
    add(kVersion);
    add(escaped(record.run));
    add(std::to_string(record.time));
    add(escaped(record.tool));
    add(escaped(record.outcome));
    add(std::to_string(record.bytes));
    // This order is the one parseHistoryLine expects at fields 6 to 9; a change here needs one
    // there.
    for (const std::string* text : {&record.path, &record.where, &record.origin, &record.reason})
        add(escaped(*text));
    line += kClose;
    line += '\n';
    return line;
}

std::optional<HistoryRecord> parseHistoryLine(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    const std::vector<std::string_view> fields = split(line);
    // The count is tested first, which makes the fixed indexes here and below valid.
    if (fields.size() != kFields || fields[0] != kVersion || fields.back() != kClose)
        return std::nullopt;
    HistoryRecord record;
    const auto time = number(fields[2]);
    const auto bytes = number(fields[5]);
    if (!time || !bytes) return std::nullopt;
    record.time = *time;
    record.bytes = *bytes;
    std::string* texts[] = {&record.run,   &record.tool,   &record.outcome, &record.path,
                            &record.where, &record.origin, &record.reason};
    // Each number is the field for the string at the same place in texts: the fourth entry, 6,
    // fills path. Fields 2 and 5 are the numbers read above.
    const std::size_t at[] = {1, 3, 4, 6, 7, 8, 9};
    for (std::size_t i = 0; i < std::size(at); ++i) {
        auto text = unescaped(fields[at[i]]);
        if (!text) return std::nullopt;
        *texts[i] = std::move(*text);
    }
    if (record.run.empty()) return std::nullopt;
    return record;
}

std::vector<HistoryRecord> parseHistory(std::string_view text) {
    std::vector<HistoryRecord> records;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // A last line without its line feed was cut short while written.
        if (end == std::string_view::npos) break;
        if (auto record = parseHistoryLine(text.substr(0, end)))
            records.push_back(std::move(*record));
        text.remove_prefix(end + 1);
    }
    return records;
}

std::string newRunId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id(8, '0');
    for (char& c : id)
        c = kDigits[digit(source)];
    return id;
}

bool isRunId(std::string_view text) {
    return !text.empty() && text.size() <= kMaxRunId &&
           std::all_of(text.begin(), text.end(), [](char c) {
               // Spelled-out ranges do not depend on the locale and refuse every byte outside
               // ASCII.
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '-' || c == '_';
           });
}

std::string_view knownTool(std::string_view tool) {
    const auto& all = history_tool::kAll;
    const auto it = std::find(all.begin(), all.end(), tool);
    // The view returned is of a constant in history_tool, not of the argument, so it stays valid
    // after the caller's string is gone.
    return it == all.end() ? history_tool::kOther : *it;
}

} // namespace orvane::host::services

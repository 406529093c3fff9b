/*
 * Prepares uninstall commands as plain text and runs nothing: one function turns an msiexec
 * install switch into the uninstall switch, the other cuts a command line into arguments. They are
 * independent of each other, and only ASCII letters are folded, so other bytes pass through
 * unchanged.
 */
#include "command.h"

namespace orvane::host::services {
namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool namesMsiexec(const std::string& command) {
    std::string lowered = command;
    for (char& c : lowered)
        c = asciiLower(c);
    // A substring match, so a full path or a quoted program name counts too.
    return lowered.find("msiexec") != std::string::npos;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

std::string rewriteUninstallCommand(std::string command) {
    if (!namesMsiexec(command)) return command;
    // Starts at 1 because the character before the switch is read as well.
    for (size_t i = 1; i + 1 < command.size(); ++i) {
        const bool isSwitch = (command[i] == '/' || command[i] == '-') && command[i - 1] == ' ';
        if (!isSwitch || asciiLower(command[i + 1]) != 'i') continue;
        const size_t after = i + 2;
        // What follows must end the switch, so "/i{code}" matches but "/installer" does not.
        if (after == command.size() || command[after] == '{' || command[after] == ' ') {
            command[i + 1] = 'X';
            break;
        }
    }
    return command;
}

std::optional<std::vector<std::string>> splitCommandLine(std::string_view command) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word.empty() so that '' still yields an empty argument: a '' b gives three
    // words.
    bool inWord = false;
    for (size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (isBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == '\'') {
            const size_t close = command.find('\'', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            // Appends to the current word, so a'b c'd becomes the single word "ab cd".
            word.append(command.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '"') {
            for (++i;; ++i) {
                if (i == command.size()) return std::nullopt;
                if (command[i] == '"') break;
                const bool escapes =
                    command[i] == '\\' && i + 1 < command.size() &&
                    std::string_view("\"\\$`").find(command[i + 1]) != std::string_view::npos;
                if (escapes) ++i;
                word += command[i];
            }
        } else if (c == '\\') {
            if (++i == command.size()) return std::nullopt;
            word += command[i];
        } else {
            word += c;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

} // namespace orvane::host::services

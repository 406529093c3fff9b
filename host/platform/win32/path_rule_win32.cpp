/*
 * Decides from the text alone whether a path is fully qualified, by drive or by share, and free of
 * wildcards, angle brackets, quotes and NULs. The file system is not asked, so a usable path need
 * not exist.
 */
#include "../path_rule.h"

namespace orvane::host::platform {
namespace {

bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

bool isDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "\\server\share": both names present; "\\?\" and "\\.\" name devices and
// skip the normalisation every other check relies on.
bool isUncPath(std::string_view path) {
    if (path.size() < 5 || !isSeparator(path[0]) || !isSeparator(path[1])) return false;
    const std::string_view rest = path.substr(2);
    const auto split = rest.find_first_of("\\/");
    // "\\server\" fails on the last test: its separator ends the text and no share follows.
    if (split == 0 || split == std::string_view::npos || split + 1 == rest.size()) return false;
    const std::string_view server = rest.substr(0, split);
    return server != "?" && server != ".";
}

} // namespace

bool isUsablePath(std::string_view path) {
    // The length of 6 keeps the NUL in the set; without it the literal would end at the quote.
    if (path.find_first_of(std::string_view("*?<>\"\0", 6)) != std::string_view::npos) return false;
    const bool drivePath =
        path.size() >= 3 && isDriveLetter(path[0]) && path[1] == ':' && isSeparator(path[2]);
    return drivePath || isUncPath(path);
}

} // namespace orvane::host::platform

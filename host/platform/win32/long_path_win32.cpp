/*
 * Turns a fully qualified drive or share path into its extended-length form, or gives an empty
 * string for text it refuses. extendedPath writes the prefix and the root, and appendComponents
 * checks and adds the rest piece by piece. A refusal can leave half a path in out, so extendedPath
 * then returns a fresh empty string.
 */
#include "long_path.h"

namespace orvane::host::platform {
namespace {

bool isSeparator(wchar_t unit) {
    return unit == L'\\' || unit == L'/';
}

bool isDriveLetter(wchar_t unit) {
    return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z');
}

// Appends the components of rest, one backslash before each; false on a
// "." or ".." component or one with a ":" (an alternate data stream).
bool appendComponents(std::wstring_view rest, std::wstring& out) {
    std::size_t start = 0;
    while (start < rest.size()) {
        std::size_t end = start;
        while (end < rest.size() && !isSeparator(rest[end]))
            ++end;
        const std::wstring_view part = rest.substr(start, end - start);
        if (part == L"." || part == L".." || part.find(L':') != std::wstring_view::npos)
            return false;
        // Doubled and trailing separators yield empty parts, which add nothing. out must hold a
        // prefix by now, since its last unit is read.
        if (!part.empty()) {
            if (out.back() != L'\\') out += L'\\';
            out += part;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::wstring extendedPath(std::wstring_view path) {
    std::wstring out;
    std::wstring_view rest;
    // The separator is required: "C:a" depends on the drive's current folder and is refused.
    if (path.size() >= 3 && isDriveLetter(path[0]) && path[1] == L':' && isSeparator(path[2])) {
        out = L"\\\\?\\";
        out += path.substr(0, 2);
        out += L'\\';
        rest = path.substr(3);
    } else if (path.size() >= 5 && isSeparator(path[0]) && isSeparator(path[1])) {
        std::size_t server = 2;
        while (server < path.size() && !isSeparator(path[server]))
            ++server;
        const std::wstring_view name = path.substr(2, server - 2);
        if (name.empty() || name == L"?" || name == L"." || server + 1 >= path.size()) return {};
        out = L"\\\\?\\UNC\\";
        out += name;
        rest = path.substr(server + 1);
        const std::size_t before = out.size();
        std::size_t share = 0;
        while (share < rest.size() && !isSeparator(rest[share]))
            ++share;
        // The share must add something: in "\\server\\a" it is empty, out does not grow, and the
        // path is refused instead of taking "a" for the share.
        if (!appendComponents(rest.substr(0, share), out) || out.size() == before) return {};
        rest = rest.substr(share);
    } else {
        return {};
    }
    if (!appendComponents(rest, out)) return {};
    return out;
}

} // namespace orvane::host::platform

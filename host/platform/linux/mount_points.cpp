/*
 * Turns the kernel's mountinfo text into MountPoint values. readMountPoints reads the whole text,
 * parseMountInfo cuts it into lines, and parseLine splits a line into fields and undoes the
 * escapes in its paths.
 */
#include "mount_points.h"

#include <fstream>
#include <sstream>

namespace orvane::host::platform {
namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

std::string unescapeOctal(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash without three octal digits after it is copied as it is. For \040 the sum is
        // 0 * 64 + 4 * 8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && isOctalDigit(field[i + 1]) &&
            isOctalDigit(field[i + 2]) && isOctalDigit(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string_view> splitSpaces(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const auto end = line.find(' ');
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return fields;
}

// "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw": the
// fourth field is the root, the fifth the mount point; the file system type
// and the source follow the "-".
bool parseLine(std::string_view line, MountPoint& mount) {
    const auto fields = splitSpaces(line);
    if (fields.size() < 7) return false;
    // Between the mount options (index 5) and the "-" lies a varying number of optional fields, so
    // the "-" is searched for from index 6. In the example above it is at 7, the type at 8 and the
    // source at 9.
    std::size_t separator = 6;
    while (separator < fields.size() && fields[separator] != "-")
        ++separator;
    // A "-" that is missing or comes last leaves no file system type to read.
    if (separator + 1 >= fields.size()) return false;
    mount.path = unescapeOctal(fields[4]);
    mount.fsType = std::string(fields[separator + 1]);
    mount.root = unescapeOctal(fields[3]);
    if (separator + 2 < fields.size()) mount.source = unescapeOctal(fields[separator + 2]);
    return !mount.path.empty() && mount.path.front() == '/';
}

} // namespace

std::vector<MountPoint> parseMountInfo(std::string_view text) {
    std::vector<MountPoint> mounts;
    while (!text.empty()) {
        const auto end = text.find('\n');
        MountPoint mount;
        if (parseLine(text.substr(0, end), mount)) mounts.push_back(std::move(mount));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return mounts;
}

std::vector<MountPoint> readMountPoints() {
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    // The temporary string lives until the call returns, and the results own their strings, so no
    // view outlasts it.
    return parseMountInfo(text.str());
}

} // namespace orvane::host::platform

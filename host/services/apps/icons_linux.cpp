/*
 * Finds icon files by name and reads them as Base64. Building an IconLookup does the ranking once:
 * the theme index tells which sizes its folders hold, they are ordered by how well they fit, and
 * those present on disk are kept. findFile then probes that list from the front, so the first hit
 * is the best fit, and iconFileAsBase64 loads it.
 */
#include "icons_linux.h"

#include "../../platform/platform.h"
#include "base64.h"
#include "desktop_files_linux.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace orvane::host::services {
namespace {

constexpr std::int64_t kLargestIconBytes = 1 << 20;
constexpr const char* kTheme = "hicolor";
constexpr const char* kExtensions[] = {".png", ".svg"};

int intValue(const KeyFileGroup& group, std::string_view key, int fallback) {
    const auto it = group.find(key);
    if (it == group.end()) return fallback;
    int value = fallback;
    // from_chars leaves value alone when it finds no number or one too large for int, so the
    // fallback stands. It stops at the first other character: "48px" reads as 48.
    std::from_chars(it->second.data(), it->second.data() + it->second.size(), value);
    return value;
}

struct ThemeDir {
    std::string name;
    int size;
    int distance;
};

// How far an icon theme folder's sizes are from the wanted one, by the
// freedesktop icon lookup rules (DirectoryMatchesSize is distance 0, and
// DirectorySizeDistance otherwise), in one.
int sizeDistance(const KeyFileGroup& group, int wanted) {
    // Reduces a folder to a range low..high and measures the distance to it. For a wanted 48,
    // Size=64 with the default threshold of 2 covers 62..66 and is 14 away, while Scalable with
    // 16..512 gives 0. Kinds other than Scalable and Threshold cover their exact size.
    const int size = intValue(group, "Size", 0);
    const auto type = group.find("Type");
    const std::string kind = type == group.end() ? "Threshold" : type->second;
    int low = size;
    int high = size;
    if (kind == "Scalable") {
        low = intValue(group, "MinSize", size);
        high = intValue(group, "MaxSize", size);
    } else if (kind == "Threshold") {
        const int threshold = intValue(group, "Threshold", 2);
        low = size - threshold;
        high = size + threshold;
    }
    if (wanted < low) return low - wanted;
    if (wanted > high) return wanted - high;
    return 0;
}

bool isFile(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to an icon file counts as a file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool hasIconExtension(const std::string& path) {
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](std::string_view ext) {
        // Requires something before the extension, and the comparison is case-sensitive: "a.PNG"
        // does not match.
        return path.size() > ext.size() &&
               path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    });
}

KeyFile readThemeIndex(const std::vector<std::string>& baseDirs) {
    for (const auto& base : baseDirs) {
        // The first index that opens describes the theme for all base folders; later ones are not
        // merged in.
        std::ifstream in(base + "/" + kTheme + "/index.theme", std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return parseKeyFile(text.str());
    }
    return {};
}

} // namespace

std::vector<std::string> iconThemeDirsForSize(const KeyFile& themeIndex, int size) {
    const auto header = themeIndex.find("Icon Theme");
    if (header == themeIndex.end()) return {};
    const auto listed = header->second.find("Directories");
    if (listed == header->second.end()) return {};
    std::vector<ThemeDir> dirs;
    std::istringstream names(listed->second);
    for (std::string name; std::getline(names, name, ',');) {
        const auto group = themeIndex.find(name);
        // Skips empty names, as from "a,,b", folders without a group of their own, and those meant
        // for scaled displays. A missing Scale counts as 1.
        if (name.empty() || group == themeIndex.end() || intValue(group->second, "Scale", 1) != 1)
            continue;
        dirs.push_back(
            {name, intValue(group->second, "Size", 0), sizeDistance(group->second, size)});
    }
    // Folders that fit keep the theme's order; among the others a larger icon
    // scales down better than a smaller one scales up.
    std::stable_sort(dirs.begin(), dirs.end(), [](const ThemeDir& a, const ThemeDir& b) {
        // For a wanted 48 with default thresholds, Size=64 and Size=32 are both 14 away, and 64
        // goes first. Two folders at distance 0 compare as equal, so the stable sort leaves them
        // in theme order.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.distance > 0 && a.size > b.size;
    });
    std::vector<std::string> ordered;
    for (auto& dir : dirs)
        ordered.push_back(std::move(dir.name));
    return ordered;
}

IconLookup::IconLookup(const std::vector<std::string>& baseDirs, int size) {
    // Sizes form the outer loop, so a better-fitting size in a later base folder comes before a
    // poorer one in an earlier base folder.
    for (const auto& dir : iconThemeDirsForSize(readThemeIndex(baseDirs), size))
        for (const auto& base : baseDirs)
            if (const std::string folder = base + "/" + kTheme + "/" + dir; isFolder(folder))
                m_folders.push_back(folder);
    // Added last, so an icon outside the theme is used when no theme folder has the name.
    m_folders.emplace_back("/usr/share/pixmaps");
}

std::string IconLookup::findFile(const std::string& icon) const {
    if (icon.empty()) return {};
    // An absolute path bypasses the folders and is accepted when it has a known extension and
    // exists.
    if (icon.front() == '/') return hasIconExtension(icon) && isFile(icon) ? icon : "";
    if (icon.find('/') != std::string::npos) return {};
    // Within a folder PNG is tried before SVG; the extension matters less than the folder's rank.
    for (const auto& folder : m_folders)
        for (const char* extension : kExtensions)
            if (std::string path = folder + "/" + icon + extension; isFile(path)) return path;
    return {};
}

std::vector<std::string> iconBaseDirs() {
    std::vector<std::string> dirs;
    if (const std::string home = platform::profileFolder(); !home.empty())
        dirs.push_back(home + "/.icons");
    for (const auto& dataDir : applicationDataDirs())
        dirs.push_back(dataDir + "/icons");
    return dirs;
}

std::string iconFileAsBase64(const std::string& path) {
    // findFile's "" for "no icon" fails to open here and so becomes an empty result.
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // One byte more than the limit is requested, so a read that fills the buffer shows the file is
    // too large: 1,048,576 bytes pass, 1,048,577 do not.
    std::string bytes(static_cast<size_t>(kLargestIconBytes) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto got = in.gcount();
    if (got <= 0 || got > kLargestIconBytes) return {};
    bytes.resize(static_cast<size_t>(got));
    return base64Encode(bytes);
}

} // namespace orvane::host::services

/*
 * Runs dpkg-query, flatpak and snap, and turns what they print into maps keyed by file path,
 * package name or application id. Each query builds an argument vector and hands the captured
 * standard output to its parser, so a tool that prints nothing yields an empty map. The parsers
 * cut the text into lines and fields with the helpers at the top, and copy what they keep into
 * strings, so the maps do not depend on the output text.
 */
#include "packages_linux.h"

#include "../../platform/linux/child_process.h"

#include <charconv>
#include <sstream>

namespace orvane::host::services {
namespace {

// Empty lines are dropped and the last line needs no newline. The views point into text, which
// must outlive them.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Unlike linesOf, this keeps empty fields so that the columns hold their positions: "a", tab, tab,
// "b" gives "a", "" and "b". An empty line gives one empty field.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::vector<std::string> words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> out;
    for (std::string word; stream >> word;)
        out.push_back(word);
    return out;
}

// Tab-separated when the tool prints for a program, blank-separated columns
// when it pads them for a person.
std::vector<std::string> fieldsOf(std::string_view line) {
    if (line.find('\t') == std::string_view::npos) return words(line);
    std::vector<std::string> fields;
    for (const auto field : split(line, '\t'))
        fields.emplace_back(field);
    return fields;
}

// Text that is empty, does not start with a number or is out of range leaves the value at 0.
// Characters after the digits are ignored.
std::int64_t toInt(std::string_view text) {
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// snap marks verified publishers with a trailing check mark or "**".
std::string withoutVerificationMark(std::string publisher) {
    // Each turn of the inner loop takes one mark off the end, so "sample**" needs two turns to
    // become "sample". Marks elsewhere in the name stay.
    for (const std::string_view mark : {"\u2713", "*"})
        while (publisher.size() >= mark.size() &&
               publisher.compare(publisher.size() - mark.size(), mark.size(), mark) == 0)
            publisher.resize(publisher.size() - mark.size());
    return publisher == "-" ? std::string() : publisher;
}

} // namespace

bool dpkgStateIsInstalled(std::string_view statusAbbrev) {
    // The second letter is the package's present state, the first only the wanted one: "ii "
    // counts as installed, "rc " and "un " do not. A text shorter than two characters counts as
    // not installed.
    return statusAbbrev.size() >= 2 && statusAbbrev[1] != 'n' && statusAbbrev[1] != 'c';
}

bool dpkgPackageIsSystem(std::string_view essential, std::string_view priority) {
    return essential == "yes" || priority == "required";
}

std::map<std::string, std::string> parseDpkgOwners(std::string_view output) {
    std::map<std::string, std::string> owners;
    for (const std::string_view line : linesOf(output)) {
        // The space matters: in "libsample:amd64: /usr/share/a" a bare colon would cut off the
        // architecture, while ": " ends the whole package name.
        const size_t colon = line.find(": ");
        if (line.rfind("diversion by ", 0) == 0 || colon == std::string_view::npos) continue;
        const std::string_view packages = line.substr(0, colon);
        // For "one, two: /usr/share/a" the owner is "one". try_emplace keeps the first line if a
        // path turns up again.
        owners.try_emplace(std::string(line.substr(colon + 2)),
                           std::string(packages.substr(0, packages.find(','))));
    }
    return owners;
}

std::map<std::string, DpkgPackage> parseDpkgPackages(std::string_view output) {
    std::map<std::string, DpkgPackage> packages;
    for (const std::string_view line : linesOf(output)) {
        const auto fields = split(line, '\t');
        // Columns are read by index up to 6, so a shorter line is skipped. An empty Essential
        // column still counts as a field, because split keeps it.
        if (fields.size() < 7 || fields[0].empty()) continue;
        packages[std::string(fields[0])] =
            DpkgPackage{std::string(fields[1]), toInt(fields[2]), std::string(fields[3]),
                        dpkgStateIsInstalled(fields[4]), dpkgPackageIsSystem(fields[5], fields[6])};
    }
    return packages;
}

std::string publisherOfMaintainer(std::string_view maintainer) {
    // Without an address find returns npos, and substr then returns the whole text.
    const size_t address = maintainer.find(" <");
    return std::string(maintainer.substr(0, address));
}

// dpkg-query -S reads its arguments as patterns. "a[1].desktop" becomes "a\[1].desktop"; the
// closing bracket needs no escape once the opening one is literal.
std::string dpkgPatternFor(std::string_view path) {
    std::string pattern;
    for (const char c : path) {
        if (c == '*' || c == '?' || c == '[' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::map<std::string, std::string> parseFlatpakVersions(std::string_view output) {
    std::map<std::string, std::string> versions;
    for (const std::string_view line : linesOf(output)) {
        const auto fields = fieldsOf(line);
        // A line with an id but no version is kept with an empty version, so joinFlatpak still
        // finds the application.
        if (!fields.empty() && !fields[0].empty())
            versions[fields[0]] = fields.size() > 1 ? fields[1] : "";
    }
    return versions;
}

std::map<std::string, SnapPackage> parseSnapList(std::string_view output) {
    std::map<std::string, SnapPackage> snaps;
    const auto lines = linesOf(output);
    // Starting at 1 skips the header; empty output or a header alone gives an empty map.
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto fields = words(lines[i]);
        if (fields.size() < 5) continue;
        snaps[fields[0]] = SnapPackage{fields[1], fields[2], withoutVerificationMark(fields[4])};
    }
    return snaps;
}

std::map<std::string, std::string> queryDpkgOwners(const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    // "--" ends the options, so no path can be read as one.
    std::vector<std::string> argv{"dpkg-query", "-S", "--"};
    for (const auto& path : paths)
        argv.push_back(dpkgPatternFor(path));
    return parseDpkgOwners(platform::runAndCapture(argv).standardOutput);
}

std::map<std::string, DpkgPackage> queryDpkgPackages(const std::vector<std::string>& names) {
    // Called without names, dpkg-query -W would list the whole package database instead of
    // nothing.
    if (names.empty()) return {};
    // The doubled backslashes leave \t and \n for dpkg-query itself to expand. The order of the
    // fields must match the indexes in parseDpkgPackages.
    std::vector<std::string> argv{"dpkg-query", "-W",
                                  "-f=${binary:Package}\\t${Version}\\t${Installed-Size}\\t"
                                  "${Maintainer}\\t${db:Status-Abbrev}\\t${Essential}\\t"
                                  "${Priority}\\n",
                                  "--"};
    argv.insert(argv.end(), names.begin(), names.end());
    return parseDpkgPackages(platform::runAndCapture(argv).standardOutput);
}

std::map<std::string, std::string> queryFlatpakVersions() {
    return parseFlatpakVersions(
        platform::runAndCapture({"flatpak", "list", "--app", "--columns=application,version"})
            .standardOutput);
}

std::map<std::string, SnapPackage> querySnaps() {
    return parseSnapList(platform::runAndCapture({"snap", "list"}).standardOutput);
}

} // namespace orvane::host::services

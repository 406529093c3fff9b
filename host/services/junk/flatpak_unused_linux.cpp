/*
 * Works out which runtimes of one Flatpak installation are unused from the text of three flatpak
 * commands, and measures or removes them. findUnusedRuntimes runs the commands, unusedRuntimes
 * decides from their output alone, and the sizes are then read from the deployed folders.
 * removeUnusedRuntimes takes that measure before and after the uninstall to find what was freed.
 * flatpakInstallationOf turns an item's pseudo-path into the installation that the measuring and
 * removing functions take.
 */
#include "flatpak_unused_linux.h"

#include "../../platform/linux/child_process.h"
#include "../../platform/platform.h"
#include "table_linux.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace orvane::host::services {
namespace {

// The first field of each line that is a ref (ID/ARCH/BRANCH); a header
// line, if the tool prints one, is none.
std::vector<std::string> refsOf(std::string_view listing) {
    std::vector<std::string> refs;
    for (size_t start = 0; start < listing.size();) {
        const size_t end = std::min(listing.find('\n', start), listing.size());
        std::string_view line = listing.substr(start, end - start);
        // On a last line without a newline, end is the listing's size, so start passes it and the
        // loop ends.
        start = end + 1;
        line = line.substr(0, line.find_first_of("\t "));
        if (line.starts_with("runtime/")) line.remove_prefix(8);
        // Two slashes make three fields: "runtime/org.x.Platform/x86_64/23.08" has lost its first
        // 8 characters by now and passes, while a header such as "Ref" is dropped. Pin patterns
        // come through here too and need the same form to be kept.
        if (std::count(line.begin(), line.end(), '/') == 2 && !line.starts_with('/'))
            refs.emplace_back(line);
    }
    return refs;
}

std::string_view idOf(std::string_view ref) {
    return ref.substr(0, ref.find('/'));
}

std::string_view branchOf(std::string_view ref) {
    return ref.substr(ref.rfind('/') + 1);
}

bool isPinned(const std::string& ref, const std::vector<std::string>& pins) {
    return std::any_of(pins.begin(), pins.end(), [&](const std::string& pin) {
        // Without FNM_PATHNAME a '*' also matches '/', so one star can span ID, architecture and
        // branch.
        return ::fnmatch(pin.c_str(), ref.c_str(), 0) == 0;
    });
}

// The installed runtime this one extends (its id is the other's and more),
// "" for a runtime of its own.
std::string_view extended(std::string_view ref, const std::vector<std::string>& runtimes) {
    std::string_view base;
    for (const auto& other : runtimes) {
        const std::string_view id = idOf(other);
        // The dot test keeps "org.x.Platform2" from passing as an extension of "org.x.Platform";
        // the length test before it keeps the index in range.
        if (idOf(ref).size() > id.size() && idOf(ref).starts_with(id) &&
            idOf(ref)[id.size()] == '.' && id.size() > base.size())
            base = other;
    }
    return base;
}

std::vector<std::string> run(const FlatpakInstallation& installation,
                             std::initializer_list<const char*> arguments) {
    std::vector<std::string> argv = installation.flatpak;
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

const char* scope(const FlatpakInstallation& installation) {
    return installation.system ? "--system" : "--user";
}

} // namespace

std::vector<std::string> unusedRuntimes(std::string_view runtimes, std::string_view appRuntimes,
                                        std::string_view pins) {
    const std::vector<std::string> installed = refsOf(runtimes);
    const std::vector<std::string> used = refsOf(appRuntimes);
    std::vector<std::string> pinPatterns = refsOf(pins);
    // The bases are settled in a pass of their own, because an extension may be listed before the
    // runtime it extends.
    std::set<std::string> unusedBases;
    for (const auto& ref : installed)
        if (extended(ref, installed).empty() &&
            std::find(used.begin(), used.end(), ref) == used.end() && !isPinned(ref, pinPatterns))
            unusedBases.insert(ref);
    std::vector<std::string> unused;
    for (const auto& ref : installed) {
        const std::string_view base = extended(ref, installed);
        // For a runtime that extends none, base is empty and the suffix is the whole id, so
        // knownExtension is false and unusedBases alone decides.
        const std::string_view suffix = idOf(ref).substr(idOf(base).size());
        const bool knownExtension = (suffix == ".Locale" || suffix == ".Debug") &&
                                    branchOf(ref) == branchOf(base) &&
                                    unusedBases.count(std::string(base));
        if (unusedBases.count(ref) || (knownExtension && !isPinned(ref, pinPatterns)))
            unused.push_back(ref);
    }
    return unused;
}

UnusedRuntimes findUnusedRuntimes(const FlatpakInstallation& installation) {
    const auto runtimes = platform::runAndCapture(
        run(installation, {"list", "--runtime", scope(installation), "--columns=ref"}));
    // No scope argument here: a user's app may run on a system runtime, which must then count as
    // used. If this listing failed and were taken as empty, each unpinned runtime would look
    // unused.
    const auto apps =
        platform::runAndCapture(run(installation, {"list", "--app", "--columns=runtime"}));
    const auto pins = platform::runAndCapture(run(installation, {"pin", scope(installation)}));
    // Without a whole answer nothing counts as unused.
    if (runtimes.exitCode != 0 || apps.exitCode != 0 || pins.exitCode != 0) return {};
    UnusedRuntimes found;
    found.refs = unusedRuntimes(runtimes.standardOutput, apps.standardOutput, pins.standardOutput);
    const std::atomic<bool> never{false};
    for (const auto& ref : found.refs)
        found.bytes += platform::pathSize(installation.folder + "/runtime/" + ref, never);
    return found;
}

CleanerOutcome removeUnusedRuntimes(const FlatpakInstallation& installation) {
    const std::int64_t before = findUnusedRuntimes(installation).bytes;
    const bool ran =
        platform::runAndCapture(
            run(installation, {"uninstall", "--unused", "--noninteractive", scope(installation)}))
            .exitCode == 0;
    const std::int64_t after = findUnusedRuntimes(installation).bytes;
    // The clamp keeps the freed size from going negative when the second measure is the larger
    // one.
    return {ran, std::max<std::int64_t>(before - after, 0)};
}

std::optional<FlatpakInstallation> flatpakInstallationOf(std::string_view path) {
    // substr throws when its start lies past the end, so the start is capped at the path's length.
    // A shorter path leaves an empty rest and is refused below.
    const std::string_view which = path.substr(std::min(path.size(), kFlatpakUnusedPrefix.size()));
    if (!path.starts_with(kFlatpakUnusedPrefix) || (which != "user" && which != "system"))
        return std::nullopt;
    const XdgJunkBases bases = currentXdgJunkBases();
    const bool system = which == "system";
    return FlatpakInstallation{system, system ? bases.flatpakSystemFolder : bases.flatpakUserFolder,
                               bases.flatpak};
}

} // namespace orvane::host::services

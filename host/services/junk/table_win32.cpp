/*
 * Turns a set of Windows base folders into the junk table that names what may be offered for
 * deletion. The root helpers append fixed suffixes to the bases, and windowsJunkTable wraps each
 * list in a category with an id and a listing mode, adds the age filters and the admin flag, and
 * resolves the finished roots last. Gathering the bases is a step of its own, so the table can
 * also be built from bases that a caller made up. Apart from the Firefox profiles, which are
 * listed from disk, the suffixes are constants, and a suffix is added without a check that the
 * folder exists.
 */
#include "table_win32.h"

#include "../../platform/platform.h"
#include "../../platform/win32/entry_handles.h"
#include "../../platform/win32/text.h"
#include "age_rules.h"
#include "junk_fs.h"

#include <windows.h>

#include <shlobj.h>

#include <ctime>

namespace orvane::host::services {
namespace {

std::vector<std::string> under(const std::string& base, std::initializer_list<const char*> tails) {
    std::vector<std::string> roots;
    for (const char* tail : tails)
        roots.push_back(base + tail);
    return roots;
}

void append(std::vector<std::string>& roots, std::vector<std::string> more) {
    roots.insert(roots.end(), more.begin(), more.end());
}

// Fills just the id, mode and roots. The other fields keep their defaults, and a category that
// needs an age filter, a listed folder or the admin flag gets it from the caller afterwards.
JunkCategory category(std::string id, ListingMode mode, std::vector<std::string> roots) {
    JunkCategory result;
    result.id = std::move(id);
    result.mode = mode;
    result.roots = std::move(roots);
    return result;
}

std::vector<std::string> userCacheRoots(const WindowsJunkBases& b) {
    return under(b.localAppData,
                 {"\\Microsoft\\Windows\\INetCache", "\\D3DSCache", "\\NVIDIA\\DXCache",
                  "\\NVIDIA\\GLCache", "\\AMD\\DxCache", "\\Microsoft\\Windows\\WebCache",
                  "\\Packages\\Microsoft.Windows.Search_cw5n1h2txyewy\\LocalState\\AppIconCache",
                  "\\Microsoft\\Windows\\Caches"});
}

std::vector<std::string> userLogRoots(const WindowsJunkBases& b) {
    // These are the whole WER folders, so the ReportArchive and ReportQueue folders that
    // crashRoots names lie inside them. Keep both lists in mind when changing either.
    std::vector<std::string> roots = {b.localAppData + "\\Microsoft\\Windows\\WER",
                                      b.programData + "\\Microsoft\\Windows\\WER"};
    append(roots, under(b.windows, {"\\Logs", "\\Panther", "\\Minidump", "\\Debug"}));
    return roots;
}

std::vector<std::string> systemCacheRoots(const WindowsJunkBases& b) {
    std::vector<std::string> roots =
        under(b.windows, {"\\Prefetch", "\\SoftwareDistribution\\Download",
                          "\\SoftwareDistribution\\DataStore\\Logs", "\\Installer\\$PatchCache$"});
    roots.push_back(b.programData + "\\Microsoft\\Windows Defender\\Scans\\History");
    return roots;
}

std::vector<std::string> developerRoots(const WindowsJunkBases& b) {
    // npm's cache is looked for under both application data folders, since its place depends on
    // the npm version and setup.
    std::vector<std::string> roots = {b.localAppData + "\\npm-cache",
                                      b.roamingAppData + "\\npm-cache"};
    append(roots, under(b.localAppData,
                        {"\\Yarn\\Cache", "\\pip\\cache", "\\NuGet\\v3-cache", "\\NuGet\\Cache"}));
    append(roots, under(b.profile, {"\\.gradle\\caches", "\\.cargo\\registry\\cache"}));
    append(roots, under(b.localAppData,
                        {"\\Microsoft\\VisualStudio\\Packages", "\\Temp\\VSFeedbackIntelliCodeLogs",
                         "\\JetBrains", "\\Google\\AndroidStudio", "\\Pub\\Cache\\hosted",
                         "\\pnpm\\store", "\\Composer", "\\go-build"}));
    roots.push_back(b.profile + "\\.cache");
    return roots;
}

std::vector<std::string> browserRoots(const WindowsJunkBases& b) {
    std::vector<std::string> roots =
        under(b.localAppData,
              {"\\Google\\Chrome\\User Data\\Default\\Cache",
               "\\Google\\Chrome\\User Data\\Default\\Code Cache",
               "\\Google\\Chrome\\User Data\\Default\\Service Worker\\CacheStorage",
               "\\Google\\Chrome\\User Data\\Default\\GPUCache",
               "\\Microsoft\\Edge\\User Data\\Default\\Cache",
               "\\Microsoft\\Edge\\User Data\\Default\\Code Cache",
               "\\Microsoft\\Edge\\User Data\\Default\\Service Worker\\CacheStorage",
               "\\BraveSoftware\\Brave-Browser\\User Data\\Default\\Cache",
               "\\BraveSoftware\\Brave-Browser\\User Data\\Default\\Code Cache",
               "\\Opera Software\\Opera Stable\\Cache", "\\Vivaldi\\User Data\\Default\\Cache",
               "\\Microsoft\\Windows\\INetCookies"});
    // Firefox profile folders have names that differ from one installation to the next, so they
    // are read from disk. A profile folder "ab12.default" gives the root
    // "...\Profiles\ab12.default\cache2"; with no profiles listed, nothing is added.
    const std::string profiles = b.localAppData + "\\Mozilla\\Firefox\\Profiles";
    for (const auto& profile : childNames(profiles))
        roots.push_back(profiles + "\\" + profile + "\\cache2");
    return roots;
}

std::vector<std::string> crashRoots(const WindowsJunkBases& b) {
    std::vector<std::string> roots =
        under(b.localAppData, {"\\CrashDumps", "\\Microsoft\\Windows\\WER\\ReportArchive",
                               "\\Microsoft\\Windows\\WER\\ReportQueue"});
    roots.push_back(b.programData + "\\Microsoft\\Windows\\WER\\ReportQueue");
    return roots;
}

// The root here ends in the start of a file name and is no folder. The real folder stands in
// listedFolder and the accepted name beginnings in namePrefixes, where "iconcache_" joins the one
// that the root shows.
JunkCategory thumbnails(const WindowsJunkBases& b) {
    const std::string explorer = b.localAppData + "\\Microsoft\\Windows\\Explorer";
    JunkCategory result =
        category("thumbnails", ListingMode::PrefixedFiles, {explorer + "\\thumbcache_"});
    result.listedFolder = explorer;
    result.namePrefixes = {"thumbcache_", "iconcache_"};
    return result;
}

std::string folder(const KNOWNFOLDERID& id) {
    return platform::toUtf8(platform::knownFolder(&id));
}

// The root as the file system names it; the text when it is missing or
// names itself already (letter case aside).
std::string resolvedRoot(const std::string& root) {
    const std::wstring text = platform::toUtf16(root);
    // Asks for the attributes right alone and shares everything, so that looking up the name needs
    // little access and does not lock out programs using the folder.
    const platform::OpenedEntry entry =
        platform::openPath(text, FILE_READ_ATTRIBUTES, platform::kShareAll, true);
    if (!entry.handle) return root;
    const std::wstring final = platform::finalPathOf(entry.handle.get());
    // The comparison ignores letter case, so a root "c:\windows\temp" whose final path is
    // "C:\Windows\Temp" keeps its own spelling. The table's text changes just where the path
    // really leads elsewhere or is spelled differently.
    if (final.empty() ||
        CompareStringOrdinal(final.c_str(), static_cast<int>(final.size()), text.c_str(),
                             static_cast<int>(text.size()), TRUE) == CSTR_EQUAL)
        return root;
    return platform::toUtf8(final);
}

void resolveRoots(JunkTable& table) {
    for (auto& category : table.categories) {
        // The bin's root is a marker and not a path, so there is nothing to open or resolve.
        if (category.mode == ListingMode::Trash) continue;
        for (auto& root : category.roots)
            root = resolvedRoot(root);
        if (!category.listedFolder.empty())
            category.listedFolder = resolvedRoot(category.listedFolder);
    }
}

// A failure to open or query the token counts as not elevated. The admin categories are then
// marked as needing rights, which is the cautious answer.
bool isElevated() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return false;
    // Takes over the handle at once, so it is closed on each way out. The pseudo handle of
    // GetCurrentProcess needs no closing.
    const platform::UniqueHandle token(raw);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) &&
           elevation.TokenIsElevated != 0;
}

} // namespace

WindowsJunkBases currentWindowsJunkBases(const JunkAges& ages) {
    // The values go in by position and must follow the field order of WindowsJunkBases. Most
    // neighbours are plain strings, so two swapped lines would still compile and send a category
    // to the wrong folders.
    return {folder(FOLDERID_LocalAppData),
            folder(FOLDERID_RoamingAppData),
            folder(FOLDERID_Windows),
            folder(FOLDERID_ProgramData),
            folder(FOLDERID_Profile),
            platform::envVar("TEMP"),
            folder(FOLDERID_Downloads),
            isElevated(),
            static_cast<std::int64_t>(std::time(nullptr)),
            ages};
}

// The order of the push_back calls is the order of the categories in the table. Where a category
// needs more than category() sets, the line right after its push_back reaches it through back(),
// so nothing may be inserted between the two.
JunkTable windowsJunkTable(const WindowsJunkBases& b) {
    JunkTable table;
    table.profile = b.profile;
    auto& categories = table.categories;
    categories.push_back(category("temp", ListingMode::Expand, {b.temp, b.windows + "\\Temp"}));
    // Entries of a temp folder are filtered by age one by one, which fits the Expand mode used
    // here; the logs below share the same number of days.
    categories.back().admits = unmodifiedFor(b.ages.tempDays, b.now);
    categories.push_back(category("userCache", ListingMode::Whole, userCacheRoots(b)));
    categories.push_back(category("userLogs", ListingMode::Expand, userLogRoots(b)));
    categories.back().admits = unmodifiedFor(b.ages.tempDays, b.now);
    categories.push_back(category("systemCache", ListingMode::Whole, systemCacheRoots(b)));
    categories.push_back(category("trash", ListingMode::Trash, {"recycle:"}));
    categories.push_back(category("developer", ListingMode::Whole, developerRoots(b)));
    categories.push_back(category("browsers", ListingMode::Whole, browserRoots(b)));
    categories.push_back(category("crashReports", ListingMode::Expand, crashRoots(b)));
    categories.push_back(thumbnails(b));
    // The first three characters of the Windows folder are its drive's root: "C:\Windows" gives
    // "C:\", and so "C:\Windows.old".
    categories.push_back(
        category("windowsOld", ListingMode::Whole, {b.windows.substr(0, 3) + "Windows.old"}));
    categories.push_back(oldDownloadsCategory(b.downloads, b.profile, b.ages, b.now));
    table.binDeletedBefore = binCutoff(b.ages, b.now);
    // Their roots are the machine's (the Windows folder, ProgramData, all
    // but one of the logs'): without elevation they would only fail.
    for (auto& each : categories)
        if (each.id == "userLogs" || each.id == "systemCache" || each.id == "windowsOld")
            each.needsAdmin = !b.elevated;
    // Must come after the last push_back, or a category added later would keep its unresolved
    // text.
    resolveRoots(table);
    return table;
}

JunkTable systemJunkTable(const JunkAges& ages) {
    return windowsJunkTable(currentWindowsJunkBases(ages));
}

} // namespace orvane::host::services

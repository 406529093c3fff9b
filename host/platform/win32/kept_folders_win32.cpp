/*
 * Builds a list of paths from the drive roots A to Z, whether or not such a drive exists, and a
 * fixed set of known folders with folders above them. Each known folder is climbed as text, one
 * component at a time, and folders with a shared parent add it again, so the list can hold
 * duplicates.
 */
#include "../kept_folders.h"
#include "text.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace orvane::host::platform {
namespace {

const KNOWNFOLDERID* const kKnownFolders[] = {
    &FOLDERID_Profile,
    &FOLDERID_Desktop,
    &FOLDERID_Documents,
    &FOLDERID_Downloads,
    &FOLDERID_Music,
    &FOLDERID_Pictures,
    &FOLDERID_Videos,
    &FOLDERID_Favorites,
    &FOLDERID_Links,
    &FOLDERID_SavedGames,
    &FOLDERID_Contacts,
    &FOLDERID_Templates,
    &FOLDERID_RoamingAppData,
    &FOLDERID_LocalAppData,
    &FOLDERID_LocalAppDataLow,
    &FOLDERID_StartMenu,
    &FOLDERID_Programs,
    &FOLDERID_Startup,
    &FOLDERID_UserProfiles,
    &FOLDERID_Public,
    &FOLDERID_PublicDesktop,
    &FOLDERID_PublicDocuments,
    &FOLDERID_ProgramData,
    &FOLDERID_CommonStartMenu,
    &FOLDERID_CommonPrograms,
    &FOLDERID_CommonStartup,
    &FOLDERID_ProgramFiles,
    &FOLDERID_ProgramFilesX86,
    &FOLDERID_ProgramFilesCommon,
    &FOLDERID_Windows,
    &FOLDERID_System,
    &FOLDERID_SystemX86,
};

std::wstring withoutTrailingSeparators(std::wstring path) {
    // Three units are a drive root: "C:\" keeps its separator, while "C:\a\" becomes "C:\a".
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/'))
        path.pop_back();
    return path;
}

} // namespace

std::vector<std::string> keptFolders() {
    std::vector<std::string> kept;
    for (wchar_t drive = L'A'; drive <= L'Z'; ++drive)
        kept.push_back(toUtf8(std::wstring{drive, L':', L'\\'}));
    const std::wstring profile = withoutTrailingSeparators(knownFolder(&FOLDERID_Profile));
    for (const KNOWNFOLDERID* id : kKnownFolders) {
        std::wstring folder = withoutTrailingSeparators(knownFolder(id));
        if (folder.empty()) continue;
        // A folder inside the profile comes with those between it and the
        // profile (AppData for AppData\Local); the profile with those above it.
        const bool inProfile = id != &FOLDERID_Profile && !profile.empty() &&
                               folder.size() > profile.size() + 1 &&
                               folder.compare(0, profile.size() + 1, profile + L"\\") == 0;
        // With the profile "C:\Users\x", 10 units long, AppData\Local adds itself and AppData,
        // then stops at the profile. "C:\Windows" adds itself, is cut to "C:" and stops, as the
        // roots are in the list already.
        const std::size_t stop = inProfile ? profile.size() : 3;
        while (folder.size() > stop) {
            kept.push_back(toUtf8(folder));
            const auto cut = folder.rfind(L'\\');
            // A share path ends here: "\\server" is added, and its last backslash stands at index
            // 1.
            if (cut == std::wstring::npos || cut < 2) break;
            folder.resize(cut);
        }
    }
    return kept;
}

} // namespace orvane::host::platform

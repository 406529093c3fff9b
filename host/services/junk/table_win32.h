#pragma once

// The junk table on Windows, built from the known folders and TEMP by plain
// concatenation of a base and a suffix (a missing base is "").

#include "table.h"

#include <string>

namespace orvane::host::services {

struct WindowsJunkBases {
    std::string localAppData;   // FOLDERID_LocalAppData
    std::string roamingAppData; // FOLDERID_RoamingAppData
    std::string windows;        // FOLDERID_Windows
    std::string programData;    // FOLDERID_ProgramData
    std::string profile;        // FOLDERID_Profile
    std::string temp;           // %TEMP%
};

WindowsJunkBases currentWindowsJunkBases();

// Lists LocalAppData\Mozilla\Firefox\Profiles for the Firefox cache roots.
JunkTable windowsJunkTable(const WindowsJunkBases& bases);

} // namespace orvane::host::services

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
    // The host runs elevated: machine-wide folders are its to clean.
    bool elevated = true;
};

WindowsJunkBases currentWindowsJunkBases();

// Lists LocalAppData\Mozilla\Firefox\Profiles for the Firefox cache roots.
// A root that is a link or junction, lies behind one or is spelled with
// short names stands in the table as the file system names it: the scan and
// the deletion both read this table, and a deletion never passes a link, so
// under the text it could reach nothing the scan offered.
JunkTable windowsJunkTable(const WindowsJunkBases& bases);

} // namespace orvane::host::services

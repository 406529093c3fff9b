#pragma once

// The junk table on Windows, built from the known folders and TEMP by plain
// concatenation of a base and a suffix (a missing base is "").

#include "table.h"

#include <cstdint>
#include <string>

namespace orvane::host::services {

struct WindowsJunkBases {
    std::string localAppData;   // FOLDERID_LocalAppData
    std::string roamingAppData; // FOLDERID_RoamingAppData
    std::string windows;        // FOLDERID_Windows
    std::string programData;    // FOLDERID_ProgramData
    std::string profile;        // FOLDERID_Profile
    std::string temp;           // %TEMP%
    std::string downloads;      // FOLDERID_Downloads
    // The host runs elevated: machine-wide folders are its to clean.
    bool elevated = true;
    // Seconds since 1970, and how old temp entries, logs, bin items and
    // downloads must be before it to be offered.
    std::int64_t now = 0;
    JunkAges ages;
};

WindowsJunkBases currentWindowsJunkBases(const JunkAges& ages = JunkAges());

// Lists LocalAppData\Mozilla\Firefox\Profiles for the Firefox cache roots.
// A root that is a link or junction, lies behind one or is spelled with
// short names stands in the table as the file system names it: the scan and
// the deletion both read this table, and a deletion never passes a link, so
// under the text it could reach nothing the scan offered.
JunkTable windowsJunkTable(const WindowsJunkBases& bases);

} // namespace orvane::host::services

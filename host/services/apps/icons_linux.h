#pragma once

// Program icons on Linux: the file a desktop entry's Icon value names,
// found through the hicolor icon theme (the freedesktop icon lookup) or
// /usr/share/pixmaps, as PNG or SVG bytes in Base64.

#include "desktop_entry.h"

#include <string>
#include <vector>

namespace orvane::host::services {

// The theme's folders (its index.theme "Directories", scale 1 only) in
// lookup order for an icon of the given size: those whose size range holds
// it first (in the theme's order), then the others by their distance from
// it, larger first on ties.
std::vector<std::string> iconThemeDirsForSize(const KeyFile& themeIndex, int size);

// Built once per listing: which theme folders exist, in lookup order.
class IconLookup {
  public:
    // baseDirs: the icon base folders, most important first.
    IconLookup(const std::vector<std::string>& baseDirs, int size);

    // An absolute PNG or SVG path is used as it is; a name is looked up in
    // the theme folders, then in /usr/share/pixmaps. "" when nothing fits.
    std::string findFile(const std::string& icon) const;

  private:
    std::vector<std::string> m_folders;
};

// ~/.icons, then "icons" under each data folder (applicationDataDirs).
std::vector<std::string> iconBaseDirs();

// The file's bytes in Base64; "" when it cannot be read or is larger than
// the cap that keeps one icon from swelling the listing.
std::string iconFileAsBase64(const std::string& path);

} // namespace orvane::host::services

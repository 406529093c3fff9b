#pragma once

// The autostart rules of freedesktop desktop entries, on their text. Only
// the "[Desktop Entry]" group counts; a rewrite changes or adds the one line
// it must and keeps every other line, terminators included, as it was.

#include <string>
#include <string_view>

namespace orvane::host::services::startup {

// True when the first group of the file is "[Desktop Entry]".
bool isDesktopEntry(std::string_view text);

// False when Hidden=true or X-GNOME-Autostart-enabled=false.
bool autostartEnabled(std::string_view text);

// Disabling sets Hidden=true (adding it after the group header when there is
// none). Enabling sets every Hidden to false and an
// X-GNOME-Autostart-enabled=false to true; a file without them is unchanged.
std::string withAutostartEnabled(std::string_view text, bool enabled);

// The user file that switches a system entry to `enabled`: the system file
// with its state set and the mark that tells it is ours, so that enabling
// can remove it again without touching a file the user wrote.
std::string overrideOf(std::string_view systemText, bool enabled);

// True for a file written by overrideOf.
bool isOverride(std::string_view text);

// The Name of the main group that best fits `locale` (lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang, then the plain Name), unescaped; ""
// when it has none.
std::string entryName(std::string_view text, std::string_view locale);

} // namespace orvane::host::services::startup

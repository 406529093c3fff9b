#pragma once

// Names as a front end shows them: bytes that are not valid UTF-8 become
// U+FFFD, so several names on disk can show alike.

#include <optional>
#include <string>
#include <string_view>

namespace orvane::host::platform {

// The name decoded as UTF-8 with each maximal ill-formed part replaced by
// U+FFFD (the Unicode practice that Qt and browsers follow).
std::string shownForm(std::string_view bytes);

// The entry of the open folder that a shown name stands for: the name itself
// when it holds no U+FFFD; otherwise the one entry whose shown form it is.
// "" when several entries show alike (the name cannot tell them apart);
// the name itself when none does.
std::string entryForShownName(int folderFd, const std::string& shown);

} // namespace orvane::host::platform

#pragma once

// Files and folders made by their extended-length paths, so that names Win32
// would rewrite ("x.", "x ", "CON") and paths past MAX_PATH are made as
// written; and the same form to ask whether they are there.

#include <cstdint>
#include <string>

namespace orvane::test {

bool makeFolderAt(const std::wstring& path);
// size bytes of filler.
bool makeFileAt(const std::wstring& path, std::uint32_t size);
bool existsAt(const std::wstring& path);

} // namespace orvane::test

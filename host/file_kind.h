#pragma once

// Which kind a file is by its extension, as the large-files filters and the
// disk map's colours sort files: video, image, archive, disk, doc, other.
//
// Contract: the extension is compared exactly as given (extensionOf: lower
// case, no dot); anything that matches no row, "" included, is Other. Pure,
// safe from any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane::host {

enum class FileKind { Video, Image, Archive, Disk, Doc, Other };
inline constexpr std::size_t kFileKinds = 6;

FileKind fileKindOf(std::string_view ext);
// "video", "image", "archive", "disk", "doc", "other".
std::string_view fileKindName(FileKind kind);

// Bytes by kind, indexed by FileKind.
using KindBytes = std::array<std::int64_t, kFileKinds>;

} // namespace orvane::host

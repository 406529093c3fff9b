#pragma once

// Real links for the Windows tests: junctions through FSCTL_SET_REPARSE_POINT
// and symbolic links through CreateSymbolicLinkW, each checked to be there
// as a link afterwards (Wine 8 answers the first with ERROR_NOT_SUPPORTED and
// the second with success while making nothing). A test that needs one skips
// with the reason when it cannot be made.

#include <filesystem>
#include <string>

namespace orvane::test {

// An empty folder at link, made a junction to target (a folder). false with
// why when the system cannot.
bool makeJunction(const std::filesystem::path& link, const std::filesystem::path& target,
                  std::string& why);

// A symbolic link at link to target, a folder link when folder is true.
bool makeSymbolicLink(const std::filesystem::path& link, const std::filesystem::path& target,
                      bool folder, std::string& why);

} // namespace orvane::test

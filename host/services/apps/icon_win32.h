#pragma once

// A program's icon for the listing: from its DisplayIcon text ("file" or
// "file,index", quotes allowed) to the large icon as a PNG image in Base64;
// "" when there is no icon or it cannot be made. GDI+ is started on first use
// and kept for the process.

#include <string>

namespace orvane::host::services {

std::string iconAsBase64Png(const std::wstring& displayIcon);

} // namespace orvane::host::services

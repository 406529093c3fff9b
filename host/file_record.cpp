#include "file_record.h"

#include "text_case.h"

namespace orvane::host {

ValueMap toFileItemMap(const FileRecord& record) {
    return ValueMap{{"path", record.path},   {"name", record.name},         {"size", record.size},
                    {"isDir", record.isDir}, {"modified", record.modified}, {"ext", record.ext}};
}

std::string_view fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string extensionOf(std::string_view path) {
    std::string_view name = fileNameOf(path);
    // A bare drive ("C:") has no file name; an alternate data stream suffix
    // is not part of the extension.
    if (const auto colon = name.find(':'); colon != std::string_view::npos)
        name = name.substr(0, colon);
    if (name == "." || name == "..") return {};
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return toLowerText(name.substr(dot + 1));
}

} // namespace orvane::host

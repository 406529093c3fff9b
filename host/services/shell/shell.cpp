#include "shell.h"

#include "../../path_argument.h"
#include "shell_platform.h"

namespace orvane::host::services {
namespace {

constexpr std::string_view kRecycleBinLocation = "shell:RecycleBinFolder";

// Set and read on the main thread only.
FolderPicker& folderPicker() {
    static FolderPicker picker;
    return picker;
}

} // namespace

void setFolderPicker(FolderPicker picker) {
    folderPicker() = std::move(picker);
}

// A path that breaks the path rule (or none) opens nothing; the reply is
// true all the same.
Value revealPath(ServiceContext&, const Args& args) {
    const std::string path = argPath(args, "path", "");
    if (!path.empty()) revealInFileManager(path);
    return true;
}

Value openPath(ServiceContext&, const Args& args) {
    std::string path = args.argString("path", "");
    if (path != kRecycleBinLocation) path = argPath(args, "path", "");
    if (!path.empty()) openWithDefaultHandler(path);
    return true;
}

Value pickFolder(ServiceContext&, const Args&) {
    const FolderPicker& picker = folderPicker();
    const std::optional<std::string> chosen = picker ? picker() : showFolderDialog();
    if (!chosen || chosen->empty()) return nullptr;
    return *chosen;
}

} // namespace orvane::host::services

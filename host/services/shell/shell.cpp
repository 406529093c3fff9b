#include "shell.h"

#include "shell_platform.h"

namespace orvane::host::services {
namespace {

// Set and read on the main thread only.
FolderPicker& folderPicker() {
    static FolderPicker picker;
    return picker;
}

} // namespace

void setFolderPicker(FolderPicker picker) {
    folderPicker() = std::move(picker);
}

Value revealPath(ServiceContext&, const Args& args) {
    revealInFileManager(args.argString("path", ""));
    return true;
}

Value openPath(ServiceContext&, const Args& args) {
    openWithDefaultHandler(args.argString("path", ""));
    return true;
}

Value pickFolder(ServiceContext&, const Args&) {
    const FolderPicker& picker = folderPicker();
    const std::optional<std::string> chosen = picker ? picker() : showFolderDialog();
    if (!chosen || chosen->empty()) return nullptr;
    return *chosen;
}

} // namespace orvane::host::services

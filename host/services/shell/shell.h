#pragma once

// "revealPath", "openPath" and "pickFolder": the main-thread helpers that
// hand a path to the desktop ("homeDir" is platform::profileFolder()).
//
// Contract: main thread only; each answers during the call and never fails.
// revealPath and openPath reply true whatever happens (the program they
// start shows its own errors); programs are started with an argument
// vector, never through a shell, and never waited for. pickFolder replies
// the chosen folder, or null when none was chosen.

#include "../../args.h"
#include "../../service_context.h"

#include <functional>
#include <optional>
#include <string>

namespace orvane::host::services {

using FolderPicker = std::function<std::optional<std::string>()>;

// The front end's folder dialog (the Qt app sets one at start-up). Without
// one, pickFolder shows the platform's own: the common file dialog on
// Windows; nothing elsewhere, so it replies null.
void setFolderPicker(FolderPicker picker);

// "path" (string, ""): shows the path selected in the file manager.
Value revealPath(ServiceContext& context, const Args& args);
// "path" (string, ""): opens the path with its default handler;
// "shell:RecycleBinFolder" opens the Recycle Bin (Linux: trash:///).
Value openPath(ServiceContext& context, const Args& args);
Value pickFolder(ServiceContext& context, const Args& args);

} // namespace orvane::host::services

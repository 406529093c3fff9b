#pragma once

// The folder dialog behind the host's "pickFolder": the platform's own folder
// chooser through QFileDialog, modal over the app's active window.
//
// Contract: GUI thread only; needs a QApplication (Qt Widgets). Returns the
// chosen folder as UTF-8 with native separators, or nothing when the user
// cancels.

#include <optional>
#include <string>

namespace orvane::app {

std::optional<std::string> pickFolderWithDialog();

} // namespace orvane::app

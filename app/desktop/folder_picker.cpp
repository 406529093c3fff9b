#include "folder_picker.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWindow>

namespace orvane::app {

std::optional<std::string> pickFolderWithDialog() {
    // The dialog runs its own event loop, so the host keeps draining while it is open.
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QString(), QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
    if (folder.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(folder).toStdString();
}

} // namespace orvane::app

/*
 * Holds the folder to scan and tells the page when it changes. The constructor starts from the
 * last root, or asks the host for the home folder when there is none. That answer and the pick
 * from chooseFolder() both end in setFolder().
 */
#include "folder_scan_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/scan_notifier.h"

namespace orvane::app {

FolderScanPageModel::FolderScanPageModel(ScanNotifier& tool, const QString& lastRoot,
                                         QObject* parent)
    : ScanPageModel(tool, parent), m_folder(lastRoot) {
    if (m_folder.isEmpty())
        NativeBridge::instance().homeDir(this, [this](const Outcome<QString>& home) {
            // Emptiness is tested again because a folder may have been picked before this answer
            // came, and the home folder must not replace it.
            if (home.ok() && m_folder.isEmpty()) setFolder(home.value());
        });
}

QVariant FolderScanPageModel::headline() const {
    if (!tool().hasProgress()) return {};
    return fmtCount(I18n::instance().texts(), tool().progress().count);
}

void FolderScanPageModel::chooseFolder() {
    if (busy()) return;
    NativeBridge::instance().pickFolder(
        this, [this](const Outcome<std::optional<QString>>& picked) {
            if (picked.ok() && picked.value() && !picked.value()->isEmpty())
                setFolder(*picked.value());
        });
}

void FolderScanPageModel::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    // Both signals are needed: canScan() depends on the folder too, but its property notifies
    // through changed.
    emit folderChanged();
    emit changed();
}

} // namespace orvane::app

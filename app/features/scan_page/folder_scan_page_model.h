#pragma once

// A scan page whose scan walks a folder that the user chooses (large files,
// duplicates). The folder is the page's own: it starts as the tool's last
// scan root, or else the home folder once the host has named it; until
// there is one, the scan button cannot be pressed. While the scan runs, the
// orb counts the files looked at.
//
// Contract: as ScanPageModel. The host's answers (home folder, picked
// folder) are tied to the model, so they never reach a page that has been
// left.

#include "scan_page_model.h"

namespace orvane::app {

// The base is named in full: Qt 6.4's qmltyperegistrar finds a base class
// only by its qualified name, and QML tooling needs the chain.
class FolderScanPageModel : public orvane::app::ScanPageModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)

  public:
    const QString& folder() const { return m_folder; }
    bool canScan() const override { return !m_folder.isEmpty(); }
    QVariant headline() const override;

    // Asks the host for a folder; a chosen one becomes the page's folder.
    // Ignored while a scan or a deletion runs.
    Q_INVOKABLE void chooseFolder();

  signals:
    void folderChanged();

  protected:
    FolderScanPageModel(ScanNotifier& tool, const QString& lastRoot, QObject* parent);

  private:
    void setFolder(const QString& folder);

    QString m_folder;
};

} // namespace orvane::app

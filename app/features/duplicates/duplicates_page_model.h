#pragma once

// What the duplicates screen shows beyond every folder scan page's part,
// read from DuplicatesNotifier and written out in the current language:
// how a group's head reads, the automatic selections (keep the newest, the
// oldest, or the copies in a folder), and the refusal to delete every copy
// of a group. The groups themselves are the notifier's `groups`.
//
// Groups held back because their kept copy changed on disk are told through
// `heldBack`, with the message to show, before `cleaned`.
//
// Contract: as FolderScanPageModel; created by the page (QML_ELEMENT).

#include "features/scan_page/folder_scan_page_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class DuplicatesPageModel : public orvane::app::FolderScanPageModel {
    Q_OBJECT
    QML_ELEMENT
    // The monospace face that the hashes are shown in.
    Q_PROPERTY(QString hashFamily READ hashFamily CONSTANT)

  public:
    explicit DuplicatesPageModel(QObject* parent = nullptr);

    QString subtitle() const override;
    qint64 selectedBytes() const override { return m_selectedBytes; }
    QString hashFamily() const;

    // How a group's head reads. The wasted bytes follow the size of one copy
    // with the language's separator in front (no space before it).
    Q_INVOKABLE QString copiesText(int count) const;
    Q_INVOKABLE QString wastedText(qint64 wasted) const;
    Q_INVOKABLE QString shortHash(const QString& hash) const;
    // Some group has every copy selected: deleting now would leave none.
    QString deletionRefusal() const override;

    void scan() override;
    Q_INVOKABLE void autoSelect(bool keepNewest);
    // Asks the host for a folder, then keeps the copies inside it.
    Q_INVOKABLE void keepCopiesInChosenFolder();

  signals:
    // The error toast's text.
    void heldBack(const QString& message);

  protected:
    int resultCount() const override;
    void refreshFigures() override;

  private:
    qint64 m_selectedBytes = 0;
};

} // namespace orvane::app

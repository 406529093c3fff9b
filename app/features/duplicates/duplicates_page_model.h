#pragma once

// What the duplicates screen shows, read from DuplicatesNotifier and written
// out in the current language, and what it offers: choose the folder, scan,
// stop, select by hand or automatically (keep the newest, the oldest, or the
// copies in a folder), delete, reveal. Which body the page shows is `body`
// (a DuplicatesPageModel.Body value); the groups themselves are the
// notifier's `groups`.
//
// The folder is the page's own: it starts as the last scan's root, or else
// the home folder once the host has named it. A deletion's outcome arrives
// once through `cleaned`; groups held back because their kept copy changed
// on disk are told first through `heldBack`, with the message to show.
//
// Contract: created by the page (QML_ELEMENT) and gone with it, so the
// host's answers (home folder, picked folder) never reach a page that has
// been left.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

namespace orvane::app {

class DuplicatesPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
    Q_PROPERTY(bool selectionBarShown READ selectionBarShown NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool cleaning READ cleaning NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // A ScanProgress as a map (task, path, count, bytes), or null.
    Q_PROPERTY(QVariant progress READ progress NOTIFY changed)
    // The number of files looked at so far, or null before any progress.
    Q_PROPERTY(QVariant headline READ headline NOTIFY changed)
    // The failed scan's text; "" in every other state.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(qint64 lastFreed READ lastFreed NOTIFY changed)
    Q_PROPERTY(qint64 lastFailed READ lastFailed NOTIFY changed)
    Q_PROPERTY(QString bannerDetail READ bannerDetail NOTIFY changed)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(qint64 selectedBytes READ selectedBytes NOTIFY changed)
    // The monospace face that the hashes are shown in.
    Q_PROPERTY(QString hashFamily READ hashFamily CONSTANT)

  public:
    enum Body { Invitation, Scanning, AllClear, Results };
    Q_ENUM(Body)

    explicit DuplicatesPageModel(QObject* parent = nullptr);

    Body body() const;
    bool hasResults() const;
    bool selectionBarShown() const;
    bool busy() const;
    bool cleaning() const;
    const QString& folder() const { return m_folder; }
    QString subtitle() const;
    QVariant progress() const;
    QVariant headline() const;
    QString error() const;
    qint64 lastFreed() const;
    qint64 lastFailed() const;
    QString bannerDetail() const;
    int selectedCount() const;
    qint64 selectedBytes() const { return m_selectedBytes; }
    QString hashFamily() const;

    // How a group's head reads.
    Q_INVOKABLE QString copiesText(int count) const;
    Q_INVOKABLE QString wastedText(qint64 wasted) const;
    Q_INVOKABLE QString shortHash(const QString& hash) const;
    Q_INVOKABLE bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) const;
    // Some group has every copy selected: deleting now would leave none.
    Q_INVOKABLE bool leavesNoCopy() const;

    Q_INVOKABLE void scan();
    Q_INVOKABLE void cancel();
    // Asks the host for a folder; a chosen one becomes the page's folder.
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void autoSelect(bool keepNewest);
    // Asks the host for a folder, then keeps the copies inside it.
    Q_INVOKABLE void keepCopiesInChosenFolder();
    Q_INVOKABLE void toggle(const QString& path);
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void deleteSelected(bool toTrash);

  signals:
    void changed();
    void folderChanged();
    // The error toast's text.
    void heldBack(const QString& message);
    // freed, failed, inTrash, inTrashBytes
    void cleaned(const QVariantMap& result);

  private:
    void setFolder(const QString& folder);
    void countSelectedBytes();

    QString m_folder;
    qint64 m_selectedBytes = 0;
    // Set while this page's deletion runs, so that only its outcome is told.
    bool m_cleaning = false;
};

} // namespace orvane::app

#pragma once

// What the large files screen shows, read from LargeFilesNotifier and the
// settings and written out in the current language, and what it offers:
// choose the folder, set the minimum size, filter by kind, scan, stop,
// select, delete, reveal. Which body the page shows is `body` (a
// LargeFilesPageModel.Body value).
//
// The folder and the filter are the page's own: the folder starts as the
// last scan's root, or else the home folder once the host has named it.
// A deletion's outcome arrives once through `cleaned`.
//
// Contract: created by the page (QML_ELEMENT) and gone with it, so the
// host's answers (home folder, picked folder) never reach a page that has
// been left.

#include "kind_filter_model.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace orvane::app {

class LargeFilesPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY changed)
    Q_PROPERTY(bool selectionBarShown READ selectionBarShown NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool cleaning READ cleaning NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString scanningTitle READ scanningTitle NOTIFY folderChanged)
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
    // label, bytes: one per minimum size, smallest first. The chips' lists
    // change only with the language, so a choice never rebuilds its chips
    // (and never takes the keyboard focus away from the chip just pressed).
    Q_PROPERTY(QVariantList minSizeChoices READ minSizeChoices NOTIFY choicesChanged)
    // value, label: one per kind filter, "all" first.
    Q_PROPERTY(QVariantList filterChoices READ filterChoices NOTIFY choicesChanged)
    // The files the filter shows, with FileItemModel's roles.
    Q_PROPERTY(QAbstractItemModel* shownItems READ shownItems CONSTANT)

  public:
    enum Body { Invitation, Scanning, AllClear, Results };
    Q_ENUM(Body)

    explicit LargeFilesPageModel(QObject* parent = nullptr);

    Body body() const;
    bool hasResults() const;
    bool selectionBarShown() const;
    bool busy() const;
    bool cleaning() const;
    const QString& folder() const { return m_folder; }
    QString filter() const { return m_shown.kind(); }
    void setFilter(const QString& filter);
    QString subtitle() const;
    QString scanningTitle() const;
    QVariant progress() const;
    QVariant headline() const;
    QString error() const;
    qint64 lastFreed() const;
    qint64 lastFailed() const;
    QString bannerDetail() const;
    int selectedCount() const;
    qint64 selectedBytes() const;
    QVariantList minSizeChoices() const;
    QVariantList filterChoices() const;
    QAbstractItemModel* shownItems() { return &m_shown; }

    // filled, empty: the size bar of a file of `size` bytes.
    Q_INVOKABLE QVariantMap sizeBar(qint64 size) const;
    Q_INVOKABLE bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) const;

    // Scans the page's folder with the minimum size of the settings.
    Q_INVOKABLE void scan();
    Q_INVOKABLE void cancel();
    // Ignored while a scan or a deletion runs; applies to the next scan.
    Q_INVOKABLE void setMinSize(qint64 bytes);
    // Asks the host for a folder; a chosen one becomes the page's folder.
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void toggle(const QString& path);
    // Exactly the files the filter shows: the hidden ones are unselected.
    Q_INVOKABLE void selectAllShown();
    Q_INVOKABLE void deselectAll();
    Q_INVOKABLE void reveal(const QString& path);
    Q_INVOKABLE void deleteSelected(bool toTrash);

  signals:
    void changed();
    void folderChanged();
    void filterChanged();
    void choicesChanged();
    // freed, failed, inTrash, inTrashBytes
    void cleaned(const QVariantMap& result);

  private:
    void setFolder(const QString& folder);

    KindFilterModel m_shown{this};
    QString m_folder;
    // Set while this page's deletion runs, so that only its outcome is told.
    bool m_cleaning = false;
};

} // namespace orvane::app

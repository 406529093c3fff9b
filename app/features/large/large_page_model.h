#pragma once

// What the large files screen shows beyond every folder scan page's part,
// read from LargeFilesNotifier and the settings and written out in the
// current language: the minimum size of the next scan, the kind filter and
// the files it shows, and each file's size bar. The filter is the page's
// own.
//
// Contract: as FolderScanPageModel; created by the page (QML_ELEMENT).

#include "features/scan_page/folder_scan_page_model.h"
#include "kind_filter_model.h"

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

namespace orvane::app {

class LargeFilesPageModel : public orvane::app::FolderScanPageModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString scanningTitle READ scanningTitle NOTIFY changed)
    // label, bytes: one per minimum size, smallest first. The chips' lists
    // change only with the language, so a choice never rebuilds its chips
    // (and never takes the keyboard focus away from the chip just pressed).
    Q_PROPERTY(QVariantList minSizeChoices READ minSizeChoices NOTIFY choicesChanged)
    // value, label: one per kind filter, "all" first.
    Q_PROPERTY(QVariantList filterChoices READ filterChoices NOTIFY choicesChanged)
    // The files the filter shows, with FileItemModel's roles.
    Q_PROPERTY(QAbstractItemModel* shownItems READ shownItems CONSTANT)

  public:
    explicit LargeFilesPageModel(QObject* parent = nullptr);

    QString filter() const { return m_shown.kind(); }
    void setFilter(const QString& filter);
    QString subtitle() const override;
    QString scanningTitle() const;
    qint64 selectedBytes() const override;
    QVariantList minSizeChoices() const;
    QVariantList filterChoices() const;
    QAbstractItemModel* shownItems() { return &m_shown; }

    // filled, empty: the size bar of a file of `size` bytes.
    Q_INVOKABLE QVariantMap sizeBar(qint64 size) const;

    // Scans the page's folder with the minimum size of the settings.
    void scan() override;
    // Ignored while a scan or a deletion runs; applies to the next scan.
    Q_INVOKABLE void setMinSize(qint64 bytes);
    // Exactly the files the filter shows: the hidden ones are unselected.
    Q_INVOKABLE void selectAllShown();

  signals:
    void filterChanged();
    void choicesChanged();

  protected:
    int resultCount() const override;
    int shownCount() const override { return m_shown.rowCount(); }

  private:
    KindFilterModel m_shown{this};
};

} // namespace orvane::app

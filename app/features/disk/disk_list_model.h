#pragma once

// The list beside the map: the shown folder's children as rows, sorted by a
// column the user picks (size, largest first, to start with), each row in
// the current language. A row is named by the child it shows (its index in
// the shown node's `children`), so the map and the list speak of the same
// item; `rowOf` and `childAt` go between the two.
//
// Contract: GUI thread only. Set `disk` once; the rows follow its shown
// node (a reset) and its choices and language (a change of every row).

#include "disk_page_model.h"
#include "disk_rules.h"

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

namespace orvane::app {

class DiskListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::app::DiskPageModel* disk READ disk WRITE setDisk NOTIFY diskChanged)
    Q_PROPERTY(Column sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool descending READ descending NOTIFY sortChanged)

  public:
    enum Column { Name, Size, Share, Files, Modified };
    Q_ENUM(Column)
    enum Role {
        ChildRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        ShareRole,
        ShareTextRole,
        FilesRole,
        ModifiedRole,
        IconNameRole,
        SelectedRole,
        FailedRole,
        CanSelectRole,
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit DiskListModel(QObject* parent = nullptr);

    DiskPageModel* disk() const { return m_disk; }
    void setDisk(DiskPageModel* disk);
    Column sortColumn() const { return m_column; }
    bool descending() const { return m_descending; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Sorts by `column`; the column already sorted by turns its order round.
    // Names start A to Z, the figures largest first.
    Q_INVOKABLE void sortBy(int column);
    Q_INVOKABLE int rowOf(int child) const;
    Q_INVOKABLE int childAt(int row) const;
    // A column header's text, and how a screen reader reads it: its text
    // and, on the sorted column, the order.
    Q_INVOKABLE QString headerText(int column) const;
    Q_INVOKABLE QString headerName(int column) const;

  signals:
    void diskChanged();
    void sortChanged();

  private:
    void reorder();

    DiskPageModel* m_disk = nullptr;
    Column m_column = Size;
    bool m_descending = true;
    std::vector<int> m_order; // row -> child
};

} // namespace orvane::app

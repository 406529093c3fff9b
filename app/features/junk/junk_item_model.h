#pragma once

// The items of one junk category as list rows, for the open category card:
// the file item (as FileRow reads it), its path, whether it is selected and
// whether the file manager can show it (the Recycle Bin's pseudo-path
// cannot). Follows JunkNotifier: removed items leave as rows, a change of
// selection updates the rows in place, anything else resets the list.
//
// Contract: created by a category card (QML_ELEMENT) with its categoryId.

#include "core/native/file_item.h"

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

namespace orvane::app {

class JunkItemModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryId READ categoryId WRITE setCategoryId NOTIFY categoryIdChanged)

  public:
    enum Role { ItemRole = Qt::UserRole + 1, PathRole, SelectedRole, RevealableRole };

    explicit JunkItemModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString categoryId() const { return m_categoryId; }
    void setCategoryId(const QString& categoryId);

  signals:
    void categoryIdChanged();

  private:
    void sync();

    QString m_categoryId;
    QList<FileItem> m_items;
};

} // namespace orvane::app

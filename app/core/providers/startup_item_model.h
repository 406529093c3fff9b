/*
 * Adds to RecordListModel what is particular to startup items: the roles QML reads and the key
 * that tells one row from another.
 */
#pragma once

// The startup items as list rows.

#include "core/native/startup_item.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class StartupItemModel : public RecordListModel<StartupItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by StartupNotifier")

  public:
    enum Role {
        ItemIdRole = Qt::UserRole + 1,
        NameRole,
        PathRole,
        KindRole,
        EnabledRole,
        EditableRole,
        ItemRole,
    };
    Q_ENUM(Role)

    explicit StartupItemModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  protected:
    // Kind and id are joined by a line break, so items that share an id but differ in kind get
    // different keys.
    QString keyOf(const StartupItem& item) const override { return item.kind + u'\n' + item.id; }
};

} // namespace orvane::app

/*
 * Ties each file record to its path, which is both the record's key and what the selection is
 * searched for, so the selected flag doesn't depend on a row's position.
 */
#pragma once

// Files and folders as list rows, with a `selected` role that follows the
// owning tool's selection.

#include "core/native/file_item.h"
#include "path_selection.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class FileItemModel : public RecordListModel<FileItem> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a notifier")

  public:
    // Starts past the roles Qt reserves: PathRole is 257 and the rest count up to ItemRole at 265.
    enum Role {
        PathRole = Qt::UserRole + 1,
        NameRole,
        ExtRole,
        SizeRole,
        ModifiedRole,
        IsDirRole,
        WeakRole,
        SelectedRole,
        ItemRole,
    };
    Q_ENUM(Role)

    explicit FileItemModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSelection(const PathSelection& selection);

  protected:
    QString keyOf(const FileItem& item) const override { return item.path; }

  private:
    PathSelection m_selection;
};

} // namespace orvane::app

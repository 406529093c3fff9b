#pragma once

// The duplicate groups as list rows; each row carries its files as a
// FileItemModel and how many of them are selected.

#include "child_file_models.h"
#include "core/native/duplicate_group.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class DuplicateGroupModel : public RecordListModel<DuplicateGroup> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DuplicatesNotifier")

  public:
    enum Role {
        SizeRole = Qt::UserRole + 1,
        WastedRole,
        HashRole,
        FileCountRole,
        SelectedCountRole,
        FilesRole,
        GroupRole,
    };
    Q_ENUM(Role)

    explicit DuplicateGroupModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSelection(const PathSelection& selection);

  protected:
    // Equal hashes mean equal content, which the host puts in one group.
    QString keyOf(const DuplicateGroup& group) const override { return group.hash; }
    void modelWasReset() override;
    void rowsWereRemoved(int first, int last) override;
    void rowWasChanged(int row) override;

  private:
    int selectedCount(const DuplicateGroup& group) const;

    ChildFileModels m_files{this};
    PathSelection m_selection;
};

} // namespace orvane::app

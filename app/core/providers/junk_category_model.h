#pragma once

// The junk report's categories as list rows; each row carries its items as
// a FileItemModel and how many of them are selected.

#include "child_file_models.h"
#include "core/native/junk_report.h"
#include "record_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace orvane::app {

class JunkCategoryModel : public RecordListModel<JunkCategory> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by JunkNotifier")

  public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        SizeRole,
        ItemCountRole,
        SelectedCountRole,
        ItemsRole,
        CategoryRole,
        NeedsAdminRole,
    };
    Q_ENUM(Role)

    explicit JunkCategoryModel(QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void setSelection(const PathSelection& selection);

  protected:
    QString keyOf(const JunkCategory& category) const override { return category.id; }
    void modelWasReset() override;
    void rowsWereRemoved(int first, int last) override;
    void rowWasChanged(int row) override;

  private:
    int selectedCount(const JunkCategory& category) const;

    ChildFileModels m_items{this};
    PathSelection m_selection;
};

} // namespace orvane::app

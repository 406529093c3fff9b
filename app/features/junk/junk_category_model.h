#pragma once

// The categories of the junk report as list rows, in report order, for the
// category cards and the overview's legend. A category that a clean emptied
// leaves as its own row (so the other cards stay and keep their state); a new
// scan resets the list; a change of selection or language updates the rows
// in place.
//
// Contract: owned by JunkPageModel, which calls sync() on every change of the
// junk state and of the language.

#include "core/native/junk_report.h"
#include "core/providers/selection.h"

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

namespace orvane::app {

class JunkCategoryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

  public:
    enum Role {
        CategoryIdRole = Qt::UserRole + 1,
        NameRole,
        HintRole,
        IconNameRole,
        TintRole,
        SizeTextRole,
        CountTextRole,
        CheckStateRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void sync(const QList<JunkCategory>& categories, const Selection& selected);

  private:
    QList<JunkCategory> m_categories;
    QList<int> m_selectedCounts;
};

// The display texts of a category, in the current language.
QString categoryName(const QString& categoryId);
QString categoryHint(const QString& categoryId);

} // namespace orvane::app

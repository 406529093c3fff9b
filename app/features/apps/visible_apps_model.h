#pragma once

// The installed programs that the uninstaller's search and system filter
// leave, in the host's order, over AppsNotifier's list. `count` and `size`
// are those of the programs left.
//
// Contract: owned by UninstallerPageModel; GUI thread only.

#include <QtQml/qqmlregistration.h>

#include <QSortFilterProxyModel>

namespace orvane::app {

class VisibleAppsModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by UninstallerPageModel")
    Q_PROPERTY(int count READ rowCount NOTIFY shownChanged)

  public:
    explicit VisibleAppsModel(QObject* parent);

    void setQuery(const QString& query);
    void setHideSystem(bool hide);
    qint64 size() const;

  signals:
    // The programs left, their number or their size changed.
    void shownChanged();

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    QString m_query;
    bool m_hideSystem = true;
};

} // namespace orvane::app

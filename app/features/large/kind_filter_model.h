#pragma once

// The large files of one kind, in result order: LargeFilesNotifier's items
// as the page's list shows them under its filter ("all", "video", ...).

#include <QSortFilterProxyModel>

namespace orvane::app {

class KindFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    explicit KindFilterModel(QObject* parent = nullptr);

    const QString& kind() const { return m_kind; }
    void setKind(const QString& kind);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    QString m_kind = QStringLiteral("all");
};

} // namespace orvane::app
